/*
 * Runs the real game scene without a display for tests and reads back what a player would see.
 * SetUp resets process-wide state and registers the scenes, StartGame loads the game scene and
 * runs a frame, and the remaining helpers press buttons, collect panel texts or swap the database.
 * The asset folder, game values and services outlive a single test, so TearDown puts them back.
 * The panel helpers look objects up by path and need StartGame to have run.
 */
#include "game/GameSceneFixture.h"

#include <fstream>

#include "Json/JsonUse.h"
#include "Managers/GameManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/OfflineScreen.h"
#include "Scenes/SceneSetup.h"
#include "Services/GameServices.h"
#include "Static/Deployment.h"
#include "Static/SceneTags.h"
#include "UI/ErrorPanel.h"
#include "UI/Tip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"

namespace testsupport {

void GameSceneFixture::SetUp() {
    SceneTest::SetUp();
    // Remembered before a test can call UseDataBase, which reads from this folder and redirects
    // the assets elsewhere.
    shippedAssets_ = platform::Resources::AssetFolder();
    GameManager::ResetProcessValues();
    GameServices::Reset();
    SceneSetup::RegisterAll();
}

void GameSceneFixture::TearDown() {
    SceneTest::TearDown();
    // The asset folder is process-wide; without this the next test would play with this one's
    // database.
    platform::Resources::SetAssetFolder(shippedAssets_);
    GameManager::ResetProcessValues();
    GameServices::Reset();
}

void GameSceneFixture::StartGame() {
    runner = platform::HeadlessRunner{runner.step()};  // a quit ends the old runner's life
    platform::SceneManager::LoadScene(GameScene::index);
    runner.RunFrames(1);
}

std::vector<std::string> GameSceneFixture::VisibleTips() const {
    std::vector<std::string> texts;
    auto* panel = scene().Find("UI_Canvas/RemindPanel/TipPanel");
    for (Tip* tip : panel->GetComponentsInChildren<Tip>()) {
        texts.push_back(tip->content->text);
    }
    return texts;
}

std::vector<std::string> GameSceneFixture::OpenErrors() const {
    std::vector<std::string> texts;
    auto* panel = scene().Find("UI_Canvas/RemindPanel/ErrorPanel");
    // Panels that are present but closed are skipped, so the result holds just the messages still
    // waiting for an answer.
    for (ErrorPanel* error : panel->GetComponentsInChildren<ErrorPanel>()) {
        if (error->IsOpen()) {
            texts.push_back(error->content->text);
        }
    }
    return texts;
}

std::vector<std::string> GameSceneFixture::OpenConfirmations() const {
    std::vector<std::string> texts;
    auto* panel = scene().Find("UI_Canvas/RemindPanel/DeterminePanel");
    // Confirmations are ErrorPanel components as well; the parent they sit under is what tells
    // them from errors.
    for (ErrorPanel* confirmation : panel->GetComponentsInChildren<ErrorPanel>()) {
        if (confirmation->IsOpen()) {
            texts.push_back(confirmation->content->text);
        }
    }
    return texts;
}

std::vector<std::string> GameSceneFixture::VisibleGains() const {
    std::vector<std::string> texts;
    auto* panel = scene().Find("UI_Canvas/RemindPanel/GetItemPanel");
    for (Tip* tip : panel->GetComponentsInChildren<Tip>()) {
        texts.push_back(tip->content->text);
    }
    return texts;
}

platform::Json GameSceneFixture::ShippedDataBase() {
    return platform::Json::parse(platform::Resources::LoadText("DataBase/DataBaseID"));
}

void GameSceneFixture::UseDataBase(const platform::Json& content) {
    const auto folder = dataFolder.parent_path() / "content";
    std::filesystem::create_directories(folder / "DataBase");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // assets are switched to its folder.
    std::ofstream(folder / "DataBase" / "DataBaseID.json") << content.dump();
    // The art and sounds stay the shipped ones (copied on Windows, whose C++ library makes no
    // links).
    for (const auto& entry : std::filesystem::directory_iterator(shippedAssets_)) {
        const auto link = folder / entry.path().filename();
        // The database folder written above must not be replaced by the shipped one, and links
        // left by an earlier call in the same test are kept.
        if (entry.path().filename() != "DataBase" && !std::filesystem::exists(link)) {
#ifdef _WIN32
            std::filesystem::copy(entry.path(), link, std::filesystem::copy_options::recursive);
#else
            std::filesystem::create_directory_symlink(entry.path(), link);
#endif
        }
    }
    platform::Resources::SetAssetFolder(folder);
}

void GameSceneFixture::Press(const std::string& path) {
    platform::PressButton(path);
    runner.RunFrames(1);
}

void GameSceneFixture::TakeOfflineReward() {
    // Unlike Press, this runs no frame, so the caller decides when the game reacts.
    platform::PressButton(std::string(SceneTags::uiCanvas) + "/" + OfflineScreen::kPanel + "/" +
                          OfflineScreen::kWindow + "/" + OfflineScreen::kGetButton);
}

void GameSceneFixture::RestartGame() {
    // Quitting comes first, while the running game's values are still there to be saved; the reset
    // then makes the new start load them from storage.
    runner.Quit();
    GameManager::ResetProcessValues();
    StartGame();
}

J_Data GameSceneFixture::StoredRecord() {
    const std::string text = platform::PlayerPrefs::GetString(JsonUse::saveKeyName);
    // A missing or undecodable save gives a default record, not a failure, so compare a field that
    // the test has changed from its default.
    return JsonUse::DecodeSaveText(text, Deployment::Get().saveKey).value_or(J_Data{});
}

}  // namespace testsupport
