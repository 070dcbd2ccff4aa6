#pragma once

#include <exception>
#include <memory>
#include <string>

#include "Managers/Manager.h"
#include "Static/Settings.h"
#include "UI/SaveBackupList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector.h"
#include "platform/render/Animator.h"
#include "platform/sdk/PlatformServices.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// The start scene: signs the player in, lets the minor-protection service decide whether this
// account may play now, and loads the game scene behind a progress bar.
class StartManager : public Manager<StartManager> {
public:
    platform::Ref<platform::GameObject> startButton;
    platform::Ref<platform::GameObject> loginButton;
    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::Slider> slider;
    platform::Ref<platform::Text> progressText;
    platform::Ref<platform::GameObject> loadPanel;
    platform::Ref<platform::GameObject> savesPanel;
    platform::Ref<platform::GameObject> gongGaoPanel;
    // The kept saves on the saves panel, read again whenever it opens.
    platform::Ref<SaveBackupList> backupList;
    platform::Vector2 defaultPostion = Settings::ui_init_pos;
    int currentProgress = 0;
    int targetProgress = 0;

    std::shared_ptr<platform::PlatformServices> services;
    // The scene the start button loads; the scene builder knows its index.
    int gameSceneIndex = -1;

    static constexpr const char* startTrigger = "start";
    // Below this the background load is still building; it stops there until the switch.
    static constexpr float heldProgress = 0.9f;
    static constexpr int progressStep = 20;

    void OnLoginClick();
    void OnDengChuClick();
    void OnStartClick();
    void OnSavesClick();
    void OnSavesCloseClick();
    void OnSavesImportClick();
    void OnSavesExportClick();
    void OnGongGaoOpenClick();
    void OnGongGaoCloseClick();
    void OnExitGameClick();

protected:
    void StartStep() override;

private:
    void AntiAddictionInit();
    void StartSignIn(platform::Routine signIn);
    platform::Routine AccountInit();
    platform::Routine AccountLogin();
    // Starts the minor-protection check of the account and waits for its verdict, at most the
    // services' time-out.
    platform::Routine CheckPlayTime(const std::string& unionid);
    void SignInFailed(const std::exception_ptr& failure, bool interactive);
    void OnMinorProtection(int code, const std::string& extra);
    // Back to the login button, telling the player why.
    void Refuse(const std::string& why);
    void Logout();
    void OfferNewestBackup();
    void RestoreNewestBackup();
    platform::Routine LoadingScene(int index);
    platform::Routine LoadProgress();

    void ShowLogin();
    void ShowStart();
    void TipShow(const std::string& text) const;
    void Confirm(const std::string& question, void (StartManager::*onConfirm)());
    void ConfirmedExport();
    void ConfirmedImport();

    platform::AccountService& account() const { return *services->account; }
    platform::MinorProtectionService& minorProtection() const { return *services->minorProtection; }
    double timeoutSeconds() const { return services->timeoutSeconds; }

    // Pressing start again while the game scene loads starts no second load.
    bool loading_ = false;
    // From the start of a sign-in to its verdict: a press of the login button meanwhile is
    // ignored, and a logout ends it.
    bool signingIn_ = false;
    platform::RoutineRunner::Id signIn_ = 0;
    bool verdictCame_ = false;
};
