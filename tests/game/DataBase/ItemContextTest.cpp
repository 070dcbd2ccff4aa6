/*
 * Checks that items cannot reach managers that have gone, whether the whole game was restarted or
 * only the managers were destroyed. NewSword adds a real piece through BagManager, so its yield,
 * icon and power come from live managers. The tests then take these away while still holding the
 * item or its context, and look at what is left.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Bag/Appearance/AppearanceManager.h"
#include "Bag/BagManager.h"
#include "DataBase/ItemContext.h"
#include "Managers/PowerManager.h"
#include "game/GameSceneFixture.h"
#include "game/ShippedContent.h"
#include "platform/core/GameObject.h"

namespace {

using testsupport::ShippedContent;

class ItemContextTest : public testsupport::GameSceneFixture {
protected:
    BagManager& Bag() { return *BagManager::instance; }

    // A rolled piece, so that it weighs something.
    std::shared_ptr<Item> NewSword() {
        Bag().AddItem(std::make_shared<ItemSave>(piece.ID, 1, 0, false, false), false);
        // The bag appends the new item, so the last entry is the piece just added.
        return Bag().item_List.back();
    }

    const ItemType& piece = ShippedContent::EquipmentThatDecomposes();
    // Computed from piece, which must therefore stay declared above it: members are initialised in
    // the order of declaration.
    const std::int32_t yield = ShippedContent::Yield(piece);
};

}  // namespace

TEST_F(ItemContextTest, ItemsOfAnEndedGameNeverReachTheNextGamesManagers) {
    StartGame();
    const auto sword = NewSword();
    ASSERT_TRUE(sword->context);
    EXPECT_EQ(sword->context.get(), Bag().itemContext.get());
    EXPECT_GT(sword->power, 0);
    ASSERT_FALSE(sword->decomposeItem_List.empty());
    EXPECT_EQ(sword->decomposeItem_List[0]->itemType, Bag().item_Dic.at(yield));

    // The local pointer keeps the sword alive beyond its game, which is what makes the checks
    // below possible.
    RestartGame();
    // The old scene's wiring went with it: weighed again, the piece asks no manager at all.
    EXPECT_FALSE(sword->context);
    EXPECT_FALSE(sword->decomposeItem_List[0]->context);
    sword->PowerCal();
    EXPECT_EQ(sword->power, 0);

    // The new game's pieces must use the new bag's context and item table, with nothing left over
    // from the first.
    const auto fresh = NewSword();
    ASSERT_TRUE(fresh->context);
    EXPECT_EQ(fresh->context.get(), Bag().itemContext.get());
    EXPECT_GT(fresh->power, 0);
    ASSERT_FALSE(fresh->decomposeItem_List.empty());
    EXPECT_EQ(fresh->decomposeItem_List[0]->itemType, Bag().item_Dic.at(yield));
}

TEST_F(ItemContextTest, AContextWhoseManagersAreGoneAnswersNothing) {
    StartGame();
    const platform::Ref<const ItemContext> context = Bag().itemContext;
    ASSERT_TRUE(context);
    const auto before = NewSword();
    ASSERT_FALSE(before->decomposeItem_List.empty());
    ASSERT_NE(before->icon, nullptr);
    ASSERT_GT(before->power, 0);

    for (platform::GameObject* manager :
         {&BagManager::instance->gameObject(), &PowerManager::instance->gameObject(),
          &AppearanceManager::instance->gameObject()}) {
        platform::Destroy(*manager);
    }
    // The instance is checked only after a frame has run, by which time the destroyed managers are
    // gone.
    runner.RunFrames(1);
    ASSERT_FALSE(BagManager::instance);

    // Unlike after a restart, the context itself is still there; it has merely lost the managers
    // it would ask, so it must answer with nothing instead of using them.
    ASSERT_TRUE(context);
    EXPECT_EQ(context->FindItemType(yield), nullptr);
    // Built from the same type and save as before, so the missing yield, icon and power can only
    // come from the managers' absence.
    const Item after(context, before->itemType, before->itemSave);
    EXPECT_TRUE(after.decomposeItem_List.empty());
    EXPECT_EQ(after.icon, nullptr);
    EXPECT_EQ(after.power, 0);
}
