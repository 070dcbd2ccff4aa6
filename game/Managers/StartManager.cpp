/*
 * Runs the start screen: it signs the player in, checks the play time and loads the game scene.
 * StartStep tries a silent sign-in; on failure the login button starts an interactive one, and
 * both end in CheckPlayTime. The verdict arrives through the callback registered in
 * AntiAddictionInit, which shows either the start button or the login button with a reason, while
 * the routine only waits for it. signingIn_ keeps sign-ins from overlapping, and loading_ does the
 * same for scene loads. Backup, import, export and logout actions pass through Confirm before they
 * change anything.
 */
#include "Managers/StartManager.h"

#include <exception>

#include "Json/JsonUse.h"
#include "Json/SaveBackups.h"
#include "Managers/RemindManager.h"
#include "Managers/SignInMessages.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/sdk/PlatformException.h"
#include "platform/sdk/ServiceResult.h"

namespace {

// Panels are shown by moving them to this anchored position and put away by moving them back to
// defaultPostion; they are not deactivated.
constexpr platform::Vector2 kShown{0, 0};
constexpr float kLoadPanelDelay = 0.1f;

void MoveTo(const platform::Ref<platform::GameObject>& panel, platform::Vector2 position) {
    if (panel) {
        panel->rectTransform()->anchoredPosition = position;
    }
}

void SetShown(const platform::Ref<platform::GameObject>& button, bool shown) {
    if (button) {
        button->SetActive(shown);
    }
}

}  // namespace

void StartManager::StartStep() {
    // Back here from the game scene (its play time ran out), the run starts as a new launch.
    GameManager::ResetProcessValues();
    // Neither button shows until the sign-in has an outcome, so the player cannot start unchecked
    // or log in a second time meanwhile.
    SetShown(startButton, false);
    SetShown(loginButton, false);
    account().Init(Settings::gameID());
    // Registers the verdict callback before AccountInit can reach StartCheck, whose answer would
    // otherwise find no listener.
    AntiAddictionInit();
    StartSignIn(AccountInit());
    OfferNewestBackup();
}

// A save that is missing or cannot be read, with a backup behind it: the player may bring that
// back before playing. Declined, the game starts new and the unreadable save is put aside.
void StartManager::OfferNewestBackup() {
    const auto stored = JsonUse::CheckStoredSave();
    if (stored == JsonUse::StoredSave::readable) {
        return;
    }
    // With nothing to restore there is no question to ask, and the start screen goes on as usual.
    const auto newest = SaveBackups::NewestRestorable();
    if (!newest) {
        return;
    }
    const std::string problem = stored == JsonUse::StoredSave::missing
                                    ? "没有找到存档，"
                                    : "存档无法读取（它会另存起来），";
    Confirm(problem + "但有可以恢复的备份。\n要恢复最新的备份吗？\n保存于 " +
                (newest->about.savedAt.empty() ? std::string("未知") : newest->about.savedAt),
            &StartManager::RestoreNewestBackup);
}

// Looks the newest backup up again, as the answer may come long after the question. If none is
// left by then, nothing happens and no tip appears.
void StartManager::RestoreNewestBackup() {
    try {
        if (const auto newest = SaveBackups::NewestRestorable()) {
            SaveBackups::Restore(*newest);
            TipShow("存档已恢复");
        }
    } catch (const std::exception& error) {
        TipShow("存档恢复失败");
        if (auto remind = RemindManager::instance) {
            remind->ErrorWarning(error.what());
        }
    }
}

void StartManager::StartSignIn(platform::Routine signIn) {
    // Set before the routine starts: the routine clears the flag at its end, and setting it
    // afterwards could leave it on for good if the routine finished at once.
    signingIn_ = true;
    signIn_ = StartCoroutine(std::move(signIn));
}

void StartManager::AntiAddictionInit() {
    minorProtection().Init({Settings::gameID(), true, false});
    // The service outlives this scene; its answer after the scene is gone changes nothing.
    platform::Ref<StartManager> self = this;
    minorProtection().RegisterCallback([self](int code, const std::string& extra) {
        if (self) {
            self->OnMinorProtection(code, extra);
        }
    });
}

// The silent sign-in: no login is asked for, only the token of an earlier one. Token, profile and
// verdict each have their own time limit, so with 10 seconds the whole may take up to 30.
platform::Routine StartManager::AccountInit() {
    try {
        const auto token = account().GetCurrentAccessToken();
        co_await token.WaitAtMost(timeoutSeconds());
        // The token's value is not needed; the call lets a failure surface before the profile is
        // requested.
        token.Get();
        const auto profile = account().FetchProfile();
        co_await profile.WaitAtMost(timeoutSeconds());
        platform::Log::Debug("自动登录成功");
        co_await CheckPlayTime(profile.Get().unionid);
    } catch (...) {
        SignInFailed(std::current_exception(), false);
    }
    // Reached after success and after a handled failure alike; Logout, which stops the routine
    // midway, has to clear the flag itself.
    signingIn_ = false;
}

