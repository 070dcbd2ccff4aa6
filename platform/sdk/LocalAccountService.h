#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/sdk/AccountService.h"
#include "platform/sdk/AccountStore.h"
#include "platform/sdk/LoginPanel.h"
#include "platform/sdk/RealTimeScheduler.h"
#include "platform/sdk/ServiceSettings.h"

namespace platform {

// The account service of this build: accounts live on this device (AccountStore), the login is
// the LoginPanel, and every answer comes `latencySeconds` of real time after its call, as from
// a remote service, or fails or never comes as `network` says (the panel's cancel still comes).
// "游客登录" signs in this device's guest account, made once with a random unionid and kept from
// then on. Failures of the account file arrive as kAccountStoreFailed.
class LocalAccountService : public AccountService {
public:
    static constexpr int kAccountStoreFailed = 80004;

    LocalAccountService(AccountStore store, double latencySeconds,
                        ServiceSettings::Network network = {});
    ~LocalAccountService() override;

    void Init(const std::string& clientId) override;
    ServiceResult<AccessToken> GetCurrentAccessToken() override;
    ServiceResult<AccessToken> Login() override;
    ServiceResult<AccountProfile> FetchProfile() override;
    void Logout() override;

private:
    // Runs `answer` after the latency and delivers what it returns, or the failure it throws,
    // unless the network fails or drops the request.
    template <class T, class Answer>
    ServiceResult<T> Later(Answer answer);
    template <class T, class Answer>
    void AnswerLater(const ServiceResult<T>& result, Answer answer);
    AccessToken SignIn(const LoginPanel::Choice& choice);
    AccountStore::Contents ReadStore() const;
    void WriteStore(const AccountStore::Contents& contents) const;

    AccountStore store_;
    double latency_;
    ServiceSettings::Network network_;
    bool initialised_ = false;
    RealTimeScheduler scheduler_;
    Ref<LoginPanel> openPanel_;
    // Lets a login panel that outlives the service see that it is gone.
    std::shared_ptr<LocalAccountService*> self_;
};

}  // namespace platform
