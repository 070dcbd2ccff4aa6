/*
 * Compares the portraits on the battle screen with the fighters they stand for: which head layers
 * show, in what order and colour, how they sit in the frame, and how hp and a fall appear. SetUp
 * stores a record with three companions, starts the game from it and opens the first stage, so the
 * party is complete before a test begins. One number from 0 to 3 names both a portrait and its
 * rig, with companions at 1 to 3. The rig serves as the reference, and the portrait has to agree
 * with it layer by layer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Adventure/AdventureManager.h"
#include "Battle/BattleManager.h"
#include "Battle/BattlePanel.h"
#include "Battle/BattleUnitSlot.h"
#include "Character/CharacterBattle.h"
#include "Json/JsonUse.h"
#include "game/GameSceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig/CharacterRig.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Slider.h"

namespace {

using platform::Image;
using platform::Ref;
using platform::UiRect;

constexpr std::int32_t kMoyan = 107000002;    // wizard hat over short hair, glasses
constexpr std::int32_t kTieshan = 107000005;  // full beard, no helmet
constexpr std::int32_t kAilin = 107000001;    // no helmet

// Ties a rig layer's name to the portrait image that mirrors it, so one loop can look up both
// sides.
struct HeadLayer {
    const char* name;
    Ref<Image> BattleUnitSlot::*image;
};

// Back to front, as the rig draws a head.
const HeadLayer kHeadLayers[] = {
    {"Head", &BattleUnitSlot::head},         {"Ears", &BattleUnitSlot::ears},
    {"Earrings", &BattleUnitSlot::earrings}, {"Eyes", &BattleUnitSlot::eyes},
    {"Mouth", &BattleUnitSlot::mouth},       {"Eyebrows", &BattleUnitSlot::eyebrows},
    {"Beard", &BattleUnitSlot::beard},       {"Mask", &BattleUnitSlot::mask},
    {"Hair", &BattleUnitSlot::hair},         {"Glasses", &BattleUnitSlot::glasses},
    {"Helmet", &BattleUnitSlot::helmet},
};

bool Inside(const UiRect& inner, const UiRect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack &&
           inner.y + inner.h <= outer.y + outer.h + kSlack;
}

class BattleUnitSlotTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        J_Data record;
        // The index decides the place in the party, so these companions become fighters 1, 2 and
        // 3, the numbers used by Portrait and RigOf.
        for (const auto& [id, index] : {std::pair{kMoyan, 1}, {kTieshan, 2}, {kAilin, 3}}) {
            auto save = std::make_shared<CompanionSave>();
            save->ID = id;
            save->index = index;
            record.companionSave_List.push_back(save);
        }
        // Must come before StartGame, which loads the party from the stored record.
        JsonUse::StoreRecord(record);
        StartGame();
        BattleManager::instance->battlePanel->PanelInit(
            AdventureManager::instance->adventure_List.front());
    }
    // A number outside the array throws; a negative one becomes a huge index in the cast and
    // throws as well.
    static BattleUnitSlot& Portrait(std::int32_t id) {
        return *BattleManager::instance->battlePanel->battleUnitSlotArr.at(
            static_cast<std::size_t>(id));
    }
    static platform::CharacterRig& RigOf(std::int32_t id) {
        return *BattleManager::instance->RigOf(id)->character;
    }
    // An image counts as drawn when it exists, is active along with its parents and has a sprite.
    // Missing any of these leaves nothing to see.
    static bool Drawn(const Ref<Image>& image) {
        return image && image->gameObject().activeInHierarchy() && image->sprite;
    }
};

TEST_F(BattleUnitSlotTest, APortraitShowsTheHeadLayersItsRigDrawsInTheRigsOrderAndColours) {
    for (std::int32_t id = 0; id < 4; ++id) {
        SCOPED_TRACE("portrait " + std::to_string(id));
        BattleUnitSlot& portrait = Portrait(id);
        platform::CharacterRig& rig = RigOf(id);
        // Starts below the first possible sibling index, so a head at index 0 passes. Later
        // siblings are painted over earlier ones, so rising indices mean the rig's back-to-front
        // order.
        int lastSibling = -1;
        for (const HeadLayer& layer : kHeadLayers) {
            const Ref<Image>& image = portrait.*layer.image;
            ASSERT_TRUE(image) << layer.name;
            const platform::GameObject* drawnLayer = rig.Layer(layer.name);
            const auto* renderer = drawnLayer->GetComponent<platform::SpriteRenderer>();
            const bool rigDraws = drawnLayer->activeSelf() && renderer->sprite;
            // Compared both ways: a layer the rig hides must be missing from the portrait too.
            EXPECT_EQ(Drawn(image), rigDraws) << layer.name;
            if (rigDraws) {
                EXPECT_EQ(image->sprite, renderer->sprite) << layer.name;
                EXPECT_EQ(image->color, renderer->color) << layer.name;
            }
            // Checked for hidden layers as well, so the order already holds when another character
            // brings them into use.
            EXPECT_GT(image->gameObject().GetSiblingIndex(), lastSibling) << layer.name;
            lastSibling = image->gameObject().GetSiblingIndex();
        }
    }
    // The loop would also pass if rig and portrait were both bare, so known characters pin down
    // layers that must or must not appear.
    EXPECT_TRUE(Drawn(Portrait(1).helmet));
    EXPECT_FALSE(Drawn(Portrait(1).hair)) << "short hair stays under the hat";
    EXPECT_TRUE(Drawn(Portrait(1).glasses));
    EXPECT_TRUE(Drawn(Portrait(2).beard));
    EXPECT_EQ(Portrait(2).beard->color, RigOf(2).LayerColor("Beard"));
    EXPECT_FALSE(Drawn(Portrait(3).helmet));
    EXPECT_TRUE(Drawn(Portrait(3).hair));
    EXPECT_EQ(Portrait(3).hair->color, RigOf(3).LayerColor("Hair"));
}

TEST_F(BattleUnitSlotTest, TheWholeHeadIsFramedInTheSlotWithEachPartInItsPlace) {
    for (std::int32_t id = 0; id < 4; ++id) {
        SCOPED_TRACE("portrait " + std::to_string(id));
        BattleUnitSlot& portrait = Portrait(id);
        const auto frame =
            platform::RectLayout::CanvasSpaceRect(*portrait.head->gameObject().parent());
        ASSERT_TRUE(frame);
        // Begins with the head and grows into the box around the drawn layers.
        UiRect all = *platform::RectLayout::CanvasSpaceRect(portrait.head->gameObject());
        for (const HeadLayer& layer : kHeadLayers) {
            const Ref<Image>& image = portrait.*layer.image;
            if (!Drawn(image)) {
                continue;
            }
            const UiRect rect = *platform::RectLayout::CanvasSpaceRect(image->gameObject());
            EXPECT_TRUE(Inside(rect, *frame)) << layer.name;
            // Right and top are worked out from the old box before x and y move. Joining a box at
            // x 0, width 10 with a part at x -2, width 5 gives right 10, then x -2 and width 12.
            const float right = std::max(all.x + all.w, rect.x + rect.w);
            const float top = std::max(all.y + all.h, rect.y + rect.h);
            all.x = std::min(all.x, rect.x);
            all.y = std::min(all.y, rect.y);
            all.w = right - all.x;
            all.h = top - all.y;
        }
        // The longer side is held against the frame's shorter one: in a frame of 100 by 120 the
        // head must measure more than 80 in one direction.
        EXPECT_GT(std::max(all.w, all.h), 0.8f * std::min(frame->w, frame->h))
            << "the head fills the frame";
        // The rig hangs every head part by its pivot from one point at one scale.
        const auto pinned = [](const Image& image) {
            const UiRect rect = *platform::RectLayout::CanvasSpaceRect(image.gameObject());
            const platform::Sprite& sprite = *image.sprite;
            // Gives the pivot's place on the canvas and the scale in both directions. A sprite 100
            // wide drawn 50 wide at x 10 with its pivot at 0.5 yields 35 and 0.5.
            return std::array{rect.x + sprite.pivot().x * rect.w,
                              rect.y + sprite.pivot().y * rect.h, rect.w / sprite.size().x,
                              rect.h / sprite.size().y};
        };
        const auto head = pinned(*portrait.head);
        for (const HeadLayer& layer : kHeadLayers) {
            if (Drawn(portrait.*layer.image)) {
                const auto part = pinned(*(portrait.*layer.image));
                for (std::size_t i = 0; i < part.size(); ++i) {
                    // The first two values are positions and may differ by half a unit; the other
                    // two are scales, where 0.01 is already much.
                    EXPECT_NEAR(part[i], head[i], i < 2 ? 0.5f : 0.01f) << layer.name << " " << i;
                }
            }
        }
    }
}

TEST_F(BattleUnitSlotTest, APortraitFollowsItsMembersHpAndGreysOnceTheMemberFalls) {
    CharacterBattle& member = *BattleManager::instance->RigOf(2);
    CombatAttributes& numbers = member.combatAttributes;
    // Changes the number alone, without UpdateUI, so the bar has to pick it up by itself on the
    // next frame.
    numbers.hp_temp = numbers.hp_max / 4;
    runner.RunFrames(1);
    EXPECT_FLOAT_EQ(Portrait(2).hpBar->value(), 0.25f);
    EXPECT_FLOAT_EQ(Portrait(1).hpBar->value(), 1) << "each portrait its own member's";
    EXPECT_FALSE(Portrait(2).fallen->activeInHierarchy());

    numbers.hp_temp = 0;
    // Zero hp alone is not the fall; UpdateUI(0) carries that out, and the grey cover should
    // follow it.
    member.UpdateUI(0);
    runner.RunFrames(1);
    EXPECT_FLOAT_EQ(Portrait(2).hpBar->value(), 0);
    EXPECT_TRUE(Portrait(2).fallen->activeInHierarchy());
    EXPECT_FALSE(Portrait(1).fallen->activeInHierarchy());

    // Restarts through the panel's handler while the battle is still running, as no result window
    // is open.
    BattleManager::instance->battlePanel->OnReBattleClick();
    runner.RunFrames(1);
    EXPECT_FALSE(Portrait(2).fallen->activeInHierarchy()) << "up again in the next battle";
    EXPECT_FLOAT_EQ(Portrait(2).hpBar->value(), 1);
}

}  // namespace