void StartManager::OnLoginClick() {
    if (!signingIn_) {
        StartSignIn(AccountLogin());
    }
}

// The same path as AccountInit, but starting with a login the player asked for, so SignInFailed
// also reports a cancelled login.
platform::Routine StartManager::AccountLogin() {
    try {
        const auto token = account().Login();
        co_await token.WaitAtMost(timeoutSeconds());
        token.Get();
        platform::Log::Debug("登录成功");
        const auto profile = account().FetchProfile();
        co_await profile.WaitAtMost(timeoutSeconds());
        platform::Log::Debug("获取用户信息成功");
        co_await CheckPlayTime(profile.Get().unionid);
    } catch (...) {
        SignInFailed(std::current_exception(), true);
    }
    signingIn_ = false;
}

// `unionid` is a reference that has to outlive the waiting. Awaiting this routine directly, as
// both callers do, keeps the profile alive until it ends.
platform::Routine StartManager::CheckPlayTime(const std::string& unionid) {
    // Cleared before StartCheck, because a verdict that came during that call would otherwise be
    // wiped and the wait would run into its deadline.
    verdictCame_ = false;
    minorProtection().StartCheck(unionid);
    const double deadline = platform::Time::realtimeSinceStartup + timeoutSeconds();
    co_await platform::WaitUntil([this, deadline] {
        return verdictCame_ || platform::Time::realtimeSinceStartup >= deadline;
    });
    // When the verdict did come, OnMinorProtection has already set the buttons and nothing is left
    // to do.
    if (!verdictCame_) {
        // A verdict after the player was told there is none must not let in.
        minorProtection().Exit();
        platform::Log::Debug("防沉迷验证超时");
        Refuse(SignInMessages::CheckNoAnswer());
    }
}

// Rethrows the stored exception to sort it by type; the std::exception branch takes what the two
// before it do not. `interactive` tells a login the player asked for from the silent attempt.
void StartManager::SignInFailed(const std::exception_ptr& failure, bool interactive) {
    try {
        std::rethrow_exception(failure);
    } catch (const platform::ServiceTimeout& error) {
        platform::Log::Debug(std::string(interactive ? "登录失败\n" : "当前未登录\n") +
                             error.what());
        Refuse(SignInMessages::AccountNoAnswer());
    } catch (const platform::PlatformException& error) {
        if (!interactive) {
            platform::Log::Debug(std::string("当前未登录\n") + error.what());
            if (error.code == platform::AccountService::kNotSignedIn) {
                ShowLogin();  // nobody signed in yet: the login button says it all
            } else {
                Refuse(SignInMessages::SilentSignInFailed(error.code));
            }
            return;
        }
        platform::Log::Debug("encounter exception:" + std::to_string(error.code) +
                             " message:" + error.message);
        if (error.code == platform::AccountService::kLoginCancelled) {
            platform::Log::Debug("登录取消");
            Refuse(SignInMessages::LoginCancelled());
        } else {
            Refuse(SignInMessages::LoginFailed(error.code));
        }
    } catch (const std::exception& error) {
        platform::Log::Debug(std::string(interactive ? "登录失败\n" : "当前未登录\n") +
                             error.what());
        Refuse(SignInMessages::LoginBroken());
    }
}

// Called by the service, not by the waiting routine. Setting verdictCame_ ends the wait in
// CheckPlayTime, while the outcome itself is handled here.
void StartManager::OnMinorProtection(int code, const std::string& extra) {
    verdictCame_ = true;
    platform::Log::Debug("code: " + std::to_string(code) + " error Message: " + extra);
    const int ageRange = minorProtection().AgeRange();
    const int seconds = minorProtection().RemainingTime();
    const int minutes = minorProtection().RemainingTimeInMinutes();
    platform::Log::Debug("年龄" + std::to_string(ageRange) + "剩余游玩时间" +
                         std::to_string(minutes) + "分" + std::to_string(seconds) + "秒");
    if (code != platform::MinorProtectionService::kSignedIn) {
        Refuse(SignInMessages::Refusal(code, extra));
        return;
    }
    TipShow("登录成功");
    // Either value above 0 is enough: 0 minutes and 40 seconds still lets the player in, 0 and 0
    // does not.
    if (minutes > 0 || seconds > 0) {
        ShowStart();
    } else {
        Refuse(SignInMessages::NoPlayTimeLeft());
    }
}

void StartManager::OnDengChuClick() {
    Confirm("是否确认登出当前账号？", &StartManager::Logout);
}

