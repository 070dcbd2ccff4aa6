#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "DataBase/Adventure.h"
#include "DataBase/ItemSave.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/sdk/AdInteractionListener.h"
#include "platform/sdk/AdLoadListener.h"
#include "platform/sdk/CustomController.h"
#include "platform/sdk/RewardVideoService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class AdventureManager;

// What the idle stage would have paid while the game was closed, taken plainly or at 1.5 times
// after a rewarded video. It covers the game scene from the first frame, and the game runs
// (idle rewards, saves on pause and quit) only once it is settled.
class OfflinePanel : public platform::Behaviour {
public:
    // The service's privacy questions, all answered no (the service's own answers).
    class FormalCustomControllerWrapper : public platform::CustomController {
    public:
        explicit FormalCustomControllerWrapper(platform::Ref<OfflinePanel> example)
            : example(std::move(example)) {}

        platform::Ref<OfflinePanel> example;
    };

    // Called on the service's thread: only `flag` is touched there, the rest is handed over.
    class RewardVideoAdLoadListener : public platform::AdLoadListener {
    public:
        RewardVideoAdLoadListener(platform::Ref<OfflinePanel> example, int attempt)
            : example(std::move(example)), attempt(attempt) {}

        void OnError(int code, const std::optional<std::string>& message) override;
        void OnAdLoaded(const std::shared_ptr<platform::RewardVideoAd>& ad) override;
        void OnVideoCached(const std::shared_ptr<platform::RewardVideoAd>& ad) override;

        platform::Ref<OfflinePanel> example;
        // The press of the ad button this load belongs to.
        int attempt;
    };

    // Called on the service's thread; every action is handed to the main thread.
    class RewardVideoInteractionListener : public platform::AdInteractionListener {
    public:
        explicit RewardVideoInteractionListener(platform::Ref<OfflinePanel> example)
            : example(std::move(example)) {}

        void OnAdShow(const std::shared_ptr<platform::RewardVideoAd>& ad) override;
        void OnAdClick(const std::shared_ptr<platform::RewardVideoAd>& ad) override;
        void OnAdClose(const std::shared_ptr<platform::RewardVideoAd>& ad) override;
        void OnVideoComplete(const std::shared_ptr<platform::RewardVideoAd>& ad) override;
        void OnVideoError(const std::shared_ptr<platform::RewardVideoAd>& ad) override;
        void OnSkippedVideo(const std::shared_ptr<platform::RewardVideoAd>& ad) override;
        void OnRewardVerify(const std::shared_ptr<platform::RewardVideoAd>& ad, bool verified,
                            int rewardAmount, const std::string& rewardName, int code,
                            const std::string& message) override;

        platform::Ref<OfflinePanel> example;
    };

    // The reward side.
    platform::Ref<platform::Text> lastOnlineTime;
    platform::Ref<platform::Text> totalOfflineTime;
    platform::Ref<platform::Text> adCount;
    platform::Ref<platform::GameObject> itemParent;
    platform::Ref<platform::GameObject> appearanceParent;
    platform::Ref<platform::Text> professionExp;
    platform::Ref<platform::Text> skillExp;
    platform::Ref<platform::Text> coin;
    platform::Ref<platform::Text> infoText;
    platform::Ref<platform::Button> adButton;
    platform::Ref<platform::Button> getButton;
    std::vector<std::shared_ptr<ItemSave>> rewardItem_List;
    std::vector<std::int32_t> rewardAppearance_List;
    std::array<std::int64_t, 3> powerCount_Arr{};
    platform::Ref<platform::Text> btn_Text;
    std::string defaultText;
    std::string lastGainTime;
    bool hasBagNumOverShow = false;
    // Why nothing is offered, when the reward time cannot be used.
    platform::Ref<platform::Text> notice;

    // The video side.
    std::shared_ptr<platform::RewardVideoService> rewardVideoService;
    std::shared_ptr<platform::RewardVideoAd> _rewardVideoAd;
    static inline std::thread::id mainThreadId;
    static inline std::atomic<bool> flag = false;

    static constexpr const char* kFutureTimeNotice = "系统时间早于上次收益时间，本次无离线收益";
    // What a press on a greyed button tells.
    static constexpr const char* kVideosUsedUp = "今天的视频次数已用完，明天再来";
    static constexpr const char* kVideoLoading = "视频加载中，请稍候";

    // Grants the reward times `rewardBeiLv`, closes the panel and saves. A panel pays once: a
    // later call (a video verified after the plain claim) grants nothing.
    void GetReward(float rewardBeiLv, bool isAdReward);
    void OnCloseClick();

    void OnAdRewardClick();
    // Why the greyed ad or get button does nothing: the day's videos are used up, or a video is
    // being fetched; nothing once the reward is taken.
    std::string AdRefusal() const;
    std::string GetRefusal() const;
    void RequestPermission();
    void Init();
    platform::Routine LoadRewardVideoAd(bool horizontal);
    void PlayRewardVideoAd();
    platform::Routine AdPlay();
    void ShowText(const std::string& content);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ComputeReward(const AdventureManager& adventures);
    void AddStageRewards(const Adventure& stage, double minutes);
    void ShowDuration(double seconds);
    void ShowUnusableTime(const std::string& duration, const std::string& why);
    void ShowRewards();
    void ShowAdCount();
    void Grant(float rewardBeiLv, bool isAdReward);
    void GrantItem(const std::shared_ptr<ItemSave>& save);
    void Hide();
    void SetButtonsInteractable(bool interactable);

    bool rewardTaken_ = false;
    // Each press of the ad button; a wait of an older attempt gives up.
    int attempt_ = 0;
    // The attempt whose video failed to load; its wait ends at once.
    int failedAttempt_ = 0;
};
