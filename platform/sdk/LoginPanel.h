#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "platform/sdk/AccountStore.h"

namespace platform {

// The account service's interactive login: a window of the service's own look on its canvas
// above the running scene, offering "游客登录", the accounts used before (by name) and "取消".
// The first choice closes it; a panel destroyed unanswered (its scene ended) counts as
// "取消".
class LoginPanel : public Behaviour {
public:
    static constexpr const char* kName = "AccountLoginPanel";
    static constexpr const char* kGuestButton = "GuestLoginBtn";
    static constexpr const char* kCancelButton = "CancelBtn";
    // Followed by the account's place in the list, from 0.
    static constexpr const char* kAccountButton = "AccountBtn";

    struct Choice {
        enum class Kind { Guest, Account, Cancel };
        Kind kind = Kind::Cancel;
        std::string unionid;  // of Kind::Account
    };

    static LoginPanel& Build(Scene& scene, const std::vector<StoredAccount>& accounts,
                             std::function<void(const Choice&)> onChoice);

protected:
    void OnDestroy() override;

private:
    void Choose(const Choice& choice);
    // Once: the first answer wins.
    void Answer(const Choice& choice);

    std::function<void(const Choice&)> onChoice_;
};

}  // namespace platform
