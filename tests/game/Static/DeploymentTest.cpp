/*
 * Checks how the deployment settings are read from a JSON file, how an environment variable
 * replaces the save key, and how bad input is refused. The tests write their own settings into a
 * scratch folder and load them by path; one looks at the shipped settings instead. Refusals arrive
 * as DeploymentError, whose message must name the setting at fault.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Static/Deployment.h"
#include "platform/system/Environment.h"
#include "platform/system/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own folder and an unset key variable. Without the reset, a key set on the
// machine or by an earlier test would take the place of the one in the file.
class DeploymentTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = platform::CreateScratchFolder("quillmere-deploy-");
        platform::Environment::Unset("QUILLMERE_SAVE_KEY");
    }
    void TearDown() override {
        platform::Environment::Unset("QUILLMERE_SAVE_KEY");
        fs::remove_all(folder);
    }

    // The values go into the JSON text as they are, so they must not hold quotes or backslashes.
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // when the path is returned. A second call overwrites the first file.
    fs::path WriteSettings(const std::string& saveKey, const std::string& gameID) {
        const auto file = folder / "deployment.json";
        std::ofstream(file) << R"({"saveKey":")" << saveKey << R"(","gameID":")" << gameID
                            << R"(","adMediaId":"m","adMediaKey":"k","channel":"c",)"
                            << R"("spaceId":"s"})";
        return file;
    }

    fs::path folder;
};

TEST_F(DeploymentTest, ShippedSettingsAreValid) {
    const auto& deployment = Deployment::Get();
    EXPECT_TRUE(Deployment::IsValidSaveKey(deployment.saveKey));
    EXPECT_TRUE(Deployment::IsValidGameID(deployment.gameID));
}

TEST_F(DeploymentTest, ReadsEverySettingAndTheKeyFromTheEnvironment) {
    const auto file = WriteSettings("ABCDEFGHIJKLMNOP", "abcdefghij01234567");
    const auto read = Deployment::Load(file);
    EXPECT_EQ(read.saveKey, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(read.gameID, "abcdefghij01234567");
    EXPECT_EQ(read.adMediaId, "m");
    EXPECT_EQ(read.adMediaKey, "k");
    EXPECT_EQ(read.channel, "c");
    EXPECT_EQ(read.spaceId, "s");

    // The file stays the same; only the variable changes the result, so it takes precedence over
    // the file.
    platform::Environment::Set("QUILLMERE_SAVE_KEY", "ZYXWVUTSRQPONMLK");
    EXPECT_EQ(Deployment::Load(file).saveKey, "ZYXWVUTSRQPONMLK");
}

TEST_F(DeploymentTest, ASettingOfTheWrongFormStopsWithoutShowingItsValue) {
    struct Case {
        std::string saveKey;
        std::string gameID;
        std::string envKey;  // "" = not set
        std::string named;
    };
    // The valid form is 16 characters for the key. The cases are too short, one too long, 16 with
    // a space inside, and 16 characters outside ASCII. Then comes a bad key in the variable over a
    // good one in the file, where the variable must be named, and two bad game IDs.
    const Case cases[] = {
        {"SHORTKEY", "abcdefghij01234567", "", "saveKey"},
        {"ABCDEFGHIJKLMNOPQ", "abcdefghij01234567", "", "saveKey"},
        {"ABCDEFGH IJKLMNO", "abcdefghij01234567", "", "saveKey"},
        {"存档密钥存档密钥存档密钥存档密钥", "abcdefghij01234567", "", "saveKey"},
        {"ABCDEFGHIJKLMNOP", "abcdefghij01234567", "TOOSHORTSECRET", "QUILLMERE_SAVE_KEY"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJ01234567", "", "gameID"},
        {"ABCDEFGHIJKLMNOP", "abc", "", "gameID"},
    };
    for (const auto& [saveKey, gameID, envKey, named] : cases) {
        SCOPED_TRACE(saveKey + " " + gameID + " " + envKey);
        if (envKey.empty()) {
            platform::Environment::Unset("QUILLMERE_SAVE_KEY");
        } else {
            platform::Environment::Set("QUILLMERE_SAVE_KEY", envKey);
        }
        try {
            Deployment::Load(WriteSettings(saveKey, gameID));
            // Reached only if Load returns. The failure is noted and the loop goes on to the other
            // cases.
            ADD_FAILURE() << "accepted";
        } catch (const DeploymentError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(named), std::string::npos) << message;
            // The file's key must stay out of the message in all cases, also where the game ID or
            // the variable is at fault.
            EXPECT_EQ(message.find(saveKey), std::string::npos) << message;
            if (!envKey.empty()) {
                EXPECT_EQ(message.find(envKey), std::string::npos) << message;
            }
        }
    }
}

TEST_F(DeploymentTest, AMissingFileOrSettingIsNamed) {
    EXPECT_THROW(Deployment::Load(folder / "absent.json"), DeploymentError);
    const auto file = folder / "partial.json";
    // Both checked settings are well formed here, so the load gets past them and the message names
    // a missing one.
    std::ofstream(file) << R"({"saveKey":"ABCDEFGHIJKLMNOP","gameID":"abcdefghij01234567"})";
    try {
        Deployment::Load(file);
        FAIL() << "accepted";
    } catch (const DeploymentError& error) {
        EXPECT_NE(std::string(error.what()).find("adMediaId"), std::string::npos);
    }
    // Opening the file again empties it first. Text that is not JSON must end in the same error
    // type as a missing setting.
    std::ofstream(file) << "not json";
    EXPECT_THROW(Deployment::Load(file), DeploymentError);
}

}  // namespace
