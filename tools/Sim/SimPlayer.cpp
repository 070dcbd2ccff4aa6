/*
 * Plays the game from the managers and panels of the active scene, the way a player would press
 * through it. Play alternates between fighting the first stage without stars and idling after a
 * failed try, with a round of growth after each attempt. Growth picks the party, skills and gear
 * first, then breaks down spare equipment and spends on levels. The managers hold the game state;
 * the player itself keeps only the hour at which each stage fell, which Report prints. The SimGame
 * must exist before the player, since the constructor already reaches into the scene.
 */
#include "Sim/SimPlayer.h"

#include <algorithm>
#include <functional>
#include <iomanip>
#include <limits>

#include "Adventure/AdventureManager.h"
#include "Bag/BagManager.h"
#include "Bag/BagPanel.h"
#include "Bag/ItemPanel.h"
#include "Companion/CompanionManager.h"
#include "Companion/CompanionPanel.h"
#include "DataBase/Companion.h"
#include "DataBase/Profession.h"
#include "Managers/PowerManager.h"
#include "Skill/SkillManager.h"
#include "Skill/SkillPanel.h"
#include "Static/AppearanceEnum.h"
#include "Static/ItemEnum.h"
#include "Static/SceneTags.h"
#include "UI/NewPlayerGuide.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace {

// A screen's panel on the UI canvas, shown or not.
template <class Panel>
Panel& OnCanvas() {
    // The tagged canvas and the panel must both exist in the active scene, since neither pointer
    // is checked. Passing true also finds panels that are currently hidden, so no screen has to be
    // opened first.
    auto* canvas = platform::SceneManager::ActiveScene()->FindWithTag(SceneTags::uiCanvas);
    return *canvas->GetComponentInChildren<Panel>(true);
}

SkillPanel& SkillScreen() {
    auto* screen = platform::SceneManager::ActiveScene()->FindWithTag(SceneTags::skillPanel);
    return *screen->GetComponent<SkillPanel>();
}

// Party places count from 1, so an index of 0 means the companion sits out.
bool InParty(const Companion& companion) {
    return companion.companionSave->index > 0;
}

bool IsEquipment(const Item& item) {
    return item.itemType->Type == static_cast<std::int32_t>(ItemEnum::Equipment);
}

bool IsWeapon(const Item& item) {
    return item.appearanceEnum == AppearanceEnum::Melee1H || IsTwoHanded(item.appearanceEnum);
}

// What a level costs in all, the measure by which the cheapest thing is raised first.
std::int64_t Total(const UpgradePrice& price) {
    // Amounts of different currencies are added one for one, so a price of 100 and 20 counts as
    // 120. This only ranks prices; whether each can be paid is asked of CanPay.
    std::int64_t total = 0;
    for (const std::int64_t amount : price.countPrice) {
        total += amount;
    }
    return total;
}

// The next step of growth a player can pay for now: the cheapest level among professions and
// companions, or none.
std::function<void()> CheapestAffordable() {
    // Returns the raise as a function to call later, so nothing is spent here. An empty function
    // means nothing can be paid for, which ends the caller's loop.
    const PowerManager& power = *PowerManager::instance;
    std::int64_t cheapest = std::numeric_limits<std::int64_t>::max();
    std::function<void()> raise;
    // The comparison is strict, so the first of equal prices wins: payable totals of 120, 80 and
    // 80 choose the first 80. Professions are offered before companions and therefore win ties
    // against them.
    const auto consider = [&](const std::optional<UpgradePrice>& cost, std::function<void()> act) {
        if (cost && power.CanPay(*cost) && Total(*cost) < cheapest) {
            cheapest = Total(*cost);
            raise = std::move(act);
        }
    };
    SkillManager& skills = *SkillManager::instance;
    for (const auto& profession : skills.GetProfessionList()) {
        // The game refuses to teach a profession before its prerequisites are at their highest.
        const bool learnable =
            profession->professionSave->Level > 0 || !skills.MissingPrerequisite(*profession);
        if (learnable && profession->professionSave->Level < profession->professionType->MaxLevel) {
            // The profession is captured by copy because the loop variable is gone by the time the
            // raise is called.
            consider(skills.UpgradePriceCal(*profession),
                     [&skills, profession] { skills.UpgradeProfession(*profession); });
        }
    }
    CompanionManager& companions = *CompanionManager::instance;
    for (const auto& companion : companions.GetCompanionList()) {
        // Levels of a companion who never fights would be wasted.
        if (InParty(*companion) &&
            companion->companionSave->Level < companion->companionType->MaxLevel) {
            consider(companions.UpgradePriceCal(*companion),
                     [&companions, companion] { companions.UpgradeCompanion(*companion); });
        }
    }
    return raise;
}

}  // namespace

