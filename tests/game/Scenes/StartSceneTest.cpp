/*
 * Plays through the start scene: signing in, the play-time check, service failures, loading the
 * game, and exporting, importing and restoring saves. The platform services are local ones that
 * answer after a fixed delay as `services` describes, so a test fills in `services` before Launch
 * builds them. Buttons are then pressed and the runner advanced far enough for the answers to
 * arrive. Launching again over the same data folder shows what outlives a run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Json/JsonUse.h"
#include "Json/SaveBackups.h"
#include "Managers/GameManager.h"
#include "Managers/MusicManager.h"
#include "Managers/PlayTimeLimit.h"
#include "Managers/StartManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/SceneSetup.h"
#include "Scenes/StartScene.h"
#include "Services/GameServices.h"
#include "Static/Deployment.h"
#include "Static/Settings.h"
#include "game/GameSceneFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/LoginPanel.h"
#include "platform/sdk/PlatformServices.h"
#include "platform/sdk/ServiceCanvas.h"
#include "platform/system/Environment.h"
#include "platform/system/Utf8Path.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/VisibleUi.h"
#include "support/CaseName.h"
#include "support/CoinSaves.h"
#include "support/SavesAside.h"

namespace {

using platform::PressButton;
using platform::ReadText;

constexpr const char* kScreen = "UI_Canvas/StartScreen/";
// Unlike the prefixes ending in a slash, this and the next path name whole objects, so they can be
// passed to Shown as they are and take "/Text" for their caption.
constexpr const char* kLogin = "UI_Canvas/StartScreen/LoginBtn";
constexpr const char* kStart = "UI_Canvas/StartScreen/StartBtn";
constexpr const char* kSaves = "UI_Canvas/SavesPanel";
constexpr const char* kSavesWindow = "UI_Canvas/SavesPanel/Window/Fill/";
constexpr const char* kConfirmation = "UI_Canvas/RemindPanel/DeterminePanel/DeterminePanel/Window/";

// The login panel hangs under the services' own canvas, not under UI_Canvas.
std::string LoginPanelButton(const char* button) {
    return std::string(platform::ServiceCanvas::kName) + "/" + platform::LoginPanel::kName +
           "/Window/" + button;
}

// Reads in binary so that saves can be compared byte for byte. A file that cannot be opened gives
// an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The start scene as the game opens on it, with the platform services answering as set.
class StartSceneTest : public testsupport::GameSceneFixture {
protected:
    // Exact in binary; three answers in a row take 0.75 s.
    static constexpr double kLatency = 0.25;
    // Twice the 0.75 s that three answers in a row take, so a wait of this length ends with the
    // sign-in settled.
    static constexpr double kSignInSeconds = 1.5;

    void SetUp() override {
        GameSceneFixture::SetUp();
        // Only named here, not created, so one test can put a plain file in its place.
        exportFolder = dataFolder.parent_path() / "Download" / "Quillmere";
        platform::Environment::Set("QUILLMERE_EXPORT_DIR", platform::Utf8FromPath(exportFolder));
        services.latencySeconds = kLatency;
    }

    // The services and the environment variable belong to the whole process, so they are taken
    // back here before they can reach the next test.
    void TearDown() override {
        GameServices::Reset();
        platform::Environment::Unset("QUILLMERE_EXPORT_DIR");
        GameSceneFixture::TearDown();
    }

    // Launches the game (again) with new services over the same data folder.
    void Launch() {
        // A fresh runner keeps the step length of the old one but not its state, such as having
        // quit.
        runner = platform::HeadlessRunner{runner.step()};
        // Must come before the scene loads, because the start scene tries a silent sign-in by
        // itself as it opens.
        GameServices::Use(platform::PlatformServices::Local(services));
        platform::SceneManager::LoadScene(SceneSetup::FirstScene());
        runner.RunFrames(1);
    }

    void Relaunch() {
        runner.Quit();
        // Stands in for the end of the process: values kept in statics would otherwise carry over
        // and hide something that was never stored.
        GameManager::ResetProcessValues();
        Launch();
    }

    // Launches and signs in with the guest account through the login panel.
    void LaunchSignedIn() {
        Launch();
        // The login button appears only after the silent sign-in has been answered, so this wait
        // has to come before the press.
        runner.RunRealSeconds(kSignInSeconds);
        PressButton(kLogin);
        PressButton(LoginPanelButton(platform::LoginPanel::kGuestButton));
        runner.RunRealSeconds(kSignInSeconds);
    }

    // A path that does not exist counts as hidden, so a false result does not prove that the
    // object is there.
    bool Shown(const std::string& path) const {
        const platform::GameObject* object = scene().Find(path);
        return object && object->activeInHierarchy();
    }

    // The object has to exist, unlike in Shown, since the result of Find is used unchecked.
    platform::Vector2 PositionOf(const std::string& path) const {
        return scene().Find(path)->rectTransform()->anchoredPosition;
    }

    std::string Log() const { return ReadFile(dataFolder / "log.txt"); }

    void Answer(const char* button) { PressButton(std::string(kConfirmation) + button); }

    // Presses the one button a player can press whose label reads `label`.
    void Click(const std::string& label) {
        // Collects every match instead of stopping at the first, so a label shared by two buttons
        // fails the test rather than pressing either one.
        std::vector<std::string> found;
        for (const auto& button : platform::VisibleUi().PressableButtons()) {
            if (std::find(button.labels.begin(), button.labels.end(), label) !=
                button.labels.end()) {
                found.push_back(button.path);
            }
        }
        ASSERT_EQ(found.size(), 1u) << "buttons a player can press reading " << label;
        PressButton(found.front());
    }

    // The rows of kept saves a player sees, top to bottom.
    static std::vector<std::string> KeptSaveRows() {
        std::vector<std::string> rows;
        for (const auto& button : platform::VisibleUi().PressableButtons()) {
            for (const std::string& label : button.labels) {
                // Rows are recognised by the total level in their label, which an unreadable
                // save's row has too; the panel's other buttons lack it. Only pressable buttons
                // are searched, so the result covers the page on show.
                if (label.find("  总等级 ") != std::string::npos) {
                    rows.push_back(label);
                }
            }
        }
        return rows;
    }

    platform::ServiceSettings services;
    std::filesystem::path exportFolder;
};

TEST_F(StartSceneTest, OpensOnTheStartButtonsAndAFirstLaunchIsLeftAtTheLoginButton) {
    Launch();
    ASSERT_NE(StartManager::instance, nullptr) << "the game opens on the start scene";
    // No time has passed for the silent sign-in to be answered, so neither button is offered yet.
    EXPECT_FALSE(Shown(kLogin));
    EXPECT_FALSE(Shown(kStart));
    for (const auto& [button, caption] :
         {std::pair{"SavesBtn", "存档"}, std::pair{"GongGaoBtn", "公告"},
          std::pair{"DengChuBtn", "登出"}, std::pair{"ExitBtn", "退出游戏"}}) {
        EXPECT_EQ(ReadText(std::string(kScreen) + button + "/Text"), caption);
    }

    runner.RunRealSeconds(kSignInSeconds);
    EXPECT_TRUE(Shown(kLogin));
    EXPECT_FALSE(Shown(kStart));
    EXPECT_EQ(ReadText(std::string(kLogin) + "/Text"), "登录");
    EXPECT_NE(Log().find("当前未登录"), std::string::npos);
}

// A cancelled login is explained in an error panel and not in a tip, while its code, 80002, goes
// to the log only.
TEST_F(StartSceneTest, CancellingTheLoginLeavesTheLoginButtonAndLogsWhy) {
    Launch();
    runner.RunRealSeconds(kSignInSeconds);
    PressButton(kLogin);
    PressButton(LoginPanelButton(platform::LoginPanel::kCancelButton));
    runner.RunRealSeconds(kSignInSeconds);

    EXPECT_TRUE(Shown(kLogin));
    EXPECT_FALSE(Shown(kStart));
    EXPECT_NE(Log().find("encounter exception:80002"), std::string::npos);
    EXPECT_NE(Log().find("登录取消"), std::string::npos);
    EXPECT_TRUE(VisibleTips().empty());
    EXPECT_EQ(OpenErrors(), std::vector<std::string>{"登录已取消。需要进入游戏时，请点击“登录”。"});
}

TEST_F(StartSceneTest, ASecondLoginPressWhileTheFirstIsUnderWayIsIgnored) {
    Launch();
    runner.RunRealSeconds(kSignInSeconds);
    PressButton(kLogin);
    PressButton(LoginPanelButton(platform::LoginPanel::kGuestButton));
    ASSERT_TRUE(Shown(kLogin)) << "the button stays while the login is under way";
    // No frame has run since the guest account was chosen, so the first login is certainly still
    // waiting for its answer.
    PressButton(kLogin);
    EXPECT_EQ(scene().Find(std::string(platform::ServiceCanvas::kName) + "/" +
                           platform::LoginPanel::kName),
              nullptr)
        << "no second login panel";
    runner.RunRealSeconds(kSignInSeconds);
    EXPECT_TRUE(Shown(kStart));
    EXPECT_FALSE(Shown(kLogin));
    EXPECT_TRUE(OpenErrors().empty());

    // Once the verdict is in, the login button works again.
    PressButton(std::string(kScreen) + "DengChuBtn");
    Answer("ConfirmBtn");
    PressButton(kLogin);
    // The same lookup that found nothing during the pending login now finds a panel, which shows
    // that the earlier press was ignored for that time only.
    EXPECT_NE(scene().Find(std::string(platform::ServiceCanvas::kName) + "/" +
                           platform::LoginPanel::kName),
              nullptr);
}

// One answer of the minor-protection service and what the player should get from it.
struct Verdict {
    const char* name;
    int code;
    // Empty when no limit is given: with code 500 that means unlimited play, while 0 means the
    // time is used up.
    std::optional<int> remainingSeconds;
    bool mayPlay;
    bool signedIn;     // the service let the account in, whatever the time left
    // An empty string, not null, stands for no panel, as the test reads its first character.
    const char* told;  // the player's error panel, if any
};

void PrintTo(const Verdict& verdict, std::ostream* out) {
    *out << verdict.name;
}

class StartSceneVerdictTest : public StartSceneTest, public testing::WithParamInterface<Verdict> {};

// The tip and the buttons are checked apart because they can disagree. In NoTimeLeft, code 500
// with 0 seconds shows the success tip, yet the start button stays hidden and an error panel gives
// the reason.
TEST_P(StartSceneVerdictTest, TheMinorProtectionAnswerDecidesTheButtons) {
    services.minorProtection.code = GetParam().code;
    services.minorProtection.remainingSeconds = GetParam().remainingSeconds;
    LaunchSignedIn();

    EXPECT_EQ(Shown(kStart), GetParam().mayPlay);
    // Exactly one of the two buttons is offered, whatever the verdict.
    EXPECT_EQ(Shown(kLogin), !GetParam().mayPlay);
    EXPECT_EQ(VisibleTips(), GetParam().signedIn ? std::vector<std::string>{"登录成功"}
                                                 : std::vector<std::string>{});
    EXPECT_NE(Log().find("code: " + std::to_string(GetParam().code) + " error Message: "),
              std::string::npos);
    if (GetParam().mayPlay) {
        EXPECT_EQ(ReadText(std::string(kStart) + "/Text"), "开始游戏");
    }
    // The first character of an empty text is the terminating zero, so "" selects the empty list.
    EXPECT_EQ(OpenErrors(), *GetParam().told ? std::vector<std::string>{GetParam().told}
                                             : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Answers, StartSceneVerdictTest,
    testing::Values(Verdict{"SwitchAccount", 1001, std::nullopt, false, false,
                            "玩家选择切换账号。请重新登录要使用的账号。"},
                    Verdict{"NoPlayAtThisHour", 1030, std::nullopt, false, false,
                            "当前时段无法进行游戏。请在可以游戏的时段再来。"},
                    Verdict{"NoTimeLeft", 500, 0, false, true,
                            "剩余游戏时间已用完。请在下一个可以游戏的时段再来。"},
                    Verdict{"HalfAMinuteLeft", 500, 30, true, true, ""},
                    Verdict{"AdultUnlimited", 500, std::nullopt, true, true, ""}),
    testsupport::CaseName());

// A service that fails as a network can: with an error code, or with no answer at all.
struct Outage {
    const char* name;
    platform::ServiceSettings::Network account;
    platform::ServiceSettings::Network check;
    // Empty for failures of the check: a first launch has no remembered account, so the silent
    // sign-in ends before the check is asked.
    const char* toldAtLaunch;  // by the silent sign-in of a first launch, if anything
    const char* toldAtLogin;
};

void PrintTo(const Outage& outage, std::ostream* out) {
    *out << outage.name;
}

class StartSceneOutageTest : public StartSceneTest, public testing::WithParamInterface<Outage> {
protected:
    // Leaves no error behind, so that the next comparison sees only what the coming attempt
    // reports.
    void CloseErrors() {
        while (!OpenErrors().empty()) {
            PressButton("UI_Canvas/RemindPanel/ErrorPanel/ErrorPanel/Window/CloseBtn");
        }
    }
};

TEST_P(StartSceneOutageTest, APlayerIsToldWhatFailedAndMaySignInAgain) {
    const Outage& outage = GetParam();
    services.timeoutSeconds = 2;
    services.account = outage.account;
    services.minorProtection.network = outage.check;
    Launch();
    // Waits 2 + 1.5 = 3.5 s, past the timeout, so that a silent service has been given up on
    // before the errors are read.
    runner.RunRealSeconds(services.timeoutSeconds + kSignInSeconds);
    EXPECT_EQ(OpenErrors(), *outage.toldAtLaunch ? std::vector<std::string>{outage.toldAtLaunch}
                                                 : std::vector<std::string>{});
    // The second round shows that a failed login leaves the button usable and reports the same
    // failure again, once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        CloseErrors();
        ASSERT_TRUE(Shown(kLogin));
        PressButton(kLogin);
        PressButton(LoginPanelButton(platform::LoginPanel::kGuestButton));
        // Three timeouts, 6 s, leave room for a sign-in that succeeds and a check after it that
        // runs into its own timeout.
        runner.RunRealSeconds(3 * services.timeoutSeconds);
        EXPECT_EQ(OpenErrors(), std::vector<std::string>{outage.toldAtLogin});
        EXPECT_TRUE(Shown(kLogin));
        EXPECT_FALSE(Shown(kStart));
    }
}

// Neither a failure to report nor an answer, so only the timeout ends the wait. The empty braces
// used in the cases below mean a working network instead.
const platform::ServiceSettings::Network kSilent{std::nullopt, false};

INSTANTIATE_TEST_SUITE_P(
    Failures, StartSceneOutageTest,
    testing::Values(
        Outage{"AccountErrorCode",
               {platform::ServiceFailure{80010, "network down"}, true},
               {},
               "自动登录失败（错误码 80010）。请点击“登录”重新登录。",
               "登录失败（错误码 80010）。请检查网络后重新登录。"},
        Outage{"AccountSilent",
               kSilent,
               {},
               "登录服务没有回应。请检查网络后重新登录。",
               "登录服务没有回应。请检查网络后重新登录。"},
        Outage{"CheckErrorCode",
               {},
               {platform::ServiceFailure{1200, "网络异常"}, true},
               "",
               "网络异常。请检查网络后重新登录。"},
        Outage{"CheckSilent", {}, kSilent, "", "防沉迷验证没有回应。请检查网络后重新登录。"}),
    testsupport::CaseName());

// Runs the whole course of a 60 s allowance: the game is entered, nothing happens in the first 45
// s, then the message appears, the game saves and the start scene returns.
TEST_F(StartSceneTest, WhenThePlayTimeRunsOutThePlayerIsToldTheGameSavesAndSignsInAgain) {
    services.minorProtection.remainingSeconds = 60;
    LaunchSignedIn();
    ASSERT_TRUE(Shown(kStart));
    PressButton(kStart);
    ASSERT_TRUE(runner.RunUntil(
        [] { return platform::SceneManager::ActiveSceneIndex() == GameScene::index; }, 200));
    runner.RunRealSeconds(45);
    ASSERT_TRUE(OpenErrors().empty());
    // Proves that nothing has been saved so far, so the key found after the return must come from
    // the save on the way out.
    ASSERT_FALSE(platform::PlayerPrefs::HasKey(JsonUse::saveKeyName));

    ASSERT_TRUE(runner.RunUntil([&] { return !OpenErrors().empty(); }, 64 * 20));
    EXPECT_EQ(OpenErrors(),
              std::vector<std::string>{"今日游戏时长已用完。请在下一个可以游戏的时段"
                                       "再来。游戏进度会自动保存，稍后返回开始界面。"});
    // The extra 0.1 s takes the run just past the delay between the message and the return.
    runner.RunRealSeconds(PlayTimeLimit::returnDelaySeconds + 0.1);
    EXPECT_EQ(platform::SceneManager::ActiveSceneIndex(), StartScene::index);
    EXPECT_TRUE(platform::PlayerPrefs::HasKey(JsonUse::saveKeyName)) << "saved on the way out";

    // The account is remembered and signs in again without a press. This time the check finds no
    // time left, so the login button and the matching error are shown.
    runner.RunRealSeconds(kSignInSeconds);
    EXPECT_TRUE(Shown(kLogin));
    EXPECT_FALSE(Shown(kStart));
    EXPECT_EQ(OpenErrors(),
              std::vector<std::string>{"剩余游戏时间已用完。请在下一个可以游戏的时段再来。"});
}

// The second launch gets new services over the same data folder, so the account can only be known
// from what the first launch stored there.
TEST_F(StartSceneTest, ARememberedAccountSignsInByItselfAtTheNextLaunch) {
    LaunchSignedIn();
    ASSERT_TRUE(Shown(kStart));

    Relaunch();
    EXPECT_FALSE(Shown(kStart));
    runner.RunRealSeconds(kSignInSeconds);
    EXPECT_TRUE(Shown(kStart)) << "no login was pressed";
    EXPECT_FALSE(Shown(kLogin));
    EXPECT_EQ(VisibleTips(), std::vector<std::string>{"登录成功"});
    EXPECT_EQ(scene().Find(std::string(platform::ServiceCanvas::kName) + "/" +
                           platform::LoginPanel::kName),
              nullptr);
}

TEST_F(StartSceneTest, LogoutAsksFirstThenSignsOutForThisAndTheNextLaunch) {
    LaunchSignedIn();
    // Without this wait, the success tip would still be visible and spoil the check that
    // cancelling shows no tip.
    runner.RunRealSeconds(3);  // the sign-in tip is gone

    PressButton(std::string(kScreen) + "DengChuBtn");
    EXPECT_EQ(OpenConfirmations(), std::vector<std::string>{"是否确认登出当前账号？"});
    Answer("CancelBtn");
    runner.RunFrames(1);
    EXPECT_TRUE(Shown(kStart));
    EXPECT_TRUE(VisibleTips().empty());

    PressButton(std::string(kScreen) + "DengChuBtn");
    Answer("ConfirmBtn");
    // The buttons change at once; no time is run for an answer from the service.
    EXPECT_FALSE(Shown(kStart));
    EXPECT_TRUE(Shown(kLogin));
    EXPECT_EQ(VisibleTips(), std::vector<std::string>{"账号已登出"});

    Relaunch();
    // Long enough for a remembered account to have signed in, so the login button still showing
    // means that the logout also forgot the account.
    runner.RunRealSeconds(kSignInSeconds);
    EXPECT_TRUE(Shown(kLogin));
    EXPECT_FALSE(Shown(kStart));
}

// What a player sees while the game scene loads, frame by frame.
struct LoadingFrame {
    std::string progress;
    bool panelShown;
};

TEST_F(StartSceneTest, StartingLoadsTheGameSceneOnceInStepsOfTwentyAndSwitchesAfterAHundred) {
    LaunchSignedIn();
    ASSERT_TRUE(Shown(kStart));
    int startTriggers = 0;
    // Counts only the trigger that begins the start, so the two presses below must add up to one.
    const auto subscription = StartManager::instance->anim->onTrigger.Subscribe(
        [&](const std::string& name) { startTriggers += name == StartManager::startTrigger; });

    PressButton(kStart);
    runner.RunFrames(1);
    PressButton(kStart);  // before the loading panel covers the button

    // Read as each frame is drawn, as the player sees it.
    std::vector<LoadingFrame> frames;
    // Records only while the start scene is active, because the loading panel belongs to it and
    // could not be read after the switch.
    runner.SetDraw([&] {
        if (platform::SceneManager::ActiveSceneIndex() == StartScene::index) {
            frames.push_back({ReadText("UI_Canvas/LoadPanel/ProgressText"),
                              PositionOf("UI_Canvas/LoadPanel") == platform::Vector2{0, 0}});
        }
    });
    runner.RunUntil([] { return platform::SceneManager::ActiveSceneIndex() == GameScene::index; },
                    60);
    // Removed before the assertions, since one of them may end the test while the callback still
    // refers to the local `frames`.
    runner.SetDraw({});
    ASSERT_EQ(platform::SceneManager::ActiveSceneIndex(), GameScene::index);
    EXPECT_EQ(startTriggers, 1);

    // The bar shows only once the panel is up, and never goes back.
    std::vector<std::string> shownSteps;
    for (const LoadingFrame& frame : frames) {
        // Repeated values are kept, so matching the five steps also requires that each is drawn
        // for exactly one frame while the panel is up.
        if (frame.panelShown && frame.progress != "0%") {
            shownSteps.push_back(frame.progress);
        }
    }
    EXPECT_EQ(shownSteps, (std::vector<std::string>{"20%", "40%", "60%", "80%", "100%"}));
    EXPECT_EQ(frames.back().progress, "100%") << "the switch comes after 100% is shown";
    EXPECT_EQ(StartManager::instance, nullptr) << "the start scene is gone";
    EXPECT_NE(GameManager::instance, nullptr);
}

TEST_F(StartSceneTest, SavesPanelExportsAndImportsBehindConfirmations) {
    // Encoded with the deployment's key, as the game's own saves are, so that the import can read
    // it.
    const std::string save = JsonUse::EncodeSaveText(J_Data{}, Deployment::Get().saveKey);
    Launch();
    PressButton(std::string(kScreen) + "SavesBtn");
    EXPECT_EQ(PositionOf(kSaves), (platform::Vector2{0, 0}));
    EXPECT_EQ(ReadText(std::string(kSavesWindow) + "ExportBtn/Text"), "导出存档");
    EXPECT_EQ(ReadText(std::string(kSavesWindow) + "ImportBtn/Text"), "导入存档");

    // Nothing stored yet, nothing to import.
    PressButton(std::string(kSavesWindow) + "ExportBtn");
    Answer("ConfirmBtn");
    PressButton(std::string(kSavesWindow) + "ImportBtn");
    Answer("ConfirmBtn");
    // An export with nothing stored and an import with no file both end in a tip alone, without an
    // error panel.
    EXPECT_EQ(VisibleTips(), (std::vector<std::string>{"存档导出失败", "存档导入失败"}));
    EXPECT_TRUE(OpenErrors().empty());
    // Lets the two failure tips fade, so that the list at the end holds only the successes.
    runner.RunRealSeconds(3);

    platform::PlayerPrefs::SetString(JsonUse::saveKeyName, save);
    PressButton(std::string(kSavesWindow) + "ExportBtn");
    EXPECT_EQ(OpenConfirmations(),
              std::vector<std::string>{
                  "若导出文件夹下存在存档，导出存档将会覆盖该存档，是否确定将存档导出？"});
    Answer("CancelBtn");
    EXPECT_FALSE(std::filesystem::exists(exportFolder / "save.txt"));
    PressButton(std::string(kSavesWindow) + "ExportBtn");
    Answer("ConfirmBtn");
    EXPECT_EQ(ReadFile(exportFolder / "save.txt"), save);

    // Emptied so that the import has a visible effect; with the save still stored, an import that
    // did nothing would pass.
    platform::PlayerPrefs::SetString(JsonUse::saveKeyName, "");
    PressButton(std::string(kSavesWindow) + "ImportBtn");
    EXPECT_EQ(OpenConfirmations(),
              std::vector<std::string>{"导入存档将会覆盖当前存档，是否确定将存档导入？"});
    Answer("CancelBtn");
    // Cancelling leaves the store as it was, which here means empty.
    EXPECT_EQ(platform::PlayerPrefs::GetString(JsonUse::saveKeyName), "");
    PressButton(std::string(kSavesWindow) + "ImportBtn");
    Answer("ConfirmBtn");
    EXPECT_EQ(platform::PlayerPrefs::GetString(JsonUse::saveKeyName), save);
    EXPECT_EQ(VisibleTips(), (std::vector<std::string>{"存档导出成功", "存档导入成功"}));

    PressButton(std::string(kSavesWindow) + "CloseBtn");
    // Closing moves the panel back to its resting position, so a closed panel is recognised by its
    // position.
    EXPECT_EQ(PositionOf(kSaves), Settings::ui_init_pos);
}

TEST_F(StartSceneTest, TheSavesPanelRestoresAKeptSaveBehindAConfirmationAndUndoesIt) {
    Launch();
    Click("存档");
    EXPECT_FALSE(platform::VisibleUi().LabelsContaining("还没有备份").empty());
    Click("关闭");

    // Each call stores a save numbered by its coins and pushes the one before it into the backups.
    // After three calls, save 3 is current and the backups are 2 and 1, newest first.
    testsupport::StoreCoinSave(1);
    testsupport::StoreCoinSave(2);
    testsupport::StoreCoinSave(3);
    Click("存档");
    const std::string one = "备份  2026/3/1 12:01:00  总等级 1  战力 100";
    const std::string two = "备份  2026/3/1 12:02:00  总等级 2  战力 200";
    const std::string three = "备份  2026/3/1 12:03:00  总等级 3  战力 300";
    ASSERT_EQ(KeptSaveRows(), (std::vector<std::string>{two, one}));

    Click(one);
    ASSERT_EQ(OpenConfirmations().size(), 1u);
    EXPECT_TRUE(OpenConfirmations()[0].starts_with("恢复这份存档？\n" + one));
    Click("取消");
    // Cancelling keeps save 3 in place. The same row is then pressed again to confirm.
    EXPECT_EQ(testsupport::StoredCoin(), 3);
    Click(one);
    Click("确定");
    EXPECT_EQ(testsupport::StoredCoin(), 1);
    EXPECT_EQ(VisibleTips(), std::vector<std::string>{"存档已恢复"});
    // The replaced save 3 joins the top of the list and save 1 stays listed, so restoring loses
    // nothing and can be undone.
    EXPECT_EQ(KeptSaveRows(), (std::vector<std::string>{three, two, one}));

    // Undone from the next launch's panel.
    Relaunch();
    Click("存档");
    Click(three);
    Click("确定");
    EXPECT_EQ(testsupport::StoredCoin(), 3);
    // Save 1 was current until this second restore replaced it, so it moves from the bottom of the
    // list to the top.
    EXPECT_EQ(KeptSaveRows().front(), one);
}

TEST_F(StartSceneTest, SavesPutAsideAreListedWithTheirReasonAPageAtATime) {
    // Leaves save 6 current with older ones as backups. The broken text then overwrites save 6
    // itself, which is why no backup from 12:06 appears in the list.
    for (std::int64_t coin = 1; coin <= 6; ++coin) {
        testsupport::StoreCoinSave(coin);
    }
    const std::string broken = "1.0.3\nnot a save";
    platform::PlayerPrefs::SetString(JsonUse::saveKeyName, broken);
    // The read has to fail for the broken text to count as unreadable; it is then listed among the
    // saves put aside.
    EXPECT_ANY_THROW(JsonUse::PlayerRead());
    testsupport::StoreCoinSave(7);
    // Exports save 7. Save 8 is stored after it, so the import below replaces save 8 and puts it
    // aside.
    ASSERT_TRUE(JsonUse::Write());
    testsupport::StoreCoinSave(8);
    platform::Clock::Advance(1);
    ASSERT_TRUE(JsonUse::Read());
    // Kept for the last check, that pressing the unreadable row leaves the current save alone.
    const std::string imported = platform::PlayerPrefs::GetString(JsonUse::saveKeyName);

    Launch();
    Click("存档");
    const auto first = KeptSaveRows();
    // Seven rows in all: six fill the first page and the seventh, the unreadable save, goes to the
    // second.
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first[0], "备份  2026/3/1 12:07:00  总等级 7  战力 700");
    EXPECT_EQ(first[1], "备份  2026/3/1 12:05:00  总等级 5  战力 500")
        << "the save broken in place was put aside, not rotated with the backups";
    EXPECT_EQ(first[5],
              "导入前的存档  2026/3/1 12:08:00  总等级 8  战力 800  原因：被导入的存档替换");
    EXPECT_FALSE(platform::VisibleUi().LabelsContaining("1 / 2").empty());
    Click("下一页");
    const auto second = KeptSaveRows();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(second[0].starts_with("无法读取的存档  ")) << second[0];
    EXPECT_NE(second[0].find("原因：第2行"), std::string::npos) << second[0];
    EXPECT_TRUE(second[0].ends_with("不能恢复")) << second[0];
    EXPECT_FALSE(platform::VisibleUi().LabelsContaining("2 / 2").empty());

    // Pressed, it is only described, with where its file is: no restore is offered.
    Click(second[0]);
    // Also protects the indexing in the checks below.
    ASSERT_EQ(OpenErrors().size(), 1u);
    EXPECT_NE(OpenErrors()[0].find("这份存档无法读取，不能恢复"), std::string::npos);
    EXPECT_NE(OpenErrors()[0].find("数据文件夹里：\nunreadable-save-"), std::string::npos)
        << OpenErrors()[0];
    EXPECT_TRUE(platform::VisibleUi().LabelsContaining("恢复这份存档？").empty());
    EXPECT_EQ(platform::PlayerPrefs::GetString(JsonUse::saveKeyName), imported);
}

// A store lost or overwritten by another program, or a save broken in place, with backups
// behind it: the player is asked at the start whether to bring back the newest one.
TEST_F(StartSceneTest, AMissingOrUnreadableSaveOffersTheNewestBackupAtTheStart) {
    // Each case damages the current save in its own way, with the question expected for it and the
    // number of unreadable copies that should be kept.
    const struct {
        const char* what;
        std::function<void()> damage;
        const char* question;
        std::size_t unreadableCopies;
    } cases[] = {
        {"missing", [] { platform::PlayerPrefs::DeleteKey(JsonUse::saveKeyName); },
         "没有找到存档，但有可以恢复的备份。", 0},
        {"unreadable",
         [] { platform::PlayerPrefs::SetString(JsonUse::saveKeyName, "1.0.3\nbroken"); },
         "存档无法读取（它会另存起来），但有可以恢复的备份。", 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Save 3 is current and gets damaged, so the newest backup is save 2, stored at 12:02.
        // That is why the answer brings back 2 coins and not 3.
        for (std::int64_t coin = 1; coin <= 3; ++coin) {
            testsupport::StoreCoinSave(coin);
        }
        each.damage();
        Launch();
        ASSERT_EQ(OpenConfirmations().size(), 1u);
        EXPECT_EQ(OpenConfirmations()[0],
                  std::string(each.question) + "\n要恢复最新的备份吗？\n保存于 2026/3/1 12:02:00");
        Answer("ConfirmBtn");
        runner.RunFrames(1);
        EXPECT_EQ(testsupport::StoredCoin(), 2);
        EXPECT_EQ(VisibleTips(), std::vector<std::string>{"存档已恢复"});
        // A missing save leaves nothing to put aside, while an unreadable one is kept as a copy
        // even though a backup replaces it.
        EXPECT_EQ(testsupport::SavesAside(SaveAside::unreadable).size(), each.unreadableCopies);
        Relaunch();
        EXPECT_TRUE(OpenConfirmations().empty()) << "asked only while the save is not there";
        runner.Quit();
        // Removed once the run has ended, so that the next case starts without this one's backups
        // and copies, which would upset its counts.
        for (const auto& file : SaveFile::Named("")) {
            std::filesystem::remove(file);
        }
    }
}

TEST_F(StartSceneTest, DecliningTheNewestBackupStartsAsBeforeAndASaveAloneIsNotQuestioned) {
    testsupport::StoreCoinSave(1);
    Launch();
    EXPECT_TRUE(OpenConfirmations().empty()) << "a readable save with no backups";
    // Storing save 2 turns save 1 into a backup, so deleting the current save leaves exactly one
    // to offer.
    testsupport::StoreCoinSave(2);
    platform::PlayerPrefs::DeleteKey(JsonUse::saveKeyName);
    Relaunch();
    ASSERT_EQ(OpenConfirmations().size(), 1u);
    Answer("CancelBtn");
    runner.RunFrames(1);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(JsonUse::saveKeyName));
    // Declining neither restores the backup nor uses it up, so it is still there to be restored
    // later.
    EXPECT_EQ(SaveBackups::List().size(), 1u);
}

TEST_F(StartSceneTest, AnExportTheFolderRefusesShowsTheReasonAndTheFailure) {
    platform::PlayerPrefs::SetString(JsonUse::saveKeyName,
                                     JsonUse::EncodeSaveText(J_Data{}, Deployment::Get().saveKey));
    // A file where the export folder should be.
    std::filesystem::create_directories(exportFolder.parent_path());
    // The export cannot make a folder where a plain file has the same name. The parent folder is
    // created first, since opening this stream would not create it.
    std::ofstream(exportFolder) << "not a folder";
    Launch();
    PressButton(std::string(kScreen) + "SavesBtn");
    PressButton(std::string(kSavesWindow) + "ExportBtn");
    Answer("ConfirmBtn");

    // Unlike an export with nothing stored, which gives only a tip, a refusal by the file system
    // also opens an error panel.
    EXPECT_EQ(OpenErrors().size(), 1u);
    EXPECT_EQ(VisibleTips(), std::vector<std::string>{"存档导出失败"});
    // The file that stands in the way must be left as it was.
    EXPECT_EQ(ReadFile(exportFolder), "not a folder");
}

TEST_F(StartSceneTest, AnnouncementOpensAndClosesAndExitQuits) {
    Launch();
    PressButton(std::string(kScreen) + "GongGaoBtn");
    EXPECT_EQ(PositionOf("UI_Canvas/GongGaoPanel"), (platform::Vector2{0, 0}));
    EXPECT_TRUE(MusicManager::instance->buttonClick->isPlaying()) << "the start scene's own click";
    PressButton("UI_Canvas/GongGaoPanel/Window/Fill/CloseBtn");
    EXPECT_EQ(PositionOf("UI_Canvas/GongGaoPanel"), Settings::ui_init_pos);

    PressButton(std::string(kScreen) + "ExitBtn");
    // One frame lets the exit take effect. No confirmation is answered here, unlike with the exit
    // button in the game's own menu.
    runner.RunFrames(1);
    EXPECT_TRUE(runner.quit());
}

TEST_F(StartSceneTest, SettingsOpenFromTheStartSceneAndWhatIsSavedHoldsAtTheNextLaunch) {
    constexpr const char* kWindow = "UI_Canvas/SettingsPanel/Window/";
    const std::string on = std::string(kWindow) + "SoundSwitch/SwitchOn";
    const std::string off = std::string(kWindow) + "SoundSwitch/SwitchOff";
    Launch();
    PressButton(std::string(kScreen) + "SettingsBtn");
    EXPECT_EQ(PositionOf("UI_Canvas/SettingsPanel"), (platform::Vector2{0, 0}));
    EXPECT_EQ(ReadText(std::string(kWindow) + "Music/Value"), "100");
    PressButton(on);
    // The switch works at once, before anything is saved: the flag changes and the music stops.
    EXPECT_EQ(Settings::isSoundOn, 0);
    EXPECT_FALSE(MusicManager::instance->bgm->isPlaying());
    PressButton(std::string(kWindow) + "SaveBtn");
    EXPECT_EQ(VisibleTips(), std::vector<std::string>{"设置已保存"});
    PressButton(std::string(kWindow) + "CloseBtn");
    EXPECT_EQ(PositionOf("UI_Canvas/SettingsPanel"), Settings::ui_init_pos);

    Relaunch();
    PressButton(std::string(kScreen) + "SettingsBtn");
    // The values in memory were reset by the relaunch, so the switch can show off only because the
    // setting was stored.
    EXPECT_TRUE(Shown(off));
    EXPECT_FALSE(Shown(on));
}

}  // namespace
