/*
 * Checks that settings, account, window and script files that are hostile in form are refused with
 * a message and do not hang or crash the game. Refusal turns a loader that throws into a Reader
 * that returns its error text, so one loop can run each reader against each bad file and look for
 * the file's path in the answer. A second test calls SettingsFile::Read directly and checks the
 * reason it gives for text that is malformed or out of range. Files are made in a scratch folder
 * that TearDown removes.
 */
#include "platform/core/SettingsFile.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Static/Deployment.h"
#include "platform/backend/sdl/WindowState.h"
#include "platform/core/Log.h"
#include "platform/resources/ShippedFolder.h"
#include "platform/script/Script.h"
#include "platform/sdk/AccountStore.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/system/ScratchFolder.h"
#include "platform/system/Utf8Path.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// What a reader says of the file it was given; "" when it took it.
using Reader = std::function<std::string(const fs::path&)>;

// Error is named by the caller and Read is deduced. An exception of another type is not caught
// here and fails the test, so a loader must refuse with its own error type.
template <class Error, class Read>
Reader Refusal(Read read) {
    return [read](const fs::path& file) -> std::string {
        try {
            read(file);
            return "";
        } catch (const Error& error) {
            return error.what();
        }
    };
}

// A sound deployment file, given as the first argument where the override is under test, so the
// refusal can come only from the override.
fs::path Shipped() {
    return FindShippedFolder("config") / "deployment.json";
}

// Deep(2) gives {"services":{"services":{}}}. Each level costs 13 bytes, 12 to open and 1 to
// close, so the text is balanced and its depth is the only thing wrong with it.
std::string Deep(std::size_t levels) {
    std::string text;
    for (std::size_t i = 0; i < levels; ++i) {
        text += "{\"services\":";
    }
    return text + "{}" + std::string(levels, '}');
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = CreateScratchFolder("quillmere-settings-");
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        fs::remove_all(folder);
    }

    fs::path folder;
};

// Each file a player or another program could replace: a FIFO in its place must not hang the
// game, a device must not fill the memory, and a deep or huge text must not overflow the
// stack; each is refused naming the file.
TEST_F(SettingsFileTest, AFifoADeviceOrADeepOrHugeFileIsRefusedNamingTheFile) {
    const struct {
        const char* what;
        Reader read;
        // False for a reader whose format is not JSON, where nesting depth means nothing.
        bool json;
    } readers[] = {
        {"deployment settings", Refusal<DeploymentError>(Deployment::Load), true},
        {"services of the deployment", Refusal<ServiceSettingsError>([](const fs::path& file) {
             ServiceSettings::Load(file, std::nullopt);
         }),
         true},
        {"services override", Refusal<ServiceSettingsError>([](const fs::path& file) {
             ServiceSettings::Load(Shipped(), file);
         }),
         true},
        {"account store",
         Refusal<std::runtime_error>([](const fs::path& file) { AccountStore(file).Read(); }),
         true},
        {"window's place",
         [](const fs::path& file) {
             // Load reports failure by its result and not by an exception, so the text naming the
             // file is put together here.
             return WindowState::Load(file) ? "" : "not read from " + Utf8FromPath(file);
         },
         true},
        {"play script", Refusal<std::runtime_error>(Script::Load), false},
    };
    const fs::path deep = folder / "deep.json";
    // About 2.6 MB (200000 levels of 13 bytes), meant to be turned away by size. The temporary
    // stream closes at the end of the statement, so the whole text is on disk before a reader
    // opens it.
    std::ofstream(deep) << Deep(200000);
    const fs::path nested = folder / "nested.json";
    // About 13 KB, small enough to pass the size bound and reach the check on depth.
    std::ofstream(nested) << Deep(1000);
    struct Fixture {
        const char* what;
        fs::path file;
        const char* reason;
        bool jsonOnly;
    };
    std::vector<Fixture> fixtures = {
        {"a file past the bound", deep, "larger than", false},
        {"a deep file", nested, "nested deeper than", true},
    };
#ifndef _WIN32
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    const fs::path fifo = folder / "fifo.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path zero = folder / "zero.json";
    // /dev/zero never reaches an end, so reading it whole would not stop. The refusal must name
    // the link, the path the reader was given, and not the device behind it.
    fs::create_symlink("/dev/zero", zero);
    fixtures.push_back({"a FIFO", fifo, "a FIFO", false});
    fixtures.push_back({"/dev/zero", zero, "a device", false});
#endif
    for (const auto& reader : readers) {
        for (const auto& fixture : fixtures) {
            if (fixture.jsonOnly && !reader.json) {
                continue;
            }
            const std::string refusal = reader.read(fixture.file);
            const std::string where = std::string(reader.what) + " from " + fixture.what;
            EXPECT_NE(refusal.find(Utf8FromPath(fixture.file)), std::string::npos)
                << where << ": " << refusal;
        }
    }
}

TEST_F(SettingsFileTest, TheReasonSaysWhatIsWrong) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"x\": ", "parse error"},
        {"{\"services\": {\"latencySeconds\": 1e999}}", "number overflow parsing '1e999'"},
    };
    for (const auto& each : cases) {
        const fs::path file = folder / "settings.json";
        // Each case overwrites the same file, as opening an ofstream empties it first.
        std::ofstream(file) << each.text;
        std::string reason;
        // Read gives no value on failure and puts the explanation into reason, which is fresh for
        // each case so that no earlier text can satisfy the next check.
        EXPECT_EQ(SettingsFile::Read(file, reason), std::nullopt) << each.text;
        EXPECT_NE(reason.find(each.reason), std::string::npos) << each.text << ": " << reason;
    }
}

}  // namespace
}  // namespace platform
