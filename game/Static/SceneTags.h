#pragma once

// Tags of the objects the game finds in its scenes. The scene builders set them; the managers
// look them up when they wake or start.
namespace SceneTags {

inline constexpr const char* uiCanvas = "UI_Canvas";
inline constexpr const char* player = "Player";
inline constexpr const char* itemPanel = "ItemPanel";
inline constexpr const char* appearancePanel = "AppearancePanel";
inline constexpr const char* skillPanel = "SkillPanel";

}  // namespace SceneTags
