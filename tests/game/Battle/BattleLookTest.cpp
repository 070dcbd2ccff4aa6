/*
 * Plays battles in the scene and checks what the player would see: the backdrop, the shadows, the
 * outcome panels with their stars, and the enemies' HP bars. Tests with a battle make a shipped
 * stage easy, start it through the battle panel, force an outcome where they need one, and read
 * the screen from a freshly built draw list. An outcome exists only after the battle loop has run,
 * and the panels then move in real time while game time stands still, so frames must run between
 * two readings. The last two tests instantiate enemy prefabs without a battle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Adventure/AdventureManager.h"
#include "Battle/BattleBackdrop.h"
#include "Battle/BattleManager.h"
#include "Battle/BattlePanel.h"
#include "Battle/BattleUnit.h"
#include "BattleSceneFixture.h"
#include "Character/CharacterBattle.h"
#include "DataBase/Adventure.h"
#include "DataBase/EnemyType.h"
#include "Managers/GameManager.h"
#include "Static/Layout.h"
#include "UI/ButtonPanel.h"
#include "UI/DialogMotion.h"
#include "platform/core/Time.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"

namespace {

using platform::DrawCommand;
using platform::DrawList;
using platform::PressButton;

// One view size serves both the draw list and the window rectangles; WindowOpacity can find a
// window's command by its pixel position only because the two agree.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

class BattleLookTest : public testsupport::BattleSceneFixture {
protected:
    // A shipped stage of `chapter` whose single enemy falls at the first blow.
    std::shared_ptr<Adventure> EasyStageOf(std::int32_t chapter) const {
        // The stage found is the manager's own object, so the changes below stay on it: a second
        // call for the same chapter gives the same stage, with the stars already saved on it.
        const auto& stages = AdventureManager::instance->adventure_List;
        const auto found = std::find_if(stages.begin(), stages.end(), [&](const auto& stage) {
            return stage->adventureType->Chapter == chapter;
        });
        EXPECT_NE(found, stages.end()) << "no stage in chapter " << chapter;
        auto stage = *found;
        // A changed copy of the row replaces the pointer, so the row the stage came with keeps its
        // values for whoever else holds it.
        auto type = std::make_shared<AdventureType>(*stage->adventureType);
        type->Normal = type->Elite = type->Boss = "hp>1";
        // Written as id*kind>count: an ID of 7 gives "7*0>1", a single wave of one enemy of kind
        // 0.
        type->Enemys =
            std::to_string(GameManager::instance->GetDataBaseID().EnemyDB.front()->ID) + "*0>1";
        // The limit in seconds for the time star, far longer than these fights last, so a win
        // earns all three stars.
        type->StarCondition = "999";
        stage->adventureType = type;
        return stage;
    }

    void WinNow() {
        // Walks a copy, because fallen units leave curEnemy_List and a removal during the walk
        // would invalidate its iterators.
        for (auto unit : std::vector(manager().curEnemy_List)) {
            unit->UpdateUI(0);
        }
        // The falls alone decide nothing: the battle loop has to notice the empty side, so frames
        // run until the panel reports an outcome.
        ASSERT_TRUE(runner.RunUntil([&] { return panel().battleOver(); }, kMostFrames));
    }
    void LoseNow() {
        for (auto unit : std::vector(manager().curCharacter_List)) {
            unit->UpdateUI(0);
        }
        ASSERT_TRUE(runner.RunUntil([&] { return panel().battleOver(); }, kMostFrames));
    }

    // Built anew from the scene on each call, so a result shows the state at that moment and does
    // not follow later frames. Commands come in drawing order, the backmost first.
    DrawList Drawn() { return platform::BuildDrawList(scene(), kWidth, kHeight); }

    // The first picture drawn, which is what everything else stands on.
    std::optional<DrawCommand> Backmost() {
        // Fills and texts are passed over; only a command that draws a picture counts.
        for (const DrawCommand& command : Drawn()) {
            if (command.kind == DrawCommand::Kind::Sprite) {
                return command;
            }
        }
        return std::nullopt;
    }

    // Victory stars that are fully there: the large gold ones, not the empty sockets or the
    // small stars beside the conditions.
    int StarsOnScreen() {
        int count = 0;
        for (const DrawCommand& command : Drawn()) {
            // The limits tell the stars apart: size leaves out the small ones, red the empty
            // sockets, and alpha those still fading in. An earned star at its final size of 88
            // passes the first limit of 60.
            if (command.kind == DrawCommand::Kind::Text && command.text == "★" &&
                command.fontSize > 60 && command.color.r > 0.9f && command.color.a > 0.99f) {
                ++count;
            }
        }
        return count;
    }

    platform::GameObject& Window(const std::string& panelName) const {
        return *scene().Find("UI_Canvas/BattlePanel/" + panelName + "/Window");
    }
    // The width as laid out at this moment, so it follows the pop and can be compared with
    // Layout::outcomeWindow.x.
    float WindowWidth(const std::string& panelName) const {
        return platform::RectLayout::WindowRect(Window(panelName), kWidth, kHeight)->w;
    }
    // How opaque the window's gold frame is drawn; 0 while it is not drawn at all.
    float WindowOpacity(const std::string& panelName) {
        // A draw command does not say which object it came from, so the frame is recognised by
        // place: a fill whose left, top and width lie within half a pixel of the Edge rectangle.
        const auto where =
            platform::RectLayout::WindowRect(*Window(panelName).Find("Edge"), kWidth, kHeight);
        for (const DrawCommand& command : Drawn()) {
            if (command.kind == DrawCommand::Kind::Fill &&
                std::abs(command.dest.x - where->x) < 0.5f &&
                std::abs(command.dest.y - where->y) < 0.5f &&
                std::abs(command.dest.w - where->w) < 0.5f) {
                return command.color.a;
            }
        }
        return 0;
    }
    bool BackdropDrawn() {
        const DrawList drawn = Drawn();
        // The sprite is tested first because fills and texts may carry none.
        return std::any_of(drawn.begin(), drawn.end(), [](const DrawCommand& command) {
            return command.sprite &&
                   command.sprite->name().starts_with(BattleBackdrop::spritePrefix);
        });
    }
};

class BackdropChapterTest : public BattleLookTest,
                            public ::testing::WithParamInterface<std::int32_t> {};

// The name generator makes a failure read as Chapter3 instead of a bare index; gtest accepts only
// letters, digits and underscores here.
INSTANTIATE_TEST_SUITE_P(Chapters, BackdropChapterTest, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "Chapter" + std::to_string(info.param); });

// Home stands on the first chapter's field until a stage is won.
TEST_P(BackdropChapterTest, IsBehindTheWholeBattleAndGivesWayToHomesField) {
    const std::int32_t chapter = GetParam();
    ButtonPanel& menu = *panel().buttonPanel;
    menu.Init();
    EXPECT_FALSE(BackdropDrawn()) << "no backdrop before a battle";

    panel().PanelInit(EasyStageOf(chapter));
    runner.RunFrames(1);
    const auto back = Backmost();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->sprite->name(), BattleBackdrop::SpriteName(chapter));
    EXPECT_NEAR(back->dest.x, 0, 1);
    EXPECT_NEAR(back->dest.y, 0, 1);
    EXPECT_NEAR(back->dest.w, kWidth, 1) << "fills the view";
    EXPECT_NEAR(back->dest.h, kHeight, 1);

    // Leaving is not winning, so home still shows chapter 1. With parameter 5 the field changes
    // from 5 to 1; with parameter 1 the picture is the same before and after.
    PressButton("UI_Canvas/BattlePanel/ExitBtn");
    runner.RunFrames(1);
    EXPECT_EQ(panel().backdrop->shownChapter(), 1);
    EXPECT_EQ(Backmost()->sprite->name(), BattleBackdrop::SpriteName(1))
        << "the battle's field gives way to home's";
}

TEST_F(BattleLookTest, TheNextBattleShowsItsOwnChapterAndAChapterWithoutPictureStillFights) {
    panel().PanelInit(EasyStageOf(1));
    // Starts over the running battle, without leaving it first, so the backdrop has to be replaced
    // and not merely shown.
    panel().PanelInit(EasyStageOf(4));
    EXPECT_EQ(panel().backdrop->shownChapter(), 4);
    EXPECT_EQ(Backmost()->sprite->name(), BattleBackdrop::SpriteName(4));

    auto unknown = EasyStageOf(2);
    auto type = std::make_shared<AdventureType>(*unknown->adventureType);
    // A chapter number without a picture. shownChapter() then reports 0 and the backdrop object is
    // switched off, while the fight itself goes on to a normal victory.
    type->Chapter = 42;
    unknown->adventureType = type;
    panel().PanelInit(unknown);
    EXPECT_TRUE(BattleManager::startBattle);
    EXPECT_EQ(panel().backdrop->shownChapter(), 0);
    EXPECT_FALSE(panel().backdrop->gameObject().activeSelf())
        << "the last chapter's field does not stay behind";
    WinNow();
    EXPECT_EQ(panel().earnedStars(), 3);
}

TEST_F(BattleLookTest, UnitsStandOnShadowsDrawnBetweenTheFieldAndThem) {
    panel().PanelInit(EasyStageOf(1));
    runner.RunFrames(1);
    const DrawList drawn = Drawn();
    std::vector<std::size_t> shadows;
    // An index in the draw list is a depth: lower is further back. Starting at drawn.size() means
    // "not found", so a missing backdrop fails the comparison with the first shadow.
    std::size_t backdrop = drawn.size();
    std::size_t firstUnitPart = drawn.size();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].sprite) {
            continue;
        }
        const std::string& name = drawn[i].sprite->name();
        if (name == "Sprites/Backdrops/Shadow") {
            shadows.push_back(i);
        } else if (name.starts_with("Sprites/Backdrops/Chapter")) {
            backdrop = i;
        } else if (firstUnitPart == drawn.size()) {
            // Any sprite that is neither shadow nor backdrop counts as part of a unit, and only
            // the first is kept.
            firstUnitPart = i;
        }
    }
    ASSERT_EQ(shadows.size(), 2u) << "the hero and the one enemy";
    EXPECT_LT(backdrop, shadows.front());
    // The last shadow is compared with the first unit part, so no unit's shadow may lie over
    // another unit's figure either.
    EXPECT_LT(shadows.back(), firstUnitPart);
}

TEST_F(BattleLookTest, VictoryStarsAppearOneAfterAnotherInRealTimeWhileGameTimeStandsStill) {
    const auto stage = EasyStageOf(1);
    panel().PanelInit(stage);
    WinNow();
    ASSERT_EQ(panel().earnedStars(), 3);
    EXPECT_EQ(stage->adventureSave->Stars, 3) << "stored at once, whatever is on screen";
    // Both clocks are noted at the moment of victory; the animation below must run to its end
    // without moving either.
    const double gameTime = platform::Time::time;
    const std::int32_t seconds = panel().timerCnt;
    auto& motion = *panel().successPanel->GetComponent<DialogMotion>();
    ASSERT_TRUE(motion.playing());
    EXPECT_LT(WindowWidth("SuccessPanel"), Layout::outcomeWindow.x * 0.99f)
        << "the panel pops in from smaller";
    EXPECT_LT(WindowOpacity("SuccessPanel"), 0.5f);
    EXPECT_EQ(StarsOnScreen(), 0);

    std::vector<double> appeared;
    float widest = 0;
    const double begin = platform::Time::unscaledTime;
    // At 64 frames a second this is at most two seconds, so a motion that never stops cannot hang
    // the test.
    for (int frame = 0; frame < 128 && motion.playing(); ++frame) {
        runner.RunFrames(1);
        widest = std::max(widest, WindowWidth("SuccessPanel"));
        const int stars = StarsOnScreen();
        EXPECT_GE(stars, static_cast<int>(appeared.size())) << "a star never goes away";
        // A loop and not a single test: two stars appearing in the same frame get the same time,
        // and their gap of 0 then fails the check on starDelay.
        while (static_cast<int>(appeared.size()) < stars) {
            appeared.push_back(platform::Time::unscaledTime - begin);
        }
    }
    ASSERT_EQ(appeared.size(), 3u);
    EXPECT_GE(appeared[0], DialogMotion::popSeconds) << "after the panel has popped";
    for (std::size_t k = 1; k < appeared.size(); ++k) {
        // Stars are seen only once a frame, so a measured gap can be up to a frame shorter than
        // the true one; the factor 0.9 allows for that.
        EXPECT_GE(appeared[k] - appeared[k - 1], DialogMotion::starDelay * 0.9) << "star " << k;
    }
    EXPECT_LE(appeared.back(), 1.0) << "quick";
    EXPECT_GT(widest, Layout::outcomeWindow.x) << "a slight overshoot";
    EXPECT_FLOAT_EQ(WindowWidth("SuccessPanel"), Layout::outcomeWindow.x)
        << "and it settles at its size";
    EXPECT_EQ(platform::Time::time, gameTime);
    EXPECT_EQ(panel().timerCnt, seconds);
    EXPECT_EQ(stage->adventureSave->Stars, 3);
}

TEST_F(BattleLookTest, OnlyTheEarnedStarsAppearAndFightingAgainMidwayStartsCleanly) {
    auto stage = EasyStageOf(1);
    auto type = std::make_shared<AdventureType>(*stage->adventureType);
    // Not even at 0 seconds: the time star is never earned.
    type->StarCondition = "-1";
    stage->adventureType = type;
    panel().PanelInit(stage);
    WinNow();
    ASSERT_EQ(panel().earnedStars(), 2);
    // Four frames, about a sixteenth of a second, leave the pop unfinished when the button is
    // pressed.
    runner.RunFrames(4);
    PressButton("UI_Canvas/BattlePanel/SuccessPanel/Window/ReBattleBtn");
    WinNow();
    runner.RunRealSeconds(1);
    EXPECT_EQ(StarsOnScreen(), 2);
    EXPECT_FLOAT_EQ(WindowWidth("SuccessPanel"), Layout::outcomeWindow.x)
        << "a cut-short pop does not shrink it";
    for (const auto& star : panel().stars) {
        // Every star is checked, the unearned one too: an interrupted motion must not leave a star
        // at a size between.
        EXPECT_EQ(star->GetComponent<platform::Text>()->fontSize, 88);
    }
}

TEST_F(BattleLookTest, TheDefeatPanelFadesInOnRealTime) {
    panel().PanelInit(EasyStageOf(1));
    LoseNow();
    const float first = WindowOpacity("FailPanel");
    EXPECT_LT(first, 0.5f);
    // Half the fade must give a value strictly between the first and 1. The full fadeSeconds that
    // follow make one and a half in all, so the exact 1 at the end does not depend on the last
    // frame.
    runner.RunRealSeconds(DialogMotion::fadeSeconds / 2);
    const float half = WindowOpacity("FailPanel");
    EXPECT_GT(half, first);
    EXPECT_LT(half, 1);
    runner.RunRealSeconds(DialogMotion::fadeSeconds);
    EXPECT_EQ(WindowOpacity("FailPanel"), 1);
    EXPECT_FLOAT_EQ(WindowWidth("FailPanel"), Layout::outcomeWindow.x) << "a defeat does not pop";
}

}  // namespace

// Goes through every enemy in the database, so a new row is held to the same rule: the bar lies
// above the highest sprite, by less than kMostGap.
TEST_F(BattleLookTest, EveryEnemysHpBarFloatsJustAboveItsOwnHead) {
    // Enemies stand 1.25 apart in a column: a bar any higher reads as the one above's.
    constexpr float kMostGap = 0.6f;
    for (const auto& type : GameManager::instance->GetDataBaseID().EnemyDB) {
        SCOPED_TRACE(type->Path);
        platform::GameObject& enemy =
            platform::Resources::Instantiate(BattleManager::EnemyPrefabPath(*type));
        float top = -1e9f;
        for (auto* part :
             enemy.Find("Body/Monster")->GetComponentsInChildren<platform::SpriteRenderer>()) {
            ASSERT_TRUE(part->sprite);
            // The pivot's height is a fraction from the bottom, so the rest of the sprite lies
            // above its position: a sprite 2 high with pivot 0.25 reaches 1.5 above it.
            const float above = (1 - part->sprite->pivot().y) * part->sprite->worldSize().y;
            top = std::max(top, part->transform().position().y + above);
        }
        const float bar = enemy.Find("Body/UICanvas")->transform.position().y;
        const float feet = enemy.transform.position().y;
        EXPECT_GT(bar, top) << "the bar is over the head, not on the body";
        EXPECT_LT(bar - top, kMostGap) << "head top " << top - feet << " above the feet";
        platform::Destroy(enemy);
    }
}

TEST_F(BattleLookTest, AFallenEnemysShadowFadesAsItsFigureDoes) {
    for (const auto& type : GameManager::instance->GetDataBaseID().EnemyDB) {
        SCOPED_TRACE(type->Path);
        platform::GameObject& enemy =
            platform::Resources::Instantiate(BattleManager::EnemyPrefabPath(*type));
        runner.RunFrames(1);
        auto& shadow = *enemy.Find("Body/Shadow")->GetComponent<platform::SpriteRenderer>();
        auto& figure =
            *enemy.Find("Body/Monster")->GetComponentInChildren<platform::SpriteRenderer>();
        // Shadow and figure may start at different opacities, so each is compared with its own
        // start: 0.4 fading to 0.2 matches 1 fading to 0.5.
        const float shadowAtRest = shadow.color.a;
        const float figureAtRest = figure.color.a;
        enemy.GetComponent<BattleUnit>()->Dead();
        runner.RunRealSeconds(2);
        EXPECT_FLOAT_EQ(shadow.color.a / shadowAtRest, figure.color.a / figureAtRest);
        // Only the slime must vanish entirely. For the others the equal ratios are enough: a
        // figure that stays visible keeps its shadow.
        if (type->Path == "Slime") {
            EXPECT_EQ(shadow.color.a, 0) << "a slime melts away, shadow and all";
        }
        platform::Destroy(enemy);
    }
}
