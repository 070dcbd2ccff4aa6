/*
 * Places party fighters and enemies by hand in a freshly started battle, lets game time run, and
 * checks how crowded figures and hp bars make room for each other. A unit's position() has to stay
 * where the test put it, while standAside() tells how far the drawn body is shifted sideways and
 * hpBarLift() how far the bar is moved. Apart and Bar measure the drawn result, and Need gives the
 * distance it is held against.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Adventure/AdventureManager.h"
#include "Battle/BattleManager.h"
#include "Battle/BattlePanel.h"
#include "Battle/BattleUnit.h"
#include "Battle/FieldSpacing.h"
#include "BattleSceneFixture.h"
#include "Character/CharacterBattle.h"
#include "Companion/CompanionManager.h"
#include "DataBase/Adventure.h"
#include "Managers/GameManager.h"
#include "platform/ui/Canvas.h"

namespace {

using platform::Vector3;

class FieldSpacingTest : public testsupport::BattleSceneFixture {
protected:
    // The whole party and a wave of four, none of them walking or striking: where each stands
    // is the test's.
    void SetUp() override {
        BattleSceneFixture::SetUp();
        auto& companions = *CompanionManager::instance;
        for (std::size_t place = 0; place < companions.companionArr.size(); ++place) {
            companions.companionArr[place] = companions.companion_List.at(place);
        }
        auto stage = AdventureManager::instance->adventure_List.front();
        // The type is copied before its wave is changed, so the AdventureType object that the
        // stage held until now keeps its own Enemys.
        auto type = std::make_shared<AdventureType>(*stage->adventureType);
        type->Enemys =
            std::to_string(GameManager::instance->GetDataBaseID().EnemyDB.front()->ID) + "*0>4";
        stage->adventureType = type;
        panel().PanelInit(stage);
        for (BattleUnit* unit : Units()) {
            unit->activeUnit = false;
        }
    }
    std::vector<BattleUnit*> Units() const {
        std::vector<BattleUnit*> units;
        for (const auto& unit : manager().curCharacter_List) {
            units.push_back(unit.get());
        }
        for (const auto& unit : manager().curEnemy_List) {
            units.push_back(unit.get());
        }
        return units;
    }
    BattleUnit& Fighter(std::int32_t id) const { return *manager().RigOf(id); }
    BattleUnit& Enemy(std::size_t index) const { return *manager().curEnemy_List.at(index); }
    static void Put(BattleUnit& unit, float x, float y) { unit.transform().SetPosition({x, y, 0}); }
    static float Apart(const BattleUnit& a, const BattleUnit& b) {
        return std::abs(a.drawnPosition().x - b.drawnPosition().x);
    }
    // The hp bar over a figure as drawn, in world units.
    struct BarRect {
        float left, bottom, right, top;
    };
    static BarRect Bar(const BattleUnit& unit) {
        const platform::GameObject& canvas = *unit.hpBarCanvas;
        // sizeDelta is divided by the pixels per unit and scaled with the unit: a width of 200 at
        // 100 per unit and scale 0.5 is 1 world unit. The x scale serves both axes, so the height
        // is right only for evenly scaled units.
        const platform::Vector2 size = canvas.rectTransform()->sizeDelta *
                                       (1 / platform::Canvas::referencePixelsPerUnit) *
                                       unit.transform().localScale.x;
        const Vector3 centre = canvas.transform.position();
        return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2,
                centre.y + size.y / 2};
    }
    // Half of both scaled widths together, the distance between centres at which two figures just
    // touch: widths 2 and 1 give 1.5.
    static float Need(const BattleUnit& a, const BattleUnit& b) {
        return (a.figureSize.x * a.transform().localScale.x +
                b.figureSize.x * b.transform().localScale.x) /
               2;
    }
};

TEST_F(FieldSpacingTest, UnitsOfOneSideStepAsideUntilNoneCoversAnotherAndStayWhereTheRulesPutThem) {
    Put(Fighter(0), -5, 0);
    Put(Fighter(1), -5, 0.4f);  // covered by the hero
    Put(Fighter(2), -5, 2.5f);  // high enough above both
    Put(Fighter(3), -1, 0.2f);  // far enough along the field
    Put(Enemy(0), -4.5f, 0);    // the other side may stand among them
    Put(Enemy(1), 3, -1);
    Put(Enemy(2), 3, -1);        // on the same spot
    Put(Enemy(3), 3.2f, -0.5f);  // pressing on both
    runner.RunGameSeconds(1);

    EXPECT_GE(Apart(Fighter(0), Fighter(1)), Need(Fighter(0), Fighter(1)) - 0.01f);
    EXPECT_FLOAT_EQ(Fighter(2).standAside(), 0);
    EXPECT_FLOAT_EQ(Fighter(3).standAside(), 0);
    for (auto [a, b] : {std::pair{0u, 1u}, {0u, 2u}, {1u, 2u}}) {
        SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
        // Only a pair close in height has to be apart. Enemies 1 and 2 share y -1, so their
        // difference is 0 and they are held to the full distance.
        if (std::abs(Enemy(a).position().y - Enemy(b).position().y) <
            FieldSpacing::coverShare * Enemy(a).figureSize.y) {
            EXPECT_GE(Apart(Enemy(a), Enemy(b)), Need(Enemy(a), Enemy(b)) - 0.01f);
        }
    }
    EXPECT_EQ(Fighter(1).position(), (Vector3{-5, 0.4f, 0})) << "only the body steps aside";
    EXPECT_EQ(Enemy(0).position(), (Vector3{-4.5f, 0, 0}));
    for (BattleUnit* unit : Units()) {
        EXPECT_LE(std::abs(unit->standAside()), FieldSpacing::mostAside);
        EXPECT_FLOAT_EQ(unit->body->transform.position().x, unit->drawnPosition().x);
    }

    // Dropping this fighter to y -3 ends the overlap with the hero at y 0, so both shifts have to
    // return to about 0.
    Put(Fighter(1), -5, -3);
    runner.RunGameSeconds(3);
    EXPECT_NEAR(Fighter(0).standAside(), 0, 0.05f) << "back on its place once there is room";
    EXPECT_NEAR(Fighter(1).standAside(), 0, 0.05f);
}

// A foe stands at its target to strike, so only its bar can make room.
TEST_F(FieldSpacingTest, TheBarsOfAFoeAtItsTargetRiseApartAndSettleBackOnceItLeaves) {
    for (const float height : {0.0f, 0.4f, -0.4f}) {
        SCOPED_TRACE(height);
        Put(Fighter(0), -5, 0);
        Put(Enemy(0), -4.8f, height);
        runner.RunGameSeconds(1);
        const BarRect hero = Bar(Fighter(0));
        const BarRect foe = Bar(Enemy(0));
        // Either bar may be the upper one, and the larger difference is the real gap. With the
        // hero's bar from 2.0 to 2.2 and the foe's from 2.3 to 2.5, the differences are -0.5 and
        // 0.1, so the gap is 0.1. Overlapping bars make both negative and fail the check.
        const float apart = std::max(hero.bottom - foe.top, foe.bottom - hero.top);
        EXPECT_GE(apart, FieldSpacing::barGap - 0.01f);
        EXPECT_EQ(Enemy(0).position(), (Vector3{-4.8f, height, 0})) << "the foe keeps its place";

        Put(Enemy(0), 3, height);
        runner.RunGameSeconds(1);
        EXPECT_EQ(Fighter(0).hpBarLift(), 0);
        EXPECT_EQ(Enemy(0).hpBarLift(), 0);
    }
}

TEST_F(FieldSpacingTest, AFallenUnitLiesWhereItFellAndMakesNoRoom) {
    Put(Fighter(0), -5, 0);
    Put(Fighter(1), -5, 0);
    Fighter(1).toState = BattleState::Dead;
    runner.RunGameSeconds(1);
    // The living fighter shares the spot exactly and still keeps 0, so the dead one must not count
    // as covering it.
    EXPECT_EQ(Fighter(0).standAside(), 0);
    EXPECT_EQ(Fighter(1).standAside(), 0);
}

TEST_F(FieldSpacingTest, ANewBattleStandsEveryBodyOnItsPlace) {
    Put(Fighter(0), -5, 0);
    Put(Fighter(1), -5, 0);
    runner.RunGameSeconds(1);
    // Without a shift here, the zero after the click would prove nothing. No frame runs in
    // between, so the click itself has to clear it.
    ASSERT_NE(Fighter(0).standAside(), 0);
    panel().OnReBattleClick();
    EXPECT_EQ(Fighter(0).standAside(), 0);
    EXPECT_EQ(Fighter(0).drawnPosition(), Fighter(0).position());
}

}  // namespace
