/*
 * Keeps the chain of stages and turns elapsed clock time into rewards of the idle stage. StartStep
 * copies the saved state out of GameManager, which must already be loaded, Init links the stages,
 * and a routine then runs CheckIdleReward once a second. A due check moves lastGainTime forward
 * first, then pays through PayRewards, PayEntry and AddStageItem. Pieces that reach the bag go on
 * to CountStageDrops, which may add a guaranteed piece on top.
 */
#include "Adventure/AdventureManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "Adventure/AdventurePanel.h"
#include "Adventure/RewardRoll.h"
#include "Bag/Appearance/AppearanceManager.h"
#include "Bag/BagManager.h"
#include "Managers/GameManager.h"
#include "Managers/PowerManager.h"
#include "Managers/RemindManager.h"
#include "Managers/SaveClaim.h"
#include "Static/ContentError.h"
#include "Static/CountType.h"
#include "Static/Saturating.h"
#include "platform/core/Log.h"

namespace {

using Kind = TextSyntax::RewardEntry::Kind;

constexpr double kSecondsPerMinute = 60;

// A whole-minute amount never wraps, however long the game was away.
std::int64_t SaturatedProduct(std::int64_t amount, std::int64_t minutes) {
    constexpr auto top = std::numeric_limits<std::int64_t>::max();
    // Also keeps a zero out of the division below; a negative amount pays nothing instead of
    // taking something away.
    if (amount <= 0 || minutes <= 0) {
        return 0;
    }
    // Compared by division, since the product itself could already overflow: for 4 minutes,
    // amounts up to top / 4 are multiplied and larger ones give top.
    return amount > top / minutes ? top : amount * minutes;
}

// A missing manager is a scene set-up fault: the payment stops and the player is told.
template <class Manager>
Manager& Need(const platform::Ref<Manager>& manager, const char* name) {
    // During an idle payment the throw ends at the catch in CheckIdleReward: entries paid before
    // it stay paid, those after it are skipped.
    if (!manager) {
        throw std::runtime_error(std::string(name) + " is missing");
    }
    return *manager;
}

}  // namespace

// The order matters: Init reads dataBaseID and adventureSave_List, and the routine's first check
// needs the stage map and the idle id that Init sets.
void AdventureManager::StartStep() {
    auto& game = *GameManager::instance;
    dataBaseID = game.dataBaseID;
    adventureSave_List = game.globalData.adventureSave_List;
    lastGainTime = game.globalData.lastGainTime;
    dropGuarantee.dropsWithoutUpgrade = game.globalData.dropsWithoutUpgrade;
    Init();
    StartCoroutine(RewardPerMin());
}

void AdventureManager::Init() {
    // Starts out with every saved stage; ClaimOrNew takes from it the ones the content knows, so
    // the unknown ones remain.
    unknownAdventureSave_List = WithoutNulls(adventureSave_List);
    Adventure* previous = nullptr;
    for (const auto& type : dataBaseID->AdventureDB) {
        auto stage =
            std::make_shared<Adventure>(type, ClaimOrNew(unknownAdventureSave_List, type->ID));
        // Idle stages are looked up by id, so a second stage with the same id could never be
        // reached and loading stops instead.
        if (!adventure_Dic.emplace(type->ID, stage).second) {
            throw ContentError("AdventureDB", std::to_string(type->ID), "ID",
                               "the id appears twice");
        }
        stage->prevAdventure = previous;
        // The first stage is open from the start, the others once they or the stage before them
        // have a star. Stars of 2, 0, 0 open the first two stages and leave the third locked.
        stage->isUnlock =
            !previous || stage->adventureSave->Stars >= 1 || previous->adventureSave->Stars >= 1;
        adventure_List.push_back(stage);
        previous = stage.get();
    }

    guaJiAdventureID = GameManager::instance->globalData.guaJiAdventureID;
    // An id the content lacks stays in guaJiAdventureID, but no stage is set and CheckIdleReward
    // pays nothing for it.
    if (const auto idle = GetGuaJiAdventure(guaJiAdventureID)) {
        SetGuaJiAdventure(idle);
    }
    isInited = true;
}

