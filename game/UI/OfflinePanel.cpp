/*
 * Works out what the idle stage earned since the last stored reward time, shows it, and pays it
 * once. Start turns the elapsed time into amounts held in powerCount_Arr, rewardItem_List and
 * rewardAppearance_List, then draws them. Every claim goes through GetReward, which pays from
 * those same members, so chances are rolled once and the player gets what was shown, times the
 * multiplier. The stored reward time moves forward only at the end of a completed grant.
 */
#include "UI/OfflinePanel.h"

#include <algorithm>
#include <exception>

#include "Adventure/AdventureManager.h"
#include "Adventure/RewardRoll.h"
#include "Bag/Appearance/AppearanceManager.h"
#include "Bag/Appearance/AppearanceSlot.h"
#include "Bag/BagManager.h"
#include "Bag/ItemSlot.h"
#include "DataBase/IdRange.h"
#include "DataBase/TextSyntax.h"
#include "Json/JsonUse.h"
#include "Managers/GameManager.h"
#include "Managers/PowerManager.h"
#include "Managers/RemindManager.h"
#include "Static/CountType.h"
#include "Static/ItemEnum.h"
#include "Static/Saturating.h"
#include "Static/Settings.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace {

using Kind = TextSyntax::RewardEntry::Kind;

// Every player owns the first 32 appearance parts.
constexpr IdRange kStarterParts{IdRange::appearances.first, IdRange::appearances.first + 31};
constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerDay = 24 * kSecondsPerHour;
constexpr double kMaxMinutes = Settings::maxOfflineHours * 60.0;
constexpr platform::Color kPureRed{1, 0, 0, 1};

// The multiplier is applied in single precision.
template <class Integer>
Integer Multiply(Integer count, float beiLv) {
    // The count becomes a float before multiplying, so 10 at 1.5 gives 15, while counts above
    // 16,777,216 can lose their lowest digits. SaturatingCount turns the product back into the
    // caller's integer type.
    return SaturatingCount<Integer>(static_cast<float>(count) * beiLv);
}

void UnlockStarterParts() {
    auto& appearances = *AppearanceManager::instance;
    // Both ends of the range are included, hence first + 31 for 32 parts.
    for (std::int32_t id = kStarterParts.first; id <= kStarterParts.last; ++id) {
        appearances.UnlockAppearance(id, false);
    }
}

std::string DurationText(std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
    return "离线时长:" + std::to_string(hours) + "时" + std::to_string(minutes) + "分" +
           std::to_string(seconds) + "秒(最多累计" + std::to_string(Settings::maxOfflineHours) +
           "小时)";
}

}  // namespace

void OfflinePanel::Awake() {
    // Awake runs on the main thread, so its id is kept for LoadLine to tell which thread a load
    // callback arrived on.
    mainThreadId = std::this_thread::get_id();
    gameObject().SetActive(true);
    gameObject().rectTransform()->anchoredPosition = {0, 0};
}

void OfflinePanel::Start() {
    GameManager::GuardStart(gameObject().name, [this] {
        rewardItem_List.clear();
        rewardAppearance_List.clear();
        // Must be read before any countdown overwrites the label; AdPlay puts this text back when
        // its wait ends.
        defaultText = btn_Text->text;
        const AdventureManager& adventures = *AdventureManager::instance;
        lastOnlineTime->text = "上次获得收益时间:" + adventures.lastGainTime;
        // No stored time means there is nothing to compute or claim. The game is therefore
        // released here instead of in GetReward, and the amounts drawn below stay at their initial
        // zeros.
        if (adventures.lastGainTime.empty()) {
            UnlockStarterParts();
            GameManager::gameStart = true;
            totalOfflineTime->text = "未设置挂机关卡";
            Hide();
        } else {
            ComputeReward(adventures);
        }
        if (!JsonUse::isNewVersion) {
            UnlockStarterParts();
        }
        ShowRewards();
        ShowAdCount();
    });
}

// Each early return leaves powerCount_Arr at zero, so a later GetReward skips Grant and the stored
// time is not overwritten. Must run before ShowRewards and ShowAdCount, which display what it
// sets.
void OfflinePanel::ComputeReward(const AdventureManager& adventures) {
    std::string reason;
    const auto last = platform::Clock::Parse(adventures.lastGainTime, &reason);
    if (!last) {
        // The text stays as it is, so nothing of it is lost; the idle routine deals with it.
        platform::Log::Warning("Unreadable offline reward time \"" + adventures.lastGainTime +
                               "\": " + reason);
        ShowUnusableTime("离线时长:无法计算",
                         "上次收益时间\"" + adventures.lastGainTime + "\"无法读取，本次无离线收益");
        return;
    }
    const platform::DateTime now = platform::Clock::Now();
    const double seconds = platform::Clock::SecondsBetween(*last, now);
    // Negative when the system clock now stands before the stored time.
    if (seconds < 0) {
        ShowUnusableTime(DurationText(0, 0, 0), kFutureTimeNotice);
        return;
    }
    if (const auto stage = adventures.GetGuaJiAdventure(adventures.guaJiAdventureID)) {
        // Fractions of a minute count: 90 seconds pay as 1.5 minutes. The cap limits the payout
        // however long the absence was.
        AddStageRewards(*stage, std::min(seconds / kSecondsPerMinute, kMaxMinutes));
        // Kept in the panel's own member until Grant stores it. It is the moment of this
        // calculation, not of the claim, so time spent looking at the panel is not lost from the
        // next reward.
        lastGainTime = platform::Clock::Format(now);
    }
    ShowDuration(seconds);
    const platform::DateTime lastMidnight{last->year, last->month, last->day, 0, 0, 0};
    // Tests for a new calendar day, not for 24 hours of absence. From 23:50 to 00:10 the next day,
    // 24 h 10 min have passed since the earlier midnight, so the videos are refilled; from 00:10
    // to 23:50 on one day it is only 23 h 50 min, and they are not.
    if (platform::Clock::SecondsBetween(lastMidnight, now) >= kSecondsPerDay) {
        GameManager::adCount = Settings::maxAdCount;
    }
}

