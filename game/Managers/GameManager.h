#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "DataBase/DataBaseID.h"
#include "Json/J_Data.h"
#include "platform/core/GameObject.h"

namespace platform {
class Canvas;
}

// The game scene's lifecycle object: loads the database, reads the save at start and hands it
// to the managers, and saves on request, on pause and on quit.
class GameManager : public platform::Behaviour {
public:
    // Shared with the managers that read it at start, so that none holds a dangling reference
    // to a database this object replaced or took with it.
    std::shared_ptr<const DataBaseID> dataBaseID = std::make_shared<DataBaseID>();
    platform::Ref<platform::Transform> mainCamera;
    platform::Ref<platform::Canvas> ui_Canvas;
    J_Data globalData;

    static inline bool saveEnd = true;
    static inline bool gameStart = false;
    static inline std::string lastSaveTime;
    static inline int adCount = 0;
    static inline int guideStep = 0;
    static inline std::shared_ptr<J_Data::EquipEnhance> equipEnhance =
        std::make_shared<J_Data::EquipEnhance>();
    static inline platform::Ref<GameManager> instance;

    J_Data& GetGlobalData() { return globalData; }
    const DataBaseID& GetDataBaseID() const { return *dataBaseID; }

    // Saves now, unless a save is running already or saving is off for this run; true when the
    // save was written.
    bool PlayerSave();

    // Runs a manager's start step. If it fails the error is shown and saving is switched off
    // for the run, so a half-built state never overwrites a good save.
    static void GuardStart(std::string_view manager, const std::function<void()>& step);
    static bool savingBlocked() { return !blockedReason_.empty(); }

    // Back to the values a new process starts with (tests restart the game in one process).
    static void ResetProcessValues();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void LoadDataBase();
    void ReadSave();
    static void BlockSaving(const std::string& reason);
    static void ShowError(const std::string& message);
    platform::Routine ShowWhenRemindManagerRuns(std::string message);

    static inline std::string blockedReason_;
};
