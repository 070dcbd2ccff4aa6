#pragma once

#include "platform/core/Vector.h"

// The sizes the screens are laid out with, in reference pixels of the 1920x1080 UI, so that a
// designer changes a button, a row of them, a tab, a slot or a window here, once. Where a part
// sits on the one screen that has it stays with that screen's builder; the type sizes are in
// Look.
namespace Layout {

using Size = platform::Vector2;

// A row of buttons of one size side by side, `spacing` apart.
struct ButtonRow {
    Size button;
    float spacing;
};

// Buttons.
// The common one: dialogs, tools beside a list, the wardrobe's column.
inline constexpr Size button{240, 72};
// The start scene's and the colour panel's.
inline constexpr Size tallButton{240, 80};
// The start screen's login and start.
inline constexpr Size bigButton{420, 96};
inline constexpr Size chapterButton{200, 72};
inline constexpr Size pageButton{200, 60};    // a list's previous and next page
inline constexpr Size removeButton{200, 66};  // a companion's place in the party
inline constexpr Size settingsButton{120, 66};
inline constexpr Size smallButton{120, 48};  // inside a slot
inline constexpr Size cornerButton{72, 72};  // a window's ×

// Rows of buttons along the bottom of a window.
inline constexpr ButtonRow dialogButtons{button, 60};   // notices, settings, battle, decompose
inline constexpr ButtonRow itemButtons{{220, 72}, 30};  // an item's: use, decompose, close
inline constexpr ButtonRow infoButtons{{260, 80}, 40};  // a stage's and a profession's
inline constexpr ButtonRow companionButtons{{240, 76}, 60};
inline constexpr ButtonRow startPanelButtons{tallButton, 40};
inline constexpr ButtonRow paintButtons{tallButton, 60};
inline constexpr ButtonRow offlineButtons{{320, 84}, 120};  // take, or watch a video first
inline constexpr ButtonRow growButtons{{220, 72}, 30};  // a defeat's way to 职业, 背包, 伙伴

// Rows of buttons on a screen.
inline constexpr ButtonRow startMenuButtons{tallButton, 30};  // under the start button
inline constexpr ButtonRow battleButtons{{150, 72}, 18};      // pause, speed and leave
inline constexpr ButtonRow menuButtons{{216, 112}, 16};       // the main screens, in the menu bar
inline constexpr ButtonRow gameButtons{{180, 96}, 16};        // save and exit, at its right end
// One of a few choices on a line of a form, three as wide as a volume slider.
inline constexpr ButtonRow choiceButtons{{140, 66}, 10};

// Tabs.
inline constexpr ButtonRow bagTabs{{160, 72}, 16};
inline constexpr Size pageTab{220, 80};     // the profession screen's pages
inline constexpr Size kindToggle{150, 60};  // the wardrobe's kinds of part

// Slots and tiles.
// An item or a wardrobe part in a list of rewards or in the bag, `slotSpacing` apart.
inline constexpr Size itemSlot{136, 136};
// Under a reward's tile, the number of pieces.
inline constexpr float rewardCountHeight = 40;
inline constexpr float slotSpacing = 14;
inline constexpr Size wardrobeSlot{168, 168};
inline constexpr Size equipmentSlot{150, 150};
inline constexpr Size stageTile{320, 200};
inline constexpr Size enemyCard{140, 190};  // an enemy a stage fields: its picture, its name below
inline constexpr Size companionCard{190, 240};
inline constexpr Size professionGroup{400, 285};  // a profession with its skills below
inline constexpr Size skillSlot{124, 135};
inline constexpr Size skillBarSlot{300, 104};  // one of the three skills a fight uses
inline constexpr Size portrait{120, 120};      // a fighter's head in battle
inline constexpr float scrollbarWidth = 24;

// Cells and lines.
// A raised cell's caption and value keep this from its sides.
inline constexpr float cellPadding = 14;
// A line of a form: a caption with its slider or switch.
inline constexpr Size settingRow{760, 72};
// What the new player's guide says beside the button it points at, with its skip button: small
// enough for the free middle of the menu bar.
inline constexpr Size guideBubble{336, 108};

// Tips: a row of plain tips over a row of gains in the strip along the window's top, as high as
// the top bar, that no window reaches, so that a tip never covers what a panel says.
inline constexpr float tipBand = 90;
inline constexpr Size tip{480, 40};
inline constexpr Size getItemTip{240, 40};
inline constexpr float tipSpacing = 8;

// Windows: framed panels over a dimming layer.
inline constexpr float windowPadding = 32;     // a window's title and text from its sides
inline constexpr Size noticeWindow{800, 440};  // errors and confirmations
inline constexpr Size settingsWindow{900, 700};
inline constexpr Size battleWindow{760, 460};   // pause
inline constexpr Size outcomeWindow{900, 600};  // victory and defeat, with what each tells
inline constexpr Size infoWindow{1100, 720};    // a profession's
inline constexpr Size stageWindow{1560, 790};   // a stage's: its enemies beside its rewards
inline constexpr Size companionWindow{1300, 780};
inline constexpr Size itemWindow{900, 660};
inline constexpr Size decomposeWindow{1500, 760};
inline constexpr Size paintWindow{1100, 560};
inline constexpr Size offlineWindow{1240, 920};
inline constexpr Size announcementWindow{900, 520};
inline constexpr Size savesWindow{1400, 940};

}  // namespace Layout