void StartManager::Logout() {
    // The running sign-in is stopped first, or it could go on to start a play-time check for the
    // account being logged out.
    if (signingIn_) {
        StopCoroutine(signIn_);
        signingIn_ = false;
    }
    SetShown(startButton, false);
    // Two separate try blocks, so that a failing account logout does not keep the minor-protection
    // session from being closed. The login button returns in either case.
    try {
        account().Logout();
    } catch (const std::exception& error) {
        platform::Log::Debug(std::string("登出账号失败\n") + error.what());
    }
    try {
        minorProtection().Exit();
    } catch (const std::exception& error) {
        platform::Log::Debug(std::string("退出防沉迷失败\n") + error.what());
    }
    SetShown(loginButton, true);
    TipShow("账号已登出");
}

void StartManager::OnStartClick() {
    // A second press is ignored, since two LoadingScene routines would both advance
    // currentProgress and load the scene twice.
    if (loading_) {
        return;
    }
    loading_ = true;
    if (anim) {
        anim->SetTrigger(startTrigger);
    }
    currentProgress = 0;
    targetProgress = 0;
    StartCoroutine(LoadingScene(gameSceneIndex));
}

platform::Routine StartManager::LoadingScene(int index) {
    const auto operation = platform::SceneManager::LoadSceneAsync(index);
    // Keeps the loaded scene from taking over before the bar is full; it is released only after
    // the last LoadProgress.
    operation->allowSceneActivation = false;
    co_await platform::WaitForSeconds{kLoadPanelDelay};
    MoveTo(loadPanel, kShown);
    while (operation->progress < heldProgress) {
        // Cut to a whole percent: a progress of 0.456 gives a target of 45.
        targetProgress = static_cast<int>(operation->progress * 100);
        co_await LoadProgress();
        co_await platform::NextFrame{};
    }
    targetProgress = 100;
    co_await LoadProgress();
    operation->allowSceneActivation = true;
}

// Moves the bar one progressStep per frame, so a scene that loads at once still takes 100 frames
// with a step of 1. The step must be above 0, or the loop would not end, and should divide 100 for
// the bar to stop on exactly 100%.
platform::Routine StartManager::LoadProgress() {
    while (currentProgress < targetProgress) {
        currentProgress += progressStep;
        if (slider) {
            slider->SetValue(static_cast<float>(currentProgress) / 100);
        }
        if (progressText) {
            progressText->text = std::to_string(currentProgress) + "%";
        }
        co_await platform::EndOfFrame{};
    }
}

void StartManager::OnSavesClick() {
    // Refreshed before the panel moves in, so the list reflects the backups present now.
    if (backupList) {
        backupList->Refresh();
    }
    MoveTo(savesPanel, kShown);
}

void StartManager::OnSavesCloseClick() {
    MoveTo(savesPanel, defaultPostion);
}

void StartManager::OnSavesExportClick() {
    Confirm("若导出文件夹下存在存档，导出存档将会覆盖该存档，是否确定将存档导出？",
            &StartManager::ConfirmedExport);
}

void StartManager::ConfirmedExport() {
    TipShow(JsonUse::Write() ? "存档导出成功" : "存档导出失败");
}

void StartManager::OnSavesImportClick() {
    Confirm("导入存档将会覆盖当前存档，是否确定将存档导入？", &StartManager::ConfirmedImport);
}

void StartManager::ConfirmedImport() {
    TipShow(JsonUse::Read() ? "存档导入成功" : "存档导入失败");
    // The list is rebuilt whether or not the import succeeded.
    if (backupList) {
        backupList->Refresh();
    }
}

void StartManager::OnGongGaoOpenClick() {
    MoveTo(gongGaoPanel, kShown);
}

void StartManager::OnGongGaoCloseClick() {
    MoveTo(gongGaoPanel, defaultPostion);
}

void StartManager::OnExitGameClick() {
    platform::SceneManager::RequestQuit();
}

// The login button comes first and does not depend on RemindManager, so the player can retry even
// when no message can be shown.
void StartManager::Refuse(const std::string& why) {
    ShowLogin();
    if (auto remind = RemindManager::instance) {
        remind->ErrorWarning(why);
    }
}

void StartManager::ShowLogin() {
    SetShown(startButton, false);
    SetShown(loginButton, true);
}

void StartManager::ShowStart() {
    SetShown(loginButton, false);
    SetShown(startButton, true);
}

void StartManager::TipShow(const std::string& text) const {
    if (auto remind = RemindManager::instance) {
        // The last argument matters only for power tips, so its value has no effect here.
        remind->TipShow(text, false, true);
    }
}

// Without a RemindManager the question cannot be asked and the action does not run, so nothing is
// overwritten unconfirmed. The answer may come after this object is gone, hence the Ref checked
// before the call.
void StartManager::Confirm(const std::string& question, void (StartManager::*onConfirm)()) {
    auto remind = RemindManager::instance;
    if (!remind) {
        return;
    }
    platform::Ref<StartManager> self = this;
    remind->PanelDetermineShow(question, [self, onConfirm](bool confirmed) {
        if (confirmed && self) {
            (self.get()->*onConfirm)();
        }
    });
}
