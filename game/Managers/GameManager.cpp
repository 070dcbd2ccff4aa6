/*
 * Carries the save record from storage into the running scene and back. Awake claims the instance
 * and loads the database, Start reads the record and copies some of its values into statics, and
 * PlayerSave later writes through JsonUse. A failure that leaves the state incomplete records a
 * reason in a static, and from then on PlayerSave refuses to write. Messages for the player pass
 * through a coroutine, because the notification layer is not ready during start.
 */
#include "Managers/GameManager.h"

#include <exception>

#include "Json/JsonUse.h"
#include "Json/StoreProblem.h"
#include "Managers/ManagerInstance.h"
#include "Managers/RemindManager.h"
#include "Static/SceneTags.h"
#include "Static/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"

namespace {

const char* const kSaved = "游戏已保存";
const char* const kSaveFailed = "保存失败";
const char* const kSavingOff = "游戏数据没有完整载入，本次运行不再保存，以免覆盖原有存档：";

}  // namespace

void GameManager::Awake() {
    if (!BecomeInstance(instance, *this)) {
        return;
    }
    LoadDataBase();
    if (auto* camera = gameObject().scene().FindWithTag(platform::Camera::mainCameraTag)) {
        mainCamera = &camera->transform;
    }
    if (auto* canvasObject = gameObject().scene().FindWithTag(SceneTags::uiCanvas)) {
        ui_Canvas = canvasObject->GetComponent<platform::Canvas>();
    }
}

void GameManager::LoadDataBase() {
    try {
        const auto text = platform::Resources::LoadText(Settings::dataBaseID_Path);
        dataBaseID =
            std::make_shared<DataBaseID>(DataBaseID::FromText(text, Settings::dataBaseID_Path));
    } catch (const std::exception& error) {
        // The game goes on with no content so that the player can read what went wrong.
        dataBaseID = std::make_shared<DataBaseID>();
        // Nothing is shown yet; Start finds the recorded reason and reports it after reading the
        // save.
        BlockSaving(std::string("游戏数据库无法读取：") + error.what());
    }
}

void GameManager::Start() {
    ReadSave();
    lastSaveTime = globalData.lastSaveTime;
    adCount = globalData.adCount;
    guideStep = globalData.guideStep;
    equipEnhance = globalData.equipEnhance;
    if (savingBlocked()) {
        ShowError(kSavingOff + blockedReason_);
    }
}

void GameManager::ReadSave() {
    try {
        std::string notice;
        auto record = JsonUse::PlayerRead(&notice);
        // An empty result starts a new record. A notice can come with a usable record, so it is
        // shown without blocking saves.
        globalData = record ? std::move(*record) : J_Data{};
        if (!notice.empty()) {
            ShowError(notice);
        }
    } catch (const SaveUnreadable& error) {
        // The unreadable text has been kept aside; the player starts over and is told why.
        globalData = J_Data{};
        // This handler must stand before the general one: SaveUnreadable is itself a
        // std::exception and would otherwise switch saving off.
        ShowError(error.what());
    } catch (const std::exception& error) {
        // A save that could not be put aside must not be overwritten by the next one.
        globalData = J_Data{};
        BlockSaving(std::string("存档没有读入，也无法另存：") + error.what());
    }
}

bool GameManager::PlayerSave() {
    // A call that arrives while a save is running returns false and writes nothing. The flag goes
    // back to true after the try block, on success and on a caught failure alike; left false, it
    // would turn away later saves.
    if (!saveEnd) {
        return false;
    }
    saveEnd = false;
    bool saved = false;
    try {
        if (savingBlocked()) {
            // Throwing sends the blocked case through the same handler as a failed write, so the
            // player gets the failure tip and the reason.
            throw std::runtime_error(kSavingOff + blockedReason_);
        }
        JsonUse::PlayerSave();
        saved = true;
        if (auto remind = RemindManager::instance) {
            remind->TipShow(kSaved, false, true);
        }
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Saving failed: ") + error.what());
        // The cast gives null for errors that did not come from the preference store; those have
        // no problem kind to put into words and show their own message.
        const auto* refused = dynamic_cast<const platform::PrefsError*>(&error);
        if (auto remind = RemindManager::instance) {
            remind->TipShow(kSaveFailed, false, true);
            remind->ErrorWarning(refused ? StoreProblemText(*refused) : error.what());
        }
    }
    saveEnd = true;
    return saved;
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused && gameStart) {
        PlayerSave();
    }
}

void GameManager::OnApplicationQuit() {
    if (gameStart) {
        PlayerSave();
    }
}

// A std::exception from the step ends here and does not reach the caller.
void GameManager::GuardStart(std::string_view manager, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        const std::string reason = std::string(manager) + ": " + error.what();
        platform::Log::Error("Start step failed in " + reason);
        BlockSaving(reason);
        ShowError(kSavingOff + reason);
    }
}

void GameManager::BlockSaving(const std::string& reason) {
    // The first reason is kept: if the database fails and a manager then fails too, the database
    // is still the one named.
    if (blockedReason_.empty()) {
        blockedReason_ = reason;
    }
}

void GameManager::ShowError(const std::string& message) {
    if (auto manager = instance) {
        manager->StartCoroutine(manager->ShowWhenRemindManagerRuns(message));
    }
}

// The message is taken by value because the coroutine resumes in a later frame, when the caller's
// string may be gone.
platform::Routine GameManager::ShowWhenRemindManagerRuns(std::string message) {
    // Start steps run before the notification layer has found its containers.
    co_await platform::NextFrame{};
    if (auto remind = RemindManager::instance) {
        remind->ErrorWarning(message);
    }
}

void GameManager::ResetProcessValues() {
    saveEnd = true;
    gameStart = false;
    lastSaveTime.clear();
    adCount = 0;
    guideStep = 0;
    equipEnhance = std::make_shared<J_Data::EquipEnhance>();
    instance = nullptr;
    blockedReason_.clear();
    JsonUse::isNewVersion = true;
}