void AdventureManager::SetGuaJiAdventure(const std::shared_ptr<Adventure>& adventure) {
    if (!adventure) {
        return;
    }
    guaJiAdventureID = adventure->adventureType->ID;
    if (adventurePanel) {
        adventurePanel->UpdateGuaJiShow(*adventure);
    }
    // Only the first choice starts the clock. A later switch keeps the seconds already counted:
    // changing stage 40 s into a minute lets the new stage pay 20 s later.
    if (lastGainTime.empty()) {
        lastGainTime = platform::Clock::Format(platform::Clock::Now());
    }
    // Still false while Init restores the saved stage, so loading a game shows no tip.
    if (isInited) {
        if (const auto remind = RemindManager::instance) {
            remind->TipShow(adventure->StageNumber() + "设置为挂机关卡", false, true);
        }
    }
}

std::shared_ptr<Adventure> AdventureManager::GetGuaJiAdventure(std::int32_t id) const {
    const auto found = adventure_Dic.find(id);
    return found == adventure_Dic.end() ? nullptr : found->second;
}

std::shared_ptr<Adventure> AdventureManager::NextAdventure(const Adventure& adventure) const {
    // Stages link only backwards, so the next one is the stage whose prevAdventure is this very
    // object. The match is by address; a copy of a stage would find nothing.
    const auto found = std::ranges::find(adventure_List, &adventure, &Adventure::prevAdventure);
    return found == adventure_List.end() ? nullptr : *found;
}

void AdventureManager::AdventureChange(const std::shared_ptr<Adventure>& adventure) {
    if (adventure) {
        OnAdventureChanged.Raise(adventure);
    }
}

platform::Routine AdventureManager::RewardPerMin() {
    // The wait only sets how often the clock is looked at. What is paid follows from lastGainTime,
    // so a long gap between two checks is paid in one go.
    for (;;) {
        CheckIdleReward();
        co_await platform::WaitForSecondsRealtime{1};
    }
}

bool AdventureManager::ShouldCheck() const {
    return GameManager::gameStart && !lastGainTime.empty() && guaJiAdventureID != 0;
}

void AdventureManager::CheckIdleReward() {
    if (!ShouldCheck()) {
        return;
    }
    // Read once, so that the time paid for ends exactly where the new lastGainTime begins.
    const platform::DateTime now = platform::Clock::Now();
    const auto since = ReadLastGainTime(now);
    if (!since) {
        return;
    }
    const double elapsed = platform::Clock::SecondsBetween(*since, now);
    if (elapsed < 0) {
        // The clock was set back: the future minutes would never come, so count from now.
        lastGainTime = platform::Clock::Format(now);
        return;
    }
    // lastGainTime stays untouched here, which lets the seconds add up over the checks until a
    // minute is full.
    if (elapsed < kSecondsPerMinute) {
        return;
    }
    const auto stage = GetGuaJiAdventure(guaJiAdventureID);
    if (!stage) {
        return;
    }
    platform::Log::Debug("每60秒获取收益");
    // Settled before paying, so a payment that fails is not made again every second.
    lastGainTime = platform::Clock::Format(now);
    // An exception leaving RewardPerMin would end its loop for good, so a failed payment is caught
    // here and the next check still comes.
    try {
        PayRewards(*stage, elapsed / kSecondsPerMinute);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Idle reward failed: ") + error.what());
        ReportOnce(std::string("挂机收益发放出错：") + error.what());
    }
}

std::optional<platform::DateTime> AdventureManager::ReadLastGainTime(
    const platform::DateTime& now) {
    std::string reason;
    if (auto moment = platform::Clock::Parse(lastGainTime, &reason)) {
        return moment;
    }
    platform::Log::Warning("Unreadable idle reward time \"" + lastGainTime + "\": " + reason);
    // Both messages quote the unreadable text, so they are made before it is overwritten. The new
    // time can be read at the next check; this one pays nothing.
    ReportOnce("存档中的挂机收益时间\"" + lastGainTime + "\"无法读取，挂机收益从现在起重新计时");
    lastGainTime = platform::Clock::Format(now);
    return std::nullopt;
}

