/*
 * Drives LocalAccountService through its login panel and its stored account file. Each call
 * returns a ServiceResult that is answered later, after a latency in real time, so the helpers run
 * frames until the answer is there and then take its value or its failure code. Restart puts a new
 * service over the same data folder, which separates what is stored on disk from what the object
 * holds in memory. The tests cover signing in and out, the lifetime of the panel, damaged account
 * files, and calls made too early or on the wrong thread.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "ServiceSceneFixture.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/sdk/LocalAccountService.h"
#include "platform/sdk/LoginPanel.h"
#include "platform/sdk/PlatformException.h"
#include "platform/ui/UiDriver.h"

namespace platform {
namespace {

// Signs in silently the way a start scene does: the stored token, then the profile, each
// awaited in a routine.
class SilentSignIn : public Behaviour {
public:
    // Has to be set before Start runs, since the routine uses it straight away; the test does so
    // right after adding the component.
    AccountService* service = nullptr;
    // Both this and failure stay empty while the routine is under way; when it ends, success has
    // filled this one and a PlatformException the other.
    std::optional<std::string> unionid;
    std::optional<int> failure;

protected:
    void Start() override { StartCoroutine(SignIn()); }

private:
    Routine SignIn() {
        try {
            const auto token = service->GetCurrentAccessToken();
            co_await token.Wait();
            // Waiting only lets the time pass; Get is what throws if the call failed. The token
            // itself is not needed here, but without this line the routine would go on to ask for
            // a profile with nobody signed in.
            token.Get();
            const auto profile = service->FetchProfile();
            co_await profile.Wait();
            unionid = profile.Get().unionid;
        } catch (const PlatformException& error) {
            failure = error.code;
        }
    }
};

class AccountServiceTest : public ServiceSceneFixture {
protected:
    void SetUp() override {
        ServiceSceneFixture::SetUp();
        Restart();
    }

    // The game started again: a new service over the same data folder.
    void Restart() {
        // The old service is destroyed before the new one is made. The assignment alone would
        // build the new one first, and for a moment two services would share the folder.
        service.reset();
        service = std::make_unique<LocalAccountService>(AccountStore::InDataFolder(), kLatency);
        service->Init("qm7d2x9k4p1r8s3t6v");
    }

    // Runs frames until the answer arrives, with 1000 as the limit so that a lost answer fails the
    // test instead of hanging it. A failed call leaves here as the exception thrown by Get.
    template <class T>
    T Await(const ServiceResult<T>& result) {
        EXPECT_TRUE(runner.RunUntil([&] { return result.IsDone(); }, 1000));
        return result.Get();
    }

    // Turns the expected exception into its code. A call that succeeds is recorded as a failure of
    // the test, and the 0 is only there to return something.
    template <class T>
    int FailureCode(const ServiceResult<T>& result) {
        try {
            Await(result);
        } catch (const PlatformException& failure) {
            return failure.code;
        }
        ADD_FAILURE() << "the call succeeded";
        return 0;
    }

    static std::string PanelPath(const std::string& child) {
        return ServicePath(std::string(LoginPanel::kName) + "/Window/" + child);
    }

    // The order matters: Login opens the panel, so the button can be pressed only after it, and
    // the token is awaited before the profile, which needs somebody signed in.
    AccountProfile LoginAs(const std::string& button) {
        const auto token = service->Login();
        PressButton(PanelPath(button));
        Await(token);
        return Await(service->FetchProfile());
    }

    std::filesystem::path StoreFile() const { return dataFolder / AccountStore::kFileName; }

    std::unique_ptr<LocalAccountService> service;
};

TEST_F(AccountServiceTest, FirstLaunchHasNobodySignedInAndAnswersAfterTheLatencyOfRealTime) {
    const auto token = service->GetCurrentAccessToken();
    const auto profile = service->FetchProfile();
    // Stops 0.03 seconds short of the latency; the next 0.04 end 0.01 past it. Both calls were
    // made together, so their waits overlap and one latency covers the two.
    runner.RunRealSeconds(kLatency - 0.03);
    EXPECT_FALSE(token.IsDone());
    runner.RunRealSeconds(0.04);
    ASSERT_TRUE(token.IsDone()) << "the answer runs on real time while the game clock stands";
    EXPECT_EQ(FailureCode(token), AccountService::kNotSignedIn);
    EXPECT_EQ(FailureCode(profile), AccountService::kNotSignedIn);
    // Asking who is signed in must not create the account file.
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));
}

TEST_F(AccountServiceTest, LoginPanelLiesAboveTheGameWithGuestLoginAndCancel) {
    const auto token = service->Login();
    EXPECT_EQ(ReadText(PanelPath(std::string(LoginPanel::kGuestButton) + "/Text")), "游客登录");
    EXPECT_EQ(ReadText(PanelPath(std::string(LoginPanel::kCancelButton) + "/Text")), "取消");
    // The game's button lies beneath the panel and cannot be pressed until cancelling has removed
    // the panel, as the same press further down shows.
    EXPECT_THROW(PressButton("UI_Canvas/GameBtn"), std::runtime_error);

    PressButton(PanelPath(LoginPanel::kCancelButton));
    EXPECT_EQ(FailureCode(token), AccountService::kLoginCancelled);
    EXPECT_EQ(scene().Find(ServicePath(LoginPanel::kName)), nullptr);
    EXPECT_NO_THROW(PressButton("UI_Canvas/GameBtn"));
    EXPECT_EQ(FailureCode(service->GetCurrentAccessToken()), AccountService::kNotSignedIn);
}

TEST_F(AccountServiceTest, GuestIsRememberedAcrossRestartsAndKeepsItsUnionidAfterLogout) {
    const AccountProfile guest = LoginAs(LoginPanel::kGuestButton);
    EXPECT_EQ(guest.unionid.size(), 32u);
    EXPECT_EQ(guest.unionid.find_first_not_of("0123456789abcdef"), std::string::npos);
    // rfind with position 0 looks at the start only, so this checks that the name begins with the
    // word for guest.
    EXPECT_EQ(guest.name.rfind("游客", 0), 0u);

    Restart();
    const AccessToken stored = Await(service->GetCurrentAccessToken());
    EXPECT_FALSE(stored.token.empty());
    EXPECT_EQ(Await(service->FetchProfile()).unionid, guest.unionid);

    service->Logout();
    EXPECT_EQ(FailureCode(service->GetCurrentAccessToken()), AccountService::kNotSignedIn);
    std::stringstream file;
    // The file is searched as plain text, so the check does not depend on where in it a token
    // would be stored.
    file << std::ifstream(StoreFile()).rdbuf();
    EXPECT_EQ(file.str().find(stored.token), std::string::npos) << "logout removes the token";
    EXPECT_NE(file.str().find(guest.unionid), std::string::npos) << "and keeps the account";
    Restart();
    EXPECT_EQ(FailureCode(service->FetchProfile()), AccountService::kNotSignedIn);

    // The account used before is offered by name, and both ways lead back to the same guest.
    const auto token = service->Login();
    const std::string previous = std::string(LoginPanel::kAccountButton) + "0";
    EXPECT_EQ(ReadText(PanelPath(previous + "/Text")), guest.name);
    PressButton(PanelPath(previous));
    EXPECT_NE(Await(token).token, stored.token) << "every sign-in gets a token of its own";
    EXPECT_EQ(Await(service->FetchProfile()).unionid, guest.unionid);
    service->Logout();
    EXPECT_EQ(LoginAs(LoginPanel::kGuestButton).unionid, guest.unionid);
}

TEST_F(AccountServiceTest, ARoutineAwaitsEachAnswerInTurn) {
    const auto startSignIn = [this]() -> SilentSignIn& {
        auto& signIn = scene().CreateObject("SignIn").AddComponent<SilentSignIn>();
        signIn.service = service.get();
        return signIn;
    };
    const SilentSignIn& signedOut = startSignIn();
    // A little over one latency is enough: the missing token ends the routine, and the profile is
    // never asked for.
    runner.RunRealSeconds(kLatency + 0.02);
    EXPECT_EQ(signedOut.failure, AccountService::kNotSignedIn);
    EXPECT_FALSE(signedOut.unionid);

    const std::string guest = LoginAs(LoginPanel::kGuestButton).unionid;
    const SilentSignIn& signedIn = startSignIn();
    // The profile is requested only once the token is there, so the waits add up: just short of
    // two latencies nothing is set, and the next 0.1 seconds pass the end of the second.
    runner.RunRealSeconds(2 * kLatency - 0.05);
    EXPECT_FALSE(signedIn.unionid) << "the token and the profile each take the latency";
    runner.RunRealSeconds(0.1);
    EXPECT_EQ(signedIn.unionid, guest);
    EXPECT_FALSE(signedIn.failure);
}

TEST_F(AccountServiceTest, OnlyOneLoginPanelAtATimeAndOneGoneWithItsSceneIsCancelled) {
    const auto first = service->Login();
    // The second call is refused without disturbing the first, whose panel stays open and
    // unanswered.
    EXPECT_EQ(FailureCode(service->Login()), AccountService::kLoginInProgress);
    EXPECT_FALSE(first.IsDone());

    SceneManager::Register(1, "Next", [](Scene&) {});
    // Loading a scene takes the open panel with it. Its login must then end as cancelled, or the
    // service would go on treating it as in progress and refuse the next one.
    SceneManager::LoadScene(1);
    EXPECT_EQ(FailureCode(first), AccountService::kLoginCancelled);
    const auto again = service->Login();
    EXPECT_NE(scene().Find(ServicePath(LoginPanel::kName)), nullptr);
    PressButton(PanelPath(LoginPanel::kGuestButton));
    EXPECT_NO_THROW(Await(again));
}

TEST_F(AccountServiceTest, UnreadableAccountFileIsReportedAndKeptAsideBySigningIn) {
    // An ofstream does not create folders, so the data folder has to exist before the damaged file
    // is written.
    std::filesystem::create_directories(dataFolder);
    const std::string damaged = "{\"accounts\": [ {\"unionid\": ";
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the service reads it.
    std::ofstream(StoreFile()) << damaged;

    try {
        Await(service->GetCurrentAccessToken());
        FAIL() << "a damaged account file reads as an account";
    } catch (const PlatformException& failure) {
        EXPECT_EQ(failure.code, LocalAccountService::kAccountStoreFailed);
        EXPECT_NE(failure.message.find(StoreFile().string()), std::string::npos) << failure.message;
    }

    EXPECT_FALSE(LoginAs(LoginPanel::kGuestButton).unionid.empty());
    // A second damaged file is kept beside the first one's copy, never over it.
    const std::string damagedAgain = std::string(100000, '[');
    // Signing in put a readable file in place of the first damaged one, and this overwrites it. A
    // hundred thousand open brackets also check that very deep nesting ends in a reported failure
    // like any other damage.
    std::ofstream(StoreFile()) << damagedAgain;
    EXPECT_THROW(Await(service->GetCurrentAccessToken()), PlatformException);
    EXPECT_FALSE(LoginAs(LoginPanel::kGuestButton).unionid.empty());
    const auto keptText = [this](const std::string& suffix) {
        // += adds the suffix directly to the file name, where / would make it a separate path
        // element.
        std::ifstream kept(std::filesystem::path(StoreFile()) += suffix);
        std::stringstream text;
        text << kept.rdbuf();
        return text.str();
    };
    EXPECT_EQ(keptText(".unreadable"), damaged);
    EXPECT_EQ(keptText(".unreadable-2"), damagedAgain);
}

TEST_F(AccountServiceTest, CallsBeforeInitOrOffTheMainThreadAreRefused) {
    LocalAccountService fresh(AccountStore::InDataFolder(), kLatency);
    // Both misuses throw from the call itself, not through a ServiceResult that would have to be
    // awaited.
    EXPECT_THROW(fresh.GetCurrentAccessToken(), std::logic_error);
    EXPECT_THROW(fresh.Init(""), std::invalid_argument);

    std::optional<std::string> refusal;
    // An exception that left the thread's function would end the whole program, so it is caught
    // inside and its message handed over. The join comes before refusal is read, so the two
    // threads do not touch it at the same time.
    std::thread([&] {
        try {
            service->FetchProfile();
        } catch (const std::logic_error& error) {
            refusal = error.what();
        }
    }).join();
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("main thread"), std::string::npos);
}

}  // namespace
}  // namespace platform