SimPlayer::SimPlayer(SimGame& game, Wearing wearing) : game_(game), wearing_(wearing) {
    // It knows its way without the new player's guide.
    OnCanvas<NewPlayerGuide>().OnSkipClick();
    // Entries follow the order of adventure_List, and TryNextStage finds a stage's entry by its
    // position there, so the two must stay in step.
    for (const auto& stage : AdventureManager::instance->adventure_List) {
        clears_.push_back({stage->adventureType->ID, std::nullopt});
    }
}

// The hour limit is checked only between idle waits, so a streak of wins is never cut short. Each
// wait is 600 seconds, a sixth of an hour. After the last stage falls, one more Grow and one more
// wait still run, but its clear hour is already recorded.
void SimPlayer::Play(double hours) {
    while (game_.hours() < hours && !AllCleared()) {
        // A win sends the player straight on to the next stage; a defeat waits for the idle
        // rewards to make the hero stronger.
        while (TryNextStage() && !AllCleared()) {
            Grow();
        }
        Grow();
        game_.Idle(tryEverySeconds);
    }
}

bool SimPlayer::AllCleared() const {
    // With no stages at all this is true, and Play returns at once.
    return std::ranges::all_of(clears_, [](const Clear& clear) { return clear.hours.has_value(); });
}

bool SimPlayer::TryNextStage() {
    AdventureManager& adventures = *AdventureManager::instance;
    // The first stage without stars is the next one, so a later call moves on only once a win has
    // given this stage stars.
    const auto next = std::ranges::find_if(adventures.adventure_List, [](const auto& stage) {
        return stage->adventureSave->Stars <= 0;
    });
    // The end test must come first, since end cannot be dereferenced. A stage that is still locked
    // counts as a failed try, which sends Play back to idling.
    if (next == adventures.adventure_List.end() || !(*next)->isUnlock) {
        return false;
    }
    if (!game_.FightStage(**next).won) {
        return false;
    }
    // The distance from the start of the list is the index into clears_: the third stage writes
    // clears_[2]. The hour is read after the fight.
    clears_[static_cast<std::size_t>(next - adventures.adventure_List.begin())].hours =
        game_.hours();
    // The best stage won pays best.
    adventures.SetGuaJiAdventure(*next);
    return true;
}

// The order matters. Companions are placed before levels are bought, because only those in the
// party are considered for a raise. Gear is put on before the rest is decomposed, because whatever
// is not worn by then is broken down.
void SimPlayer::Grow() {
    PlaceBestCompanions();
    EquipBestSkills();
    if (wearing_ == Wearing::AutoEquip) {
        WearStrongest();
    } else {
        WearStrongestWeapon();
    }
    DecomposeTheRest();
    RaiseWhatIsAffordable();
}

void SimPlayer::PlaceBestCompanions() {
    CompanionManager& companions = *CompanionManager::instance;
    // A copy of the list, so sorting and cutting it leaves the manager's own order alone.
    std::vector<std::shared_ptr<Companion>> ranked = companions.GetCompanionList();
    std::ranges::stable_sort(ranked, std::greater<>{}, [](const auto& companion) {
        return PowerManager::instance->CompanionPower(*companion);
    });
    // Cuts the ranking to the party size, or keeps all when fewer companions exist, so resize
    // never adds null entries.
    ranked.resize(std::min(ranked.size(), CompanionManager::partySize));
    CompanionPanel& screen = OnCanvas<CompanionPanel>();
    for (std::size_t place = 0; place < ranked.size(); ++place) {
        // A place that already holds the right companion is left alone. The array counts from 0
        // but the screen from 1, so companionArr[0] is place 1.
        if (companions.companionArr[place] != ranked[place]) {
            screen.OnCompanionAddClick(static_cast<std::int32_t>(place + 1));
            screen.CompanionSlotClick(ranked[place]);
        }
    }
}

