/*
 * Plays short text scripts against the game scene and checks which moment the game recorded as its
 * last save. Play starts the game, parses the text and hands it to a ScriptPlayer, whose requests
 * reach the fixture through FixtureHost: frames go to the runner, a restart goes to the fixture's
 * RestartGame, and a quit is only noted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Managers/GameManager.h"
#include "game/GameSceneFixture.h"
#include "platform/core/Clock.h"
#include "platform/script/Script.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/ScriptPlayer.h"

namespace testsupport {
namespace {

// Plays through the fixture's runner; the script's closing quit is left to the test, so that
// what the game saved before it can be read.
class FixtureHost : public platform::ScriptHost {
public:
    FixtureHost(platform::HeadlessRunner& runner, std::function<void()> restart)
        : runner_(runner), restart_(std::move(restart)) {}

    double Frame() override {
        runner_.RunFrames(1);
        return runner_.step();
    }
    void Restart() override { restart_(); }
    void Quit() override { quitAsked = true; }
    bool Screenshot(const std::filesystem::path&) override { return false; }
    std::optional<std::uint64_t> FramesDrawn() const override { return std::nullopt; }
    // Throws rather than returning a made-up measure, so a script that needs text layout fails
    // here.
    platform::TextMetrics& Metrics() override { throw std::logic_error("no layouts here"); }
    void Resize(int, int) override {}
    // An empty string means still running. Only a quit of the runner itself is reported; the
    // script's own Quit sets quitAsked and leaves the runner going.
    std::string Stopped() const override { return runner_.quit() ? "quit" : ""; }

    bool quitAsked = false;

private:
    platform::HeadlessRunner& runner_;
    std::function<void()> restart_;
};

class ScriptedGameTest : public GameSceneFixture {
protected:
    void Play(std::string_view text) {
        StartGame();
        platform::ScriptPlayer(host, notes).Play(platform::Script::Parse(text));
    }

    // Keeps a reference to the fixture's runner, which outlives it as a member of the base class.
    FixtureHost host{runner, [this] { RestartGame(); }};
    std::ostringstream notes;
};

std::string SavedAt(const platform::DateTime& moment) {
    return platform::Clock::Format(moment);
}

// The clock starts at 9:00: 3600 s bring it to 10:00, when the save is made, and 600 s in the
// background to 10:10.
TEST_F(ScriptedGameTest, BackgroundSavesTheGameAtTheClockTheScriptMoved) {
    Play("expect 挂机关卡\nclock +3600\nbackground 600\nexpect 挂机关卡");
    // Paused at 10:00 (plus a few frames), the game saved; the ten minutes asleep came after.
    EXPECT_EQ(StoredRecord().lastSaveTime, SavedAt({2026, 1, 5, 10, 0, 0}));
    EXPECT_EQ(platform::Clock::Now(), (platform::DateTime{2026, 1, 5, 10, 10, 0}));
    EXPECT_TRUE(host.quitAsked);
}

// From 9:00, 120 s lead to 9:02. The first check reads what the old run stored, the second what
// the new run holds in memory.
TEST_F(ScriptedGameTest, RestartSavesOnTheWayOutAndTheNewStartReadsThatSave) {
    Play("clock +120\nrestart\nexpect 挂机关卡");
    EXPECT_EQ(StoredRecord().lastSaveTime, SavedAt({2026, 1, 5, 9, 2, 0}));
    EXPECT_EQ(GameManager::lastSaveTime, SavedAt({2026, 1, 5, 9, 2, 0}));
}

}  // namespace
}  // namespace testsupport
