#include "Managers/PlayTimeLimit.h"

#include "Managers/GameManager.h"
#include "Managers/RemindManager.h"
#include "Managers/SignInMessages.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

void PlayTimeLimit::Start() {
    // A game scene entered without the start scene (a test, a battle from the command line)
    // has no signed-in account to watch.
    if (!services || !services->minorProtection->IsInitialised()) {
        return;
    }
    const platform::Ref<PlayTimeLimit> self = this;
    services->minorProtection->RegisterCallback([self](int code, const std::string& extra) {
        if (self) {
            self->OnMinorProtection(code, extra);
        }
    });
    // It may have run out while the game scene loaded, told to the start scene.
    if (services->minorProtection->RemainingTime() <= 0) {
        Leave(SignInMessages::NoPlayTimeLeft());
    }
}

void PlayTimeLimit::OnMinorProtection(int code, const std::string& extra) {
    platform::Log::Debug("code: " + std::to_string(code) + " error Message: " + extra);
    if (code != platform::MinorProtectionService::kSignedIn) {
        Leave(SignInMessages::Refusal(code, extra));
    }
}

void PlayTimeLimit::Leave(const std::string& why) {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    if (const auto remind = RemindManager::instance) {
        remind->ErrorWarning(SignInMessages::PlayStops(why));
    }
    StartCoroutine(ReturnToStart());
}

platform::Routine PlayTimeLimit::ReturnToStart() {
    // Real time: a paused battle must not keep the player in.
    co_await platform::WaitForSecondsRealtime{returnDelaySeconds};
    if (GameManager::gameStart && GameManager::instance) {
        GameManager::instance->PlayerSave();
    }
    platform::SceneManager::LoadScene(startSceneIndex);
}
