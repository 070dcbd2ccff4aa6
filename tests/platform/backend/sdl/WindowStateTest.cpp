/*
 * Checks how a window's place is saved, loaded and fitted to the displays present. Save and Load
 * go through the file named by WindowState::File(), and Write puts raw text there to try contents
 * that Load must refuse. OnDisplays is tested apart from the file: it takes a list of displays and
 * returns the state to open with.
 */
#include "platform/backend/sdl/WindowState.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/core/TextFile.h"
#include "support/SceneTest.h"

namespace platform {
namespace {

class WindowStateTest : public testsupport::SceneTest {
protected:
    // The temporary stream closes at the end of the statement, so the text is written out before
    // Load opens the file.
    void Write(const std::string& text) const { std::ofstream(WindowState::File()) << text; }
};

TEST_F(WindowStateTest, WhatIsSavedIsLoadedBackAndAMissingFileIsAFirstRun) {
    EXPECT_EQ(WindowState::Load(WindowState::File()), std::nullopt);
    const WindowState kept{-1500, 40, 1000, 600, true};
    ASSERT_TRUE(kept.Save(WindowState::File()));
    EXPECT_EQ(WindowState::Load(WindowState::File()), kept);
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "window.json.partial"));
}

TEST_F(WindowStateTest, AnUnreadableFileOpensAsAFirstRunAndIsLeftAsItWas) {
    // Cut short, not an object, a member missing, too narrow, x beyond a 32-bit int, and members
    // of the wrong type. The fourth is complete and well typed, so only its width of 100 can be
    // the cause.
    for (const std::string text : {
             "{\"x\": 10, \"y\": 10, \"width\": 800",
             "[1, 2, 3]",
             "{\"x\": 10, \"y\": 10, \"width\": 800, \"height\": 600}",
             "{\"x\": 10, \"y\": 10, \"width\": 100, \"height\": 600, \"fullscreen\": false}",
             "{\"x\": 1e12, \"y\": 10, \"width\": 800, \"height\": 600, \"fullscreen\": false}",
             "{\"x\": 10, \"y\": \"10\", \"width\": 800, \"height\": 600, \"fullscreen\": 0}",
         }) {
        Write(text);
        EXPECT_EQ(WindowState::Load(WindowState::File()), std::nullopt) << text;
        EXPECT_EQ(TextFile::Read(WindowState::File(), 1 << 20), text);
    }
}

TEST_F(WindowStateTest, AWindowNobodyCanGrabComesBackToTheMainDisplay) {
    const ScreenArea main{0, 0, 1920, 1080};
    const ScreenArea left{-1280, 0, 1280, 1024};
    struct Case {
        WindowState window;
        std::vector<ScreenArea> displays;
        WindowState placed;
    };
    // A window brought back is cut to the display's size and centred: 800x600 on 1920x1080 goes to
    // (1920 - 800) / 2 = 560 and (1080 - 600) / 2 = 240. On the 1024x768 display at 100,50 only
    // the width is cut, which leaves y = 50 + (768 - 720) / 2 = 74. The fullscreen flag passes
    // through unchanged.
    const Case cases[] = {
        // Reachable: left alone, even partly off the screen.
        {{100, 100, 1280, 720, false}, {main}, {100, 100, 1280, 720, false}},
        {{1700, 900, 1280, 720, false}, {main}, {1700, 900, 1280, 720, false}},
        {{-1000, 50, 800, 600, true}, {main, left}, {-1000, 50, 800, 600, true}},
        // The left display is gone.
        {{-1000, 50, 800, 600, true}, {main}, {560, 240, 800, 600, true}},
        // Too little of the top edge shows, or it is above the screen.
        {{1850, 100, 800, 600, false}, {main}, {560, 240, 800, 600, false}},
        {{100, -500, 800, 600, false}, {main}, {560, 240, 800, 600, false}},
        // Brought back no bigger than the display.
        {{5000, 5000, 2560, 1440, false}, {main}, {0, 0, 1920, 1080, false}},
        {{5000, 0, 1280, 720, false}, {{100, 50, 1024, 768}}, {100, 74, 1024, 720, false}},
        // Nothing known of the displays: nothing to go by.
        {{5000, 5000, 1280, 720, false}, {}, {5000, 5000, 1280, 720, false}},
    };
    for (const Case& test : cases) {
        const WindowState placed = test.window.OnDisplays(test.displays);
        EXPECT_EQ(placed, test.placed)
            << "window at " << test.window.x << "," << test.window.y << " gave " << placed.x << ","
            << placed.y << " " << placed.width << "x" << placed.height;
    }
}

}  // namespace
}  // namespace platform
