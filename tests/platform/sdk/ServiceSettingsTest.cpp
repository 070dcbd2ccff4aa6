#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/resources/ShippedFolder.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/system/Environment.h"
#include "platform/system/ScratchFolder.h"
#include "platform/system/Utf8Path.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class ServiceSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = platform::CreateScratchFolder("quillmere-services-");
        platform::Environment::Unset("QUILLMERE_SERVICES");
    }
    void TearDown() override {
        platform::Environment::Unset("QUILLMERE_SERVICES");
        fs::remove_all(folder);
    }

    fs::path Write(const std::string& name, const std::string& text) {
        const auto file = folder / name;
        std::ofstream(file) << text;
        return file;
    }

    fs::path folder;
};

TEST_F(ServiceSettingsTest, ShippedDeploymentGivesTheDefaults) {
    const ServiceSettings shipped = ServiceSettings::Load();
    EXPECT_DOUBLE_EQ(shipped.latencySeconds, 0.3);
    EXPECT_DOUBLE_EQ(shipped.timeoutSeconds, 10);
    EXPECT_FALSE(shipped.account.error);
    EXPECT_TRUE(shipped.account.answers);
    EXPECT_TRUE(shipped.minorProtection.network.answers);
    EXPECT_EQ(shipped.minorProtection.code, 500);
    EXPECT_FALSE(shipped.minorProtection.remainingSeconds);
    EXPECT_DOUBLE_EQ(shipped.rewardVideo.cacheDelaySeconds, 2.3);
    EXPECT_FALSE(shipped.rewardVideo.neverCache);
    EXPECT_FALSE(shipped.rewardVideo.loadError);
    EXPECT_TRUE(shipped.rewardVideo.rewardVerified);
    EXPECT_DOUBLE_EQ(shipped.rewardVideo.videoSeconds, 15);
}

TEST_F(ServiceSettingsTest, TheFileNamedByTheEnvironmentOverridesKeyByKey) {
    const auto overrides = Write("services.json", R"({"services": {
        "latencySeconds": 0,
        "timeoutSeconds": 4,
        "account": {"error": {"code": 80010}},
        "minorProtection": {"remainingSeconds": 30, "answers": false},
        "rewardVideo": {"loadError": {"code": 40020, "message": "无广告填充"}, "neverCache": true}
    }})");
    platform::Environment::Set("QUILLMERE_SERVICES", platform::Utf8FromPath(overrides));
    const ServiceSettings read = ServiceSettings::Load();
    EXPECT_DOUBLE_EQ(read.latencySeconds, 0);
    EXPECT_EQ(read.minorProtection.code, 500);
    EXPECT_EQ(read.minorProtection.remainingSeconds, 30);
    EXPECT_FALSE(read.minorProtection.network.answers);
    EXPECT_DOUBLE_EQ(read.timeoutSeconds, 4);
    ASSERT_TRUE(read.account.error);
    EXPECT_EQ(read.account.error->code, 80010);
    EXPECT_FALSE(read.account.error->message);
    EXPECT_TRUE(read.account.answers);
    ASSERT_TRUE(read.rewardVideo.loadError);
    EXPECT_EQ(read.rewardVideo.loadError->code, 40020);
    EXPECT_EQ(read.rewardVideo.loadError->message, "无广告填充");
    EXPECT_TRUE(read.rewardVideo.neverCache);
    EXPECT_DOUBLE_EQ(read.rewardVideo.cacheDelaySeconds, 2.3);
}

TEST_F(ServiceSettingsTest, ASettingOfTheWrongFormIsNamedWithoutItsValue) {
    struct Case {
        std::string services;
        std::string named;
    };
    const Case cases[] = {
        {R"({"latencySeconds": -1})", "latencySeconds"},
        {R"({"latencySeconds": 1e308})", "latencySeconds"},
        {R"({"latencySeconds": 3601})", "latencySeconds"},
        {R"({"rewardVideo": {"cacheDelaySeconds": 1e308}})", "rewardVideo.cacheDelaySeconds"},
        {R"({"latencySeconds": "0.3"})", "latencySeconds"},
        {R"({"latencySecond": 0.3})", "latencySecond"},
        {R"({"minorProtection": {"code": 777}})", "minorProtection.code"},
        {R"({"minorProtection": {"remainingSeconds": -30}})", "minorProtection.remainingSeconds"},
        {R"({"minorProtection": 500})", "minorProtection"},
        {R"({"minorProtection": {"answers": "no"}})", "minorProtection.answers"},
        {R"({"account": {"error": {"message": "down"}}})", "account.error.code"},
        {R"({"account": {"answer": true}})", "account.answer"},
        {R"({"timeoutSeconds": 0.3})", "timeoutSeconds"},
        {R"({"rewardVideo": {"videoSeconds": 0}})", "rewardVideo.videoSeconds"},
        {R"({"rewardVideo": {"neverCache": 1}})", "rewardVideo.neverCache"},
        {R"({"rewardVideo": {"loadError": {"message": "no fill"}}})", "rewardVideo.loadError.code"},
        {R"({"rewardVideo": {"loadError": {"code": 1.5}}})", "rewardVideo.loadError.code"},
    };
    for (const Case& c : cases) {
        const auto file =
            Write("deployment.json", R"({"spaceId": "9876543", "services": )" + c.services + "}");
        try {
            ServiceSettings::Load(file, std::nullopt);
            ADD_FAILURE() << c.services << " was accepted";
        } catch (const ServiceSettingsError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("\"services." + c.named + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_EQ(message.find("9876543"), std::string::npos) << message;
        }
    }
}

TEST_F(ServiceSettingsTest, AnOverrideFileThatCannotBeReadIsAnError) {
    const auto deployment = FindShippedFolder("config") / "deployment.json";
    const auto broken = Write("broken.json", "{\"services\": ");
    for (const fs::path& overrides : {folder / "missing.json", broken}) {
        try {
            ServiceSettings::Load(deployment, overrides);
            ADD_FAILURE() << overrides << " was accepted";
        } catch (const ServiceSettingsError& error) {
            EXPECT_NE(std::string(error.what()).find(overrides.string()), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace platform