void OfflinePanel::ShowUnusableTime(const std::string& duration, const std::string& why) {
    totalOfflineTime->text = duration;
    notice->text = why;
    notice->gameObject().SetActive(true);
}

// Converts the stage's reward text into amounts for the given minutes. All rolling happens here,
// so claiming later involves no further chance.
void OfflinePanel::AddStageRewards(const Adventure& stage, double minutes) {
    const std::int32_t level = stage.adventureType->EquipLevel;
    for (const auto& entry : TextSyntax::ParseRewards(stage.adventureType->Value)) {
        switch (entry.kind) {
            case Kind::Currency:
                // The id is used directly as an index, so it must be 0, 1 or 2. An amount of 10
                // over 1.5 minutes gives 15. The value is assigned, not added.
                powerCount_Arr[entry.id] =
                    SaturatingCount<std::int64_t>(minutes * static_cast<double>(entry.amount));
                break;
            case Kind::ItemCount:
            case Kind::ItemChance: {
                // A fixed rate is multiplied by the minutes, while a chance becomes an expected
                // number for RewardRoll to settle: 5 percent over 120 minutes passes in 6.
                const std::int32_t count =
                    entry.kind == Kind::ItemCount
                        ? SaturatingCount<std::int32_t>(minutes * entry.count)
                        : SaturatingNarrow<std::int32_t>(RewardRoll::Count(
                              minutes * static_cast<double>(entry.percent) / 100));
                // Results below one are dropped, so no slot is drawn for an empty stack.
                if (count >= 1) {
                    rewardItem_List.push_back(
                        std::make_shared<ItemSave>(entry.id, count, level, false, false));
                }
                break;
            }
            case Kind::AppearanceCount:
                // Unlocking is not a matter of quantity, so the minutes play no part here.
                rewardAppearance_List.push_back(entry.id);
                break;
            case Kind::AppearanceChance:
                // An appearance is either gained or not, so the whole span is settled by one
                // yes-or-no roll instead of a count.
                if (RewardRoll::AtLeastOnce(entry.percent, minutes)) {
                    rewardAppearance_List.push_back(entry.id);
                }
                break;
            case Kind::Ignored:
                break;
        }
    }
}

void OfflinePanel::ShowDuration(double seconds) {
    // Compared before the conversion to an integer, and against the same limit that caps the
    // payout, so the time shown matches the time paid.
    if (seconds >= Settings::maxOfflineHours * kSecondsPerHour) {
        totalOfflineTime->text = DurationText(Settings::maxOfflineHours, 0, 0);
        return;
    }
    const auto whole = static_cast<std::int64_t>(seconds);
    // 3725 seconds split into 1 hour, 2 minutes (125 / 60) and 5 seconds.
    totalOfflineTime->text = DurationText(whole / 3600, whole % 3600 / 60, whole % 60);
}

void OfflinePanel::ShowRewards() {
    // The positions 0, 1 and 2 carry the same meaning here as in Grant; change both together.
    professionExp->text = std::to_string(powerCount_Arr[0]);
    skillExp->text = std::to_string(powerCount_Arr[1]);
    coin->text = std::to_string(powerCount_Arr[2]);
    const BagManager& bag = *BagManager::instance;
    for (const auto& save : rewardItem_List) {
        auto& slot = *platform::Resources::Instantiate(ItemSlot::prefab, itemParent.get())
                          .GetComponent<ItemSlot>();
        if (const auto row = bag.GetItemDic().find(save->ID); row != bag.GetItemDic().end()) {
            slot.SetItem(std::make_shared<Item>(bag.itemContext, row->second, save), 1,
                         "C:" + std::to_string(save->Count), true);
        }
    }
    const AppearanceManager& appearances = *AppearanceManager::instance;
    for (const std::int32_t id : rewardAppearance_List) {
        platform::Resources::Instantiate(AppearanceSlot::prefab, appearanceParent.get())
            .GetComponent<AppearanceSlot>()
            ->SetSlot(appearances.GetNewAppearance(id), 1, "");
    }
}