void AdventureManager::PayRewards(const Adventure& stage, double minutes) {
    // Fixed amounts count whole minutes, chances the exact time: after 150 s minutes is 2.5 and
    // wholeMinutes is 2.
    const auto wholeMinutes = static_cast<std::int64_t>(std::floor(minutes));
    // The whole text is parsed before the first entry is paid, so a malformed one throws with
    // nothing handed out.
    for (const auto& entry : TextSyntax::ParseRewards(stage.adventureType->Value)) {
        PayEntry(entry, stage, minutes, wholeMinutes);
    }
}

void AdventureManager::PayEntry(const TextSyntax::RewardEntry& entry, const Adventure& stage,
                                double minutes, std::int64_t wholeMinutes) {
    switch (entry.kind) {
        case Kind::Currency:
            Need(PowerManager::instance, "PowerManager")
                .AddCount(static_cast<CountType>(entry.id),
                          SaturatedProduct(entry.amount, wholeMinutes));
            break;
        case Kind::ItemCount:
            AddStageItem(entry.id, SaturatedProduct(entry.count, wholeMinutes), stage);
            break;
        case Kind::ItemChance:
            // The roll gets the expected number of drops: 2.5 minutes at 20 percent give 0.5.
            AddStageItem(entry.id, RewardRoll::Count(minutes * entry.percent / 100), stage);
            break;
        case Kind::AppearanceCount:
            // The minutes play no part here, as a part is unlocked rather than counted. For the
            // same reason the chance case below asks only whether the roll succeeds at least once.
            Need(AppearanceManager::instance, "AppearanceManager").UnlockAppearance(entry.id, true);
            break;
        case Kind::AppearanceChance:
            if (RewardRoll::AtLeastOnce(entry.percent, minutes)) {
                Need(AppearanceManager::instance, "AppearanceManager")
                    .UnlockAppearance(entry.id, true);
            }
            break;
        case Kind::Ignored:
            break;
    }
}

void AdventureManager::AddStageItem(std::int32_t id, std::int64_t count, const Adventure& stage) {
    // A chance roll may come out at zero, and then no item must be created.
    if (count < 1) {
        return;
    }
    // The count is capped to the 32 bits a save entry holds. Only the pieces AddItem returns count
    // towards the guarantee.
    CountStageDrops(
        Need(BagManager::instance, "BagManager")
            .AddItem(std::make_shared<ItemSave>(id, SaturatingNarrow<std::int32_t>(count),
                                                stage.adventureType->EquipLevel, false, false),
                     true),
        true);
}

void AdventureManager::CountStageDrops(const std::vector<std::shared_ptr<Item>>& pieces,
                                       bool needRemind) {
    const auto stage = GetGuaJiAdventure(guaJiAdventureID);
    if (pieces.empty() || !stage) {
        return;
    }
    for (const auto& piece : pieces) {
        // One piece may complete the dry spell of several places, and each of them gets its own
        // guaranteed piece.
        for (const int place : dropGuarantee.Count(*piece)) {
            AddGuaranteedPiece(place, *stage, needRemind);
        }
    }
    // Told once after all pieces, so the panel shows the final count.
    if (adventurePanel) {
        adventurePanel->UpdateDropGuaranteeShow(dropGuarantee.DropsLeft());
    }
}

void AdventureManager::AddGuaranteedPiece(int place, const Adventure& stage, bool needRemind) {
    BagManager& bag = Need(BagManager::instance, "BagManager");
    const auto piece = dropGuarantee.Roll(place, stage, bag);
    if (!piece) {
        return;
    }
    // Goes straight into the bag without passing through CountStageDrops, so one guaranteed piece
    // cannot set off another from here.
    bag.AddPiece(piece, needRemind);
    // Told even where gains are not: the offline reward's list did not show it.
    if (const auto remind = RemindManager::instance) {
        remind->TipShow("装备保底：获得[" + piece->itemType->Name + "]", false, true);
    }
}

void AdventureManager::ReportOnce(const std::string& message) {
    // Only the latest message is remembered: the same text twice in a row shows once, but A, B, A
    // shows three times.
    if (message == lastReported_) {
        return;
    }
    lastReported_ = message;
    if (const auto remind = RemindManager::instance) {
        remind->ErrorWarning(message);
    }
}

std::vector<std::shared_ptr<AdventureSave>> AdventureManager::AdventureSaves() const {
    return SavesToWrite(adventure_List, &Adventure::adventureSave, unknownAdventureSave_List);
}
