#pragma once

#include <algorithm>
#include <array>
#include <functional>

// The order in which the game scene's start steps run: each reads what the earlier ones built.
//
// Every step has a number of its own, so the order of the steps is total and never depends on
// where the scene builder happens to create them. Behaviours given no number (the screens and
// everything inside them) share `Screens`; among those the engine's tie rule holds: they start
// in the order they were created.
namespace StartOrder {

inline constexpr int GameManager = -500;  // database and save record
inline constexpr int RemindManager = -400;
inline constexpr int MusicManager = -390;
inline constexpr int BagManager = -300;  // item-type table and inventory
inline constexpr int SkillManager = -290;
inline constexpr int CompanionManager = -280;
inline constexpr int PowerManager = -270;  // sums the profession levels
inline constexpr int AdventureManager = -260;
inline constexpr int ShopManager = -250;
inline constexpr int AppearanceManager = -240;
inline constexpr int BattleManager = -230;
inline constexpr int Screens = 0;
inline constexpr int OfflinePanel = 1000;  // covers the scene from its first frame

// The steps in the order they run.
inline constexpr std::array steps{GameManager,  RemindManager,     MusicManager,  BagManager,
                                  SkillManager, CompanionManager,  PowerManager,  AdventureManager,
                                  ShopManager,  AppearanceManager, BattleManager, Screens,
                                  OfflinePanel};
static_assert(std::ranges::adjacent_find(steps, std::greater_equal<>{}) == steps.end(),
              "every start step needs a number of its own, above the one before it");

}  // namespace StartOrder
