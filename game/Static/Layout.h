#pragma once

#include "platform/core/Vector.h"

// The sizes the screens are laid out with, in reference pixels of the 1920x1080 UI, so that a
// designer changes a button, a row of them, a slot, a window or a margin here, once. Where a
// part sits on the one screen that has it stays with that screen's builder.
namespace Layout {

// A row of buttons of one size side by side, `spacing` apart.
struct ButtonRow {
    platform::Vector2 button;
    float spacing;
};

// Buttons.
inline constexpr platform::Vector2 button{
    240, 72};  // dialogs, tools beside a list, the wardrobe's column
inline constexpr platform::Vector2 tallButton{240, 80};  // the start scene's, the colours'

// Rows of buttons along the bottom of a window.
inline constexpr ButtonRow dialogButtons{button, 60};   // notices, settings, battle, decompose
inline constexpr ButtonRow itemButtons{{220, 72}, 30};  // an item's window: use, decompose, close
inline constexpr ButtonRow infoButtons{{260, 80}, 40};  // a stage's and a profession's window
inline constexpr ButtonRow companionButtons{{240, 76}, 60};  // a companion's window
inline constexpr ButtonRow startPanelButtons{tallButton, 40};
inline constexpr ButtonRow paintButtons{tallButton, 60};    // the wardrobe's colours
inline constexpr ButtonRow offlineButtons{{320, 84}, 120};  // take, or watch a video first

// Rows of buttons on a screen.
inline constexpr ButtonRow startMenuButtons{tallButton, 30};  // under the start button
inline constexpr ButtonRow battleButtons{{150, 72}, 18};      // pause, speed and leave
inline constexpr ButtonRow menuButtons{{216, 112}, 16};       // the main screens, in the menu bar
inline constexpr ButtonRow tabButtons{{160, 72}, 16};         // the bag's tabs
inline constexpr ButtonRow gameButtons{{180, 96}, 16};        // save and exit, at its right end

// Slots: the squares an item or a wardrobe part shows in, in grids `slotSpacing` apart.
inline constexpr platform::Vector2 itemSlot{112, 112};
inline constexpr float slotSpacing = 14;
inline constexpr float scrollbarWidth = 24;

// A raised cell's caption and value keep this from its sides.
inline constexpr float cellPadding = 14;

// A line of a form: a caption with its slider or switch.
inline constexpr platform::Vector2 settingRow{760, 72};

// Windows: framed panels over a dimming layer.
inline constexpr float windowPadding = 32;  // a window's title and text from its sides
inline constexpr platform::Vector2 noticeWindow{800, 440};  // errors and confirmations
inline constexpr platform::Vector2 settingsWindow{900, 600};
inline constexpr platform::Vector2 battleWindow{760, 460};  // pause, victory, defeat
inline constexpr platform::Vector2 infoWindow{1100, 720};   // a stage's and a profession's

}  // namespace Layout
