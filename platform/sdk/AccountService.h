#pragma once

#include <string>

#include "platform/sdk/ServiceResult.h"

namespace platform {

// What a sign-in gives: the access token of the account. Never logged or shown.
struct AccessToken {
    std::string token;
};

// The signed-in account as the platform describes it. `unionid` is its identity.
struct AccountProfile {
    std::string unionid;
    std::string name;
};

// The publishing platform's account service. Call it on the main thread; its answers arrive
// later on the main thread (see ServiceResult). A failed call fails its result with a
// PlatformException carrying one of the codes below.
class AccountService {
public:
    static constexpr int kNotSignedIn = 80001;
    static constexpr int kLoginCancelled = 80002;
    // A login was asked for while the login panel of another one is still open.
    static constexpr int kLoginInProgress = 80003;

    virtual ~AccountService() = default;

    // Before anything else, with the game's client id. Calls before it throw std::logic_error.
    virtual void Init(const std::string& clientId) = 0;
    // The token of the account that signed in last; fails with kNotSignedIn when there is none.
    virtual ServiceResult<AccessToken> GetCurrentAccessToken() = 0;
    // Shows the platform's login over the running scene; the token of the account the player
    // picks, or kLoginCancelled.
    virtual ServiceResult<AccessToken> Login() = 0;
    // The profile of the signed-in account; kNotSignedIn when there is none.
    virtual ServiceResult<AccountProfile> FetchProfile() = 0;
    // Forgets the signed-in account at once. Throws PlatformException when that fails.
    virtual void Logout() = 0;
};

}  // namespace platform
