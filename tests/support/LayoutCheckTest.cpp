/*
 * Feeds hand-built snapshots to LayoutCheck and compares the faults it returns with what a player
 * would see. Small builders make one kind of widget each, and Window puts them into a 1280x720
 * layout in drawing order, the last on top. The table runs with no allowed overlaps, and each row
 * expects either silence or exactly one fault holding a given text. A separate test covers the
 * allow list, using one overlapping pair under several lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/LayoutCheck.h"

namespace testsupport {
namespace {

using platform::LayoutSnapshot;
using platform::PixelRect;
using Widget = LayoutSnapshot::Widget;

// A 1280x720 window: the UI at two thirds of its reference size.
LayoutSnapshot Window(std::vector<Widget> widgets) {
    LayoutSnapshot layout;
    layout.windowWidth = 1280;
    layout.windowHeight = 720;
    layout.pixelScale = 2.0f / 3;
    layout.widgets = std::move(widgets);
    return layout;
}

// A label whose text takes `drawn` inside `box`, at 19 px (28 reference pixels).
Widget Label(std::string path, PixelRect box, PixelRect drawn, int fontPixels = 19) {
    Widget widget;
    widget.path = std::move(path);
    widget.rect = box;
    // The text must not be empty, or the label checks would skip the widget. 28 reference pixels
    // at 2/3 make 18.7, drawn as 19, well above the least of 12.
    widget.label = LayoutSnapshot::Label{"文字", 28, fontPixels, drawn};
    return widget;
}

Widget Button(std::string path, PixelRect box) {
    Widget widget;
    // Copied before the next line moves `path` away; swapped, the button would get a moved-from
    // string.
    widget.button = path;
    widget.path = std::move(path);
    widget.rect = box;
    widget.pressable = true;
    return widget;
}

// Takes the pointer over part of the window, as a screen's backdrop or a panel's dimming does.
Widget Surface(std::string path, PixelRect box) {
    Widget widget;
    widget.path = std::move(path);
    widget.rect = box;
    widget.takesPointer = true;
    return widget;
}

// `coversWindow` makes this the modal that CheckModal looks for, while CheckLyingOnItsOwn stops at
// it without a fault.
Widget Covering(std::string path) {
    Widget widget;
    widget.path = std::move(path);
    widget.rect = {0, 0, 1280, 720};
    widget.takesPointer = true;
    widget.coversWindow = true;
    return widget;
}

struct Case {
    // Becomes part of the test's name through CaseName, so it must be unique and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    LayoutSnapshot layout;
    // What the one fault says, or empty when the screen reads.
    std::string says;
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failing case
// would show as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class LayoutCheckTest : public ::testing::TestWithParam<Case> {};

TEST_P(LayoutCheckTest, FindsWhatAPlayerWouldSee) {
    const auto faults = LayoutCheck().Faults(GetParam().layout);
    if (std::string(GetParam().says).empty()) {
        // The message is evaluated only when the expectation fails, so front() is not called on an
        // empty vector.
        EXPECT_TRUE(faults.empty()) << faults.front();
        return;
    }
    // An ASSERT, since the next line needs a first element. It also fails a row that raises a
    // second fault, so each layout must be clean in every other respect.
    ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "no fault" : faults.back());
    EXPECT_NE(faults.front().find(GetParam().says), std::string::npos) << faults.front();
}

// Order within Window decides the button cases. Bag/Look before Covering is beneath the panel and
// passes; after it, it is reported. In the last row the centre of Bag/Look is (40, 90), inside
// Bag/ItemPanel, which spans y 60 to 620 and is the nearest surface below, so Bag further down is
// not reached.
INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutCheckTest,
    ::testing::Values(
        Case{"TextInsideItsBox", Window({Label("A", {10, 10, 100, 30}, {20, 12, 60, 26})}), ""},
        Case{"TextARoundedPixelOver",
             Window({Label("A", {10, 10, 100, 30}, {10, 10, 101, 31})}), ""},
        Case{"TextWiderThanItsBox",
             Window({Label("Slot/Count", {10, 10, 40, 30}, {5, 12, 50, 26})}),
             "Slot/Count \"文字\" is 50 px wide in a box of 40"},
        Case{"TextWrappedTallerThanItsBox",
             Window({Label("TopBar/Coin", {10, 10, 100, 30}, {10, 0, 90, 52})}),
             "is 52 px tall in a box of 30"},
        Case{"TwoLabelsOverEachOther",
             Window({Label("Slot/Count", {10, 10, 100, 30}, {10, 10, 60, 26}),
                     Label("Slot/Level", {10, 10, 100, 30}, {50, 10, 40, 26})}),
             "Slot/Count \"文字\" and Slot/Level \"文字\" overlap"},
        Case{"ALabelOverItsParentsLabel",
             Window({Label("Slot", {10, 10, 100, 30}, {10, 10, 60, 26}),
                     Label("Slot/Badge", {10, 10, 100, 30}, {50, 10, 40, 26})}),
             ""},
        Case{"ACoveredLabelUnderAnother",
             [] {
                 // Both texts fill the same rectangle, so only `covered` keeps this pair from
                 // being reported.
                 Widget under = Label("Screen/Name", {10, 10, 100, 30}, {10, 10, 60, 26});
                 under.covered = true;
                 return Window({under, Label("Panel/Title", {10, 10, 100, 30}, {10, 10, 60, 26})});
             }(),
             ""},
        Case{"AWidgetPastTheWindowsEdge", Window({Button("Bar/Exit", {1250, 10, 60, 40})}),
             "Bar/Exit at [1250, 10, 60x40] lies outside the window"},
        Case{"AListEntryCutByItsView",
             [] {
                 // The entry runs from y 700 to 760, past the window's 720. Clipped to the view,
                 // 20 px of it remain and lie inside.
                 Widget entry = Label("Bag/List/Item", {10, 700, 100, 60}, {10, 700, 60, 26});
                 entry.clip = PixelRect{0, 0, 1280, 720};
                 return Window({entry});
             }(),
             ""},
        Case{"ALabelTooSmallToRead",
             Window({Label("Slot/Name", {10, 10, 100, 30}, {10, 10, 60, 11}, 11)}),
             "drawn at 11 px, below the legible 12 px"},
        Case{"ASmallWindowScalesTheLeastSize",
             [] {
                 // Window fills in the 1280x720 values, which the lines below replace. The text is
                 // 7 px tall, so its box holds it and size is the only fault.
                 LayoutSnapshot layout =
                     Window({Label("Slot/Name", {10, 10, 100, 30}, {10, 10, 60, 7}, 7)});
                 layout.windowWidth = 800;
                 layout.windowHeight = 450;
                 layout.pixelScale = 450.0f / 1080;
                 return layout;
             }(),
             "drawn at 7 px, below the legible 8 px"},
        Case{"AButtonOfTheOpenPanel",
             Window({Button("Bag/Look", {10, 10, 60, 40}), Covering("ItemPanel"),
                     Button("ItemPanel/Window/Close", {10, 10, 60, 40})}),
             ""},
        Case{"AButtonAboveTheOpenPanel",
             Window({Covering("ItemPanel"), Button("Bag/Look", {10, 10, 60, 40})}),
             "Bag/Look can be pressed above the open panel ItemPanel"},
        Case{"AButtonOnThePanelOverItsScreen",
             Window({Surface("Bag", {0, 60, 1280, 560}), Button("Bag/Look", {10, 70, 60, 40}),
                     Surface("Bag/Wardrobe", {0, 60, 1280, 560}),
                     Button("Bag/Wardrobe/Close", {10, 70, 60, 40})}),
             ""},
        Case{"AButtonAboveAPanelOpenOverItsScreen",
             Window({Surface("Bag", {0, 60, 1280, 560}), Surface("Bag/ItemPanel", {0, 60, 1280, 560}),
                     Button("Bag/Look", {10, 70, 60, 40})}),
             "Bag/Look can be pressed above Bag/ItemPanel, which it is no part of"}),
    testsupport::CaseName());

TEST(LayoutCheckAllowList, NamesADeliberateOverlapEitherWayRound) {
    const LayoutSnapshot layout =
        Window({Label("Battle/Timer", {10, 10, 100, 30}, {10, 10, 60, 26}),
                Label("Battle/Banner", {10, 10, 100, 30}, {10, 10, 60, 26})});
    // Shows that the pair really is a fault without a list; otherwise the silence expected below
    // would prove nothing.
    EXPECT_EQ(LayoutCheck().Faults(layout).size(), 1u);
    // Listed in the opposite order to the widgets, so it passes only if Allowed tries both ways
    // round.
    const LayoutCheck allowing({{"Battle/Banner", "Battle/Timer", "the banner fades over it"}});
    EXPECT_TRUE(allowing.Faults(layout).empty());
    const LayoutCheck allowingAny({{"*/Timer", "Battle/B*", "any banner over any timer"}});
    EXPECT_TRUE(allowingAny.Faults(layout).empty());
    const LayoutCheck allowingOther({{"*/Timer", "Home/*", "a timer under home's labels"}});
    EXPECT_EQ(allowingOther.Faults(layout).size(), 1u);
}

}  // namespace
}  // namespace testsupport