void OfflinePanel::ShowAdCount() {
    // The member adCount is the label, while GameManager::adCount is the number of videos left.
    // Anything below one is reset to zero so the text cannot show more used than allowed.
    if (GameManager::adCount < 1) {
        GameManager::adCount = 0;
        adButton->interactable = false;
        adCount->color = kPureRed;
    }
    // Shows videos used, not left: with a maximum of 5 and 2 left it reads 3/5.
    adCount->text = "次数" + std::to_string(Settings::maxAdCount - GameManager::adCount) + "/" +
                    std::to_string(Settings::maxAdCount);
}

std::string OfflinePanel::AdRefusal() const {
    if (rewardTaken_) {
        return {};
    }
    // The used-up case comes first, since no video is being fetched then.
    return GameManager::adCount < 1 ? kVideosUsedUp : kVideoLoading;
}

// The get button is greyed only while a video is fetched, and once the reward is taken.
std::string OfflinePanel::GetRefusal() const {
    return rewardTaken_ ? "" : kVideoLoading;
}

void OfflinePanel::OnCloseClick() {
    SetButtonsInteractable(false);
    GetReward(1, false);
}

// The single exit for plain and video claims. With less than one point in powerCount_Arr[0]
// nothing is granted, items and appearances included, and the stored time stays where it was.
void OfflinePanel::GetReward(float rewardBeiLv, bool isAdReward) {
    if (rewardTaken_) {
        return;
    }
    // Set before granting, so that even a grant that throws cannot be started again by a later
    // call.
    rewardTaken_ = true;
    SetButtonsInteractable(false);
    if (powerCount_Arr[0] >= 1) {
        try {
            // Errors are caught so that the panel still closes and the game still starts.
            Grant(rewardBeiLv, isAdReward);
        } catch (const std::exception& error) {
            if (RemindManager::instance) {
                RemindManager::instance->ErrorWarning(error.what());
            }
        }
    }
    GameManager::gameStart = true;
    Hide();
    if (GameManager::instance) {
        // Saving comes last so that the save includes what was just granted.
        GameManager::instance->PlayerSave();
    }
}

void OfflinePanel::Grant(float rewardBeiLv, bool isAdReward) {
    auto& power = *PowerManager::instance;
    power.AddCount(CountType::professionExp, Multiply(powerCount_Arr[0], rewardBeiLv));
    if (powerCount_Arr[1] > 0) {
        power.AddCount(CountType::skillExp, Multiply(powerCount_Arr[1], rewardBeiLv));
    }
    if (powerCount_Arr[2] > 0) {
        power.AddCount(CountType::coin, Multiply(powerCount_Arr[2], rewardBeiLv));
    }
    for (const auto& save : rewardItem_List) {
        // Changes the stored entry itself, so 4 becomes 6 at 1.5. Running this twice would
        // multiply twice; rewardTaken_ prevents that.
        save->Count = Multiply(save->Count, rewardBeiLv);
        GrantItem(save);
    }
    auto& appearances = *AppearanceManager::instance;
    for (const std::int32_t id : rewardAppearance_List) {
        appearances.UnlockAppearance(id, false);
    }
    // Written after all rewards, so an exception above leaves the old time in place.
    AdventureManager::instance->lastGainTime = lastGainTime;
    // A plain claim costs no video, and the check keeps the count from going negative.
    if (isAdReward && GameManager::adCount > 0) {
        --GameManager::adCount;
    }
}

void OfflinePanel::GrantItem(const std::shared_ptr<ItemSave>& save) {
    auto& bag = *BagManager::instance;
    // The limit applies to entries in the bag, not to the quantity inside each.
    if (bag.item_List.size() < static_cast<std::size_t>(Settings::maxBagItems)) {
        AdventureManager::instance->CountStageDrops(bag.AddItem(save, false), false);
        return;
    }
    // One reminder per panel, however many items overflow.
    if (!hasBagNumOverShow) {
        hasBagNumOverShow = true;
        RemindManager::instance->ErrorWarning(
            "背包物品已达" + std::to_string(Settings::maxBagItems) + "数量上限，溢出装备已分解。");
    }
    const auto row = bag.GetItemDic().find(save->ID);
    if (row == bag.GetItemDic().end()) {
        return;
    }
    // With a full bag only equipment is broken down, for its whole count; other types are still
    // added past the limit.
    if (row->second->Type == static_cast<std::int32_t>(ItemEnum::Equipment)) {
        Item arriving(bag.itemContext, row->second, save);
        bag.DecomposeItem(arriving, save->Count, false);
    } else {
        bag.AddItem(save, false);
    }
}

void OfflinePanel::Hide() {
    // The panel is moved away, not deactivated, and Awake brings it back to the origin.
    gameObject().rectTransform()->anchoredPosition = Settings::ui_init_pos;
}

void OfflinePanel::SetButtonsInteractable(bool interactable) {
    adButton->interactable = interactable;
    getButton->interactable = interactable;
}