// The three skills of the highest professions learned, as a player fills the equip slots.
void SimPlayer::EquipBestSkills() {
    SkillManager& skills = *SkillManager::instance;
    std::vector<std::shared_ptr<Skill>> learned;
    for (const auto& skill : skills.GetSkillList()) {
        if (skill->profession && skill->profession->professionSave->Level > 0) {
            learned.push_back(skill);
        }
    }
    // The sort is stable, so skills of equal profession level keep their list order: levels 3, 5,
    // 5 become 5, 5, 3 with the two fives unswapped.
    std::ranges::stable_sort(learned, std::greater<>{}, [](const auto& skill) {
        return skill->profession->professionSave->Level;
    });
    SkillPanel& screen = SkillScreen();
    // Stops at whichever runs out first, learned skills or slots, so with too few skills the
    // remaining slots stay as they are.
    for (std::size_t slot = 0; slot < learned.size() && slot < skills.skill_Arr.size(); ++slot) {
        if (skills.skill_Arr[slot] != learned[slot]) {
            const auto index = static_cast<std::int32_t>(slot + 1);
            screen.OnAddSkillClick(index);
            screen.SkillSlotClick(learned[slot]);
        }
    }
}

void SimPlayer::WearStrongest() {
    OnCanvas<BagPanel>().OnAutoEquipClick();
}

void SimPlayer::WearStrongestWeapon() {
    std::shared_ptr<Item> strongest;
    for (const auto& item : BagManager::instance->GetItemList()) {
        // Among weapons of equal power the first in the bag is kept.
        if (IsEquipment(*item) && IsWeapon(*item) &&
            (!strongest || item->power > strongest->power)) {
            strongest = item;
        }
    }
    // Nothing to do when the bag holds no weapon or the strongest is already on.
    if (!strongest || strongest->itemSave->isEquiped) {
        return;
    }
    ItemPanel& panel = OnCanvas<ItemPanel>();
    panel.Open(strongest);
    panel.OnUseClick();
}

void SimPlayer::DecomposeTheRest() {
    BagManager& bag = *BagManager::instance;
    // The spare items are gathered first, so the bag is not changed while its list is being
    // walked. In the weapon-only mode this takes armour and other unworn equipment too.
    std::vector<std::shared_ptr<Item>> spare;
    for (const auto& item : bag.GetItemList()) {
        if (IsEquipment(*item) && !item->itemSave->isEquiped) {
            spare.push_back(item);
        }
    }
    for (const auto& item : spare) {
        // Passes the item's whole count, so a stack goes in one call.
        bag.DecomposeItem(*item, item->itemSave->Count, false);
    }
}

void SimPlayer::RaiseWhatIsAffordable() {
    const PowerManager& power = *PowerManager::instance;
    const auto purse = [&power] { return power.professionExp + power.skillExp + power.coin; };
    // The choice is made afresh after each raise, since paying changes what is affordable. The
    // purse adds three balances only to notice spending: 500 falling to 380 goes on, 500 staying
    // 500 stops.
    while (const auto raise = CheapestAffordable()) {
        const std::int64_t before = purse();
        raise();
        // A raise the game refuses costs nothing; trying it again would never end.
        if (purse() == before) {
            break;
        }
    }
}

void SimPlayer::Report(std::ostream& out) const {
    const auto& adventures = AdventureManager::instance->adventure_Dic;
    // Stages come out in list order, whatever the order of clearing. An hour of 12.34 prints as
    // 12.3.
    for (const Clear& clear : clears_) {
        out << "stage " << adventures.at(clear.stageId)->StageNumber();
        if (clear.hours) {
            out << " cleared at " << std::fixed << std::setprecision(1) << *clear.hours << " h\n";
        } else {
            out << " not cleared\n";
        }
    }
    out << "power " << PowerManager::instance->power << "\n";
}
