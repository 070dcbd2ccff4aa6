#pragma once

// The order in which the game scene's start steps run: each reads what the earlier ones built.
// Behaviours given no number start at 0, with the screens.
namespace StartOrder {

inline constexpr int GameManager = -500;  // database and save record
inline constexpr int RemindManager = -400;
inline constexpr int MusicManager = -400;
inline constexpr int BagManager = -300;  // item-type table and inventory
inline constexpr int SkillManager = -290;
inline constexpr int CompanionManager = -280;
inline constexpr int PowerManager = -280;  // sums the profession levels
inline constexpr int AppearanceManager = -270;
inline constexpr int AdventureManager = -270;
inline constexpr int ShopManager = -270;
inline constexpr int BattleManager = -270;
inline constexpr int Screens = 0;
inline constexpr int OfflinePanel = 1000;  // covers the scene from its first frame

}  // namespace StartOrder
