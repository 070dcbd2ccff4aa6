/*
 * Answers account calls from a store on this device, with the delay and failures of a remote
 * service. A request gets a ServiceResult, which AnswerLater settles after latency_ with the
 * answer or the error set in network_, or leaves open when network_ gives no answers. Login first
 * shows a panel, whose choice goes on to SignIn; that updates the store and gives a new token. The
 * other requests read the signed-in account from the same store. Init must come first, since the
 * others pass initialised_ to RequireServiceCall.
 */
#include "platform/sdk/LocalAccountService.h"

#include <random>
#include <stdexcept>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/sdk/PlatformException.h"
#include "platform/sdk/ServiceCall.h"

namespace platform {

namespace {

constexpr int kIdDigits = 32;
constexpr int kGuestNumberDigits = 6;

// Hexadecimal digits from the system's entropy, apart from the game's seeded random numbers.
std::string RandomHex(int digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device entropy;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string text;
    for (int i = 0; i < digits; ++i) {
        text += kHex[digit(entropy)];
    }
    return text;
}

// Digits are drawn one by one, so leading zeros stay, as in 004217. The name may repeat; accounts
// are told apart by unionid.
std::string GuestName() {
    std::random_device entropy;
    std::uniform_int_distribution<int> digit(0, 9);
    std::string name = "游客";
    for (int i = 0; i < kGuestNumberDigits; ++i) {
        name += static_cast<char>('0' + digit(entropy));
    }
    return name;
}

[[noreturn]] void ThrowNotSignedIn() {
    throw PlatformException(AccountService::kNotSignedIn, "No account is signed in");
}

}  // namespace

LocalAccountService::LocalAccountService(AccountStore store, double latencySeconds,
                                         ServiceSettings::Network network)
    : store_(std::move(store)),
      latency_(latencySeconds),
      network_(std::move(network)),
      self_(std::make_shared<LocalAccountService*>(this)) {}

LocalAccountService::~LocalAccountService() {
    if (openPanel_) {
        Destroy(openPanel_->gameObject());
    }
}

void LocalAccountService::Init(const std::string& clientId) {
    RequireServiceCall(true, "AccountService::Init");
    if (clientId.empty()) {
        throw std::invalid_argument("AccountService::Init needs the game's client id");
    }
    initialised_ = true;
}

template <class T, class Answer>
ServiceResult<T> LocalAccountService::Later(Answer answer) {
    ServiceResult<T> result;
    AnswerLater(result, std::move(answer));
    return result;
}

// The answer runs when the delay is over, so it sees the store as it is then, not as it was at the
// call. The error is copied at the call; when there is one, the answer is not run, so a failed
// login leaves the store unchanged.
template <class T, class Answer>
void LocalAccountService::AnswerLater(const ServiceResult<T>& result, Answer answer) {
    if (!network_.answers) {
        return;
    }
    scheduler_.After(latency_, [result, answer = std::move(answer), error = network_.error] {
        result.Settle([&] {
            if (error) {
                throw PlatformException(error->code,
                                        error->message.value_or("The account service failed"));
            }
            return answer();
        });
    });
}

ServiceResult<AccessToken> LocalAccountService::GetCurrentAccessToken() {
    RequireServiceCall(initialised_, "AccountService::GetCurrentAccessToken");
    return Later<AccessToken>([this] {
        const auto contents = ReadStore();
        if (!contents.Current()) {
            ThrowNotSignedIn();
        }
        return AccessToken{contents.Current()->token};
    });
}

ServiceResult<AccountProfile> LocalAccountService::FetchProfile() {
    RequireServiceCall(initialised_, "AccountService::FetchProfile");
    return Later<AccountProfile>([this] {
        const auto contents = ReadStore();
        if (!contents.Current()) {
            ThrowNotSignedIn();
        }
        return AccountProfile{contents.Current()->unionid, contents.Current()->name};
    });
}

ServiceResult<AccessToken> LocalAccountService::Login() {
    RequireServiceCall(initialised_, "AccountService::Login");
    // The refusal goes through Later, so it too waits for latency_ and gives way to an error set
    // in network_. The open panel and its result are left alone.
    if (openPanel_) {
        return Later<AccessToken>([]() -> AccessToken {
            throw PlatformException(kLoginInProgress, "A login is already open");
        });
    }
    Scene* scene = Scene::Current();
    if (!scene) {
        throw std::logic_error("AccountService::Login needs a running scene to show the login in");
    }
    std::vector<StoredAccount> accounts;
    try {
        accounts = ReadStore().accounts;
    } catch (const PlatformException&) {
        // The panel still offers a guest login; signing in keeps the unreadable file aside.
    }
    ServiceResult<AccessToken> result;
    // Expires with the service, so a choice made on a panel that outlives it does nothing instead
    // of using a destroyed object.
    const std::weak_ptr<LocalAccountService*> self = self_;
    openPanel_ =
        LoginPanel::Build(*scene, accounts, [self, result](const LoginPanel::Choice& choice) {
            const auto service = self.lock();
            if (!service) {
                return;
            }
            LocalAccountService& owner = **service;
            // Cleared before the answer is due, so another Login can open a panel during the
            // delay.
            owner.openPanel_ = nullptr;
            // Going past AnswerLater means that a cancel arrives even when network_ gives an error
            // or no answers.
            if (choice.kind == LoginPanel::Choice::Kind::Cancel) {
                // The panel's own answer: no request goes out.
                owner.scheduler_.After(owner.latency_, [result] {
                    result.Fail(std::make_exception_ptr(
                        PlatformException(kLoginCancelled, "The player cancelled the login")));
                });
                return;
            }
            owner.AnswerLater(result, [&owner, choice] { return owner.SignIn(choice); });
        });
    return result;
}

AccessToken LocalAccountService::SignIn(const LoginPanel::Choice& choice) {
    AccountStore::Contents contents;
    try {
        contents = ReadStore();
    } catch (const PlatformException&) {
        // Signing in starts a new store; Write keeps the unreadable one aside.
    }
    StoredAccount* account = nullptr;
    // A guest choice takes an account marked as guest whatever its unionid, so a guest keeps its
    // identity across logins. With "u1" and the guest "g1" stored, Guest picks "g1", while an
    // account choice of "u1" picks "u1".
    for (StoredAccount& known : contents.accounts) {
        const bool picked = choice.kind == LoginPanel::Choice::Kind::Guest
                                ? known.guest
                                : known.unionid == choice.unionid;
        if (picked) {
            account = &known;
        }
    }
    if (!account && choice.kind == LoginPanel::Choice::Kind::Account) {
        throw PlatformException(kNotSignedIn, "The chosen account is no longer on this device");
    }
    if (!account) {
        // The pointer is taken from emplace_back itself, which may move the vector's elements.
        // Nothing is added afterwards, so it stays valid for the lines below.
        account = &contents.accounts.emplace_back(
            StoredAccount{RandomHex(kIdDigits), GuestName(), {}, true});
    }
    account->token = RandomHex(kIdDigits);
    contents.current = account->unionid;
    const AccessToken token{account->token};
    // A failed write throws here, so no token is given out that the file does not hold.
    WriteStore(contents);
    return token;
}

// Works at once, without latency_ or network_, and a store failure is thrown straight to the
// caller. The account itself stays in the list, so a later Login hands it to the panel again.
void LocalAccountService::Logout() {
    RequireServiceCall(initialised_, "AccountService::Logout");
    auto contents = ReadStore();
    if (!contents.current) {
        return;
    }
    // A token is a sign-in; it does not outlive it in the file.
    for (StoredAccount& account : contents.accounts) {
        if (account.unionid == *contents.current) {
            account.token.clear();
        }
    }
    contents.current.reset();
    WriteStore(contents);
}

// Turns the store's std::runtime_error into a PlatformException with a code of its own. Login and
// SignIn catch that type to go on with an empty list.
AccountStore::Contents LocalAccountService::ReadStore() const {
    try {
        return store_.Read();
    } catch (const std::runtime_error& error) {
        throw PlatformException(kAccountStoreFailed, error.what());
    }
}

void LocalAccountService::WriteStore(const AccountStore::Contents& contents) const {
    try {
        store_.Write(contents);
    } catch (const std::runtime_error& error) {
        throw PlatformException(kAccountStoreFailed, error.what());
    }
}

}  // namespace platform
