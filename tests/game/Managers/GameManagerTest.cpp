/*
 * Runs the whole game scene to check when GameManager saves, what it loads and how it reports
 * failures. A test usually prepares the store or the assets, calls StartGame, drives the game
 * through the runner or its buttons, and then looks at the stored text, the tips and the error
 * panels. Much of the state is static and outlives a scene, so a test that restarts the game calls
 * ResetProcessValues before the second StartGame.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

#include "Bag/BagManager.h"
#include "Companion/CompanionManager.h"
#include "Harness/LateGameRecord.h"
#include "Json/JsonUse.h"
#include "Managers/GameManager.h"
#include "Shop/ShopManager.h"
#include "Skill/SkillPanel.h"
#include "Static/Deployment.h"
#include "game/GameSceneFixture.h"
#include "platform/core/Clock.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/system/Utf8Path.h"
#include "platform/ui/UiDriver.h"
#include "support/SavesAside.h"

namespace {

using platform::PlayerPrefs;

class GameManagerTest : public testsupport::GameSceneFixture {
protected:
    std::string StoredSave() const { return PlayerPrefs::GetString(JsonUse::saveKeyName); }
    // Dereferences the decoded result unchecked, so call it only after a save with a record has
    // been stored.
    J_Data ReadBack() const {
        return *JsonUse::DecodeSaveText(StoredSave(), Deployment::Get().saveKey);
    }
};

TEST_F(GameManagerTest, AFirstStartGivesAFreshRecordAndOpensTheGame) {
    StartGame();
    auto& game = *GameManager::instance;
    EXPECT_EQ(game.globalData.adCount, 6);
    EXPECT_EQ(GameManager::adCount, 6);
    EXPECT_TRUE(game.globalData.itemSave_List.empty());
    EXPECT_FALSE(game.dataBaseID->ItemDB.empty()) << "the shipped database is loaded";
    EXPECT_TRUE(GameManager::gameStart)
        << "with no idle stage the offline panel opens the game at once";
    EXPECT_NE(game.mainCamera, nullptr);
    EXPECT_NE(game.ui_Canvas, nullptr);

    // The slot levels are one array, shared by the record and the manager.
    (*GameManager::equipEnhance)[2] = 7;
    EXPECT_EQ((*game.globalData.equipEnhance)[2], 7);
}

TEST_F(GameManagerTest, PausingSavesOnlyOnceTheGameHasStarted) {
    StartGame();
    // Forces the state before the game has opened. A save at this point could store values that
    // have not been taken over from the record yet.
    GameManager::gameStart = false;
    runner.Pause();
    EXPECT_FALSE(PlayerPrefs::HasKey(JsonUse::saveKeyName));

    GameManager::gameStart = true;
    runner.Resume();
    EXPECT_FALSE(PlayerPrefs::HasKey(JsonUse::saveKeyName)) << "resuming does not save";
    runner.Pause();
    runner.Resume();
    runner.RunFrames(1);
    ASSERT_TRUE(PlayerPrefs::HasKey(JsonUse::saveKeyName));
    // Exactly one tip is expected, so a second save, for example on resuming, would fail here as
    // well.
    EXPECT_EQ(VisibleTips(), (std::vector<std::string>{"游戏已保存"}));
    // Holds only while the clock still reads what it read at the save.
    EXPECT_EQ(ReadBack().lastSaveTime, platform::Clock::Format(platform::Clock::Now()));
}

TEST_F(GameManagerTest, QuittingSavesAndARestartReadsTheSaveBack) {
    StartGame();
    GameManager::adCount = 3;
    (*GameManager::equipEnhance)[0] = 4;
    runner.Quit();
    ASSERT_TRUE(PlayerPrefs::HasKey(JsonUse::saveKeyName));

    // Stands in for a new process. Without it the statics could still hold 3 and 4, and the checks
    // below might pass without the save being read.
    GameManager::ResetProcessValues();
    StartGame();
    EXPECT_EQ(GameManager::adCount, 3);
    EXPECT_EQ((*GameManager::equipEnhance)[0], 4);
    EXPECT_FALSE(GameManager::lastSaveTime.empty());
    EXPECT_TRUE(JsonUse::isNewVersion);
}

TEST_F(GameManagerTest, AnUnreadableSaveIsKeptAsideAndThePlayerIsTold) {
    // The version line is fine and only the line after it is damaged, so the failure comes from
    // decoding the content.
    PlayerPrefs::SetString(JsonUse::saveKeyName, "1.0.3\nnot base64 at all!");
    StartGame();
    runner.RunFrames(2);

    EXPECT_EQ(GameManager::instance->globalData.adCount, 6) << "a fresh record";
    // The text is kept byte for byte, and only once, although the game carries on with a fresh
    // record.
    EXPECT_EQ(testsupport::SavesAside(SaveAside::unreadable),
              std::vector<std::string>{"1.0.3\nnot base64 at all!"});
    EXPECT_EQ(OpenErrors().size(), 1u);
}

TEST_F(GameManagerTest, ABrokenDatabaseStopsSavingSoTheGoodSaveSurvives) {
    StartGame();
    runner.Quit();
    // Taken after a normal quit, this is the text that must still be stored after each failed
    // start below.
    const std::string goodSave = StoredSave();

    constexpr std::size_t levels = 1'000'000;
    // The first text is cut off and does not parse. The second is complete JSON, but its Name is a
    // million nested arrays where a string belongs.
    const std::string texts[] = {
        "{\"ItemDB\": [",
        // A wrongly typed field so deep that printing it in the message would recurse away.
        "{\"ItemDB\": [{\"ID\": 1, \"Name\": " + std::string(levels, '[') +
            std::string(levels, ']') + "}]}",
    };
    const auto broken = dataFolder / "broken-assets";
    std::filesystem::create_directories(broken / "DataBase");
    const auto shipped = platform::Resources::AssetFolder();
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 30));
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before StartGame reads it.
        std::ofstream(broken / "DataBase" / "DataBaseID.json") << text;
        platform::Resources::SetAssetFolder(broken);
        GameManager::ResetProcessValues();
        StartGame();
        runner.RunFrames(2);
        // Restored before the first ASSERT, which leaves the test at once when it fails and would
        // otherwise leave the broken folder set for later tests.
        platform::Resources::SetAssetFolder(shipped);

        ASSERT_EQ(OpenErrors().size(), 1u);
        EXPECT_NE(OpenErrors()[0].find("游戏数据库无法读取"), std::string::npos) << OpenErrors()[0];
        GameManager::instance->PlayerSave();
        EXPECT_EQ(VisibleTips(), (std::vector<std::string>{"保存失败"}));
        EXPECT_EQ(StoredSave(), goodSave);
        EXPECT_TRUE(GameManager::saveEnd) << "a failed save lets the next one run";
        // Quitting normally saves too, so the comparison in the second round also shows that this
        // quit left the good save alone.
        runner.Quit();
    }
}

TEST_F(GameManagerTest, ShopSavesAreReadButNotWrittenBack) {
    J_Data record;
    // Stored directly, because playing cannot produce such an entry: the manager keeps what it
    // read in shopSave_List, but a save writes the list empty.
    record.shopSave_List.push_back(std::make_shared<ShopSave>(ShopSave{1, 2}));
    JsonUse::StoreRecord(record);
    StartGame();
    EXPECT_EQ(ShopManager::instance->shopSave_List.size(), 1u);
    EXPECT_TRUE(ShopManager::instance->GetShopList().empty());

    GameManager::instance->PlayerSave();
    EXPECT_TRUE(ReadBack().shopSave_List.empty());
}

// The record the save benchmarks measure is one play could leave: it loads without a complaint.
TEST_F(GameManagerTest, TheBenchmarksLateGameRecordLoadsAsARealSave) {
    const DataBaseID content =
        DataBaseID::LoadFile(platform::Resources::AssetFolder() / "DataBase" / "DataBaseID.json");
    JsonUse::StoreRecord(LateGameRecord(content));
    StartGame();
    // The message is evaluated only when the check fails, and then the list has a front element.
    EXPECT_TRUE(OpenErrors().empty()) << OpenErrors().front();
    const auto& items = BagManager::instance->item_List;
    EXPECT_EQ(items.size(), 200u);
    // The counts show that the record was taken over in full: 200 items of which 6 are worn, and 3
    // occupied companion slots. companionArr holds null for a free slot, so its size would say
    // nothing.
    EXPECT_EQ(std::count_if(items.begin(), items.end(),
                            [](const auto& item) { return item->itemSave->isEquiped; }),
              6);
    EXPECT_EQ(std::count_if(CompanionManager::instance->companionArr.begin(),
                            CompanionManager::instance->companionArr.end(),
                            [](const auto& companion) { return companion != nullptr; }),
              3);
    GameManager::instance->PlayerSave();
    EXPECT_EQ(VisibleTips().back(), "游戏已保存");
    EXPECT_EQ(ReadBack().itemSave_List.size(), 200u);
}

// Another program holding the store's lock for longer than its busy timeout: the settings a
// press writes are kept, the player is told what happened, and the next save takes them along.
TEST_F(GameManagerTest, ALockedStoreDuringPlayIsToldAndItsWritesGoInWithTheNextSave) {
    StartGame();
    sqlite3* other = nullptr;
    ASSERT_EQ(
        sqlite3_open(platform::Utf8FromPath(dataFolder / PlayerPrefs::kFileName).c_str(), &other),
        SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing anything. Other
    // connections may still read, but their writes are refused until the ROLLBACK.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    // The frame after each press lets the game react before the next check or press.
    const auto press = [this](const std::string& path) {
        platform::PressButton(path);
        runner.RunFrames(1);
    };
    const std::string closeError = "UI_Canvas/RemindPanel/ErrorPanel/ErrorPanel/Window/CloseBtn";
    press("UI_Canvas/ButtonPanel/MiddleButtons/SkillBtn");
    ASSERT_EQ(OpenErrors().size(), 1u) << "the first refused write is told";
    EXPECT_NE(OpenErrors()[0].find("存档文件正被另一个程序占用"), std::string::npos)
        << OpenErrors()[0];
    EXPECT_NE(OpenErrors()[0].find("下次保存时会再写一次"), std::string::npos);
    // The panel is closed before going on, so the single error expected after the failed save is a
    // new one.
    press(closeError);
    press("UI_Canvas/RemindPanel/DeterminePanel/DeterminePanel/Window/ConfirmBtn");
    press("UI_Canvas/ButtonPanel/SaveBtn");
    EXPECT_EQ(VisibleTips().back(), "保存失败");
    ASSERT_EQ(OpenErrors().size(), 1u);
    EXPECT_NE(OpenErrors()[0].find("locked by another program"), std::string::npos);
    press(closeError);
    runner.RunFrames(5);  // the game goes on

    // The lock has to be gone before the next press, which repeats the save and should now
    // succeed.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    press("UI_Canvas/ButtonPanel/SaveBtn");
    EXPECT_EQ(VisibleTips().back(), "游戏已保存");
    // Opens the store again, so that the checks look at what reached the file and not at values
    // still held in memory.
    PlayerPrefs::Open(dataFolder);
    EXPECT_TRUE(PlayerPrefs::HasKey(JsonUse::saveKeyName));
    EXPECT_EQ(PlayerPrefs::GetInt(SkillPanel::hintKey), 1) << "the refused write went in too";
}

}  // namespace
