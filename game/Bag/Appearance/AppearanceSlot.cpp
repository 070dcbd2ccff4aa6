#include "Bag/Appearance/AppearanceSlot.h"

#include "Bag/Appearance/AppearanceManager.h"

namespace {

// A part without a save record counts as locked.
bool Owned(const Appearance& part) {
    return part.appearanceSave && part.appearanceSave->isUnlock;
}

}  // namespace

void AppearanceSlot::Awake() {
    equiped->SetActive(false);
    text_Count->gameObject().SetActive(false);
    if (const auto manager = AppearanceManager::instance) {
        const platform::Ref<AppearanceSlot> self = this;
        unlockSubscription_ =
            manager->OnAppearanceUnlock.Subscribe([self](const std::shared_ptr<Appearance>& ap) {
                if (self) {
                    self->OnAppearanceUnlock(ap);
                }
            });
        changeSubscription_ = manager->OnAppearanceChanged.Subscribe(
            [self](std::int32_t, std::int32_t, const AppearanceObject&) {
                if (self) {
                    self->OnAppearanceChanged();
                }
            });
    }
}

void AppearanceSlot::SetSlot(const std::shared_ptr<Appearance>& part) {
    if (!part) {
        return;
    }
    appearance = part;
    num = 0;
    text_Count->gameObject().SetActive(false);
    nameplate->SetActive(true);
    nameplate->GetComponentInChildren<platform::Text>()->text = part->appearanceType->Name;
    UpdateSlot();
}

void AppearanceSlot::SetSlot(const std::shared_ptr<Appearance>& part, std::int32_t rewardNum,
                             const std::string& value) {
    if (!part) {
        return;
    }
    appearance = part;
    num = rewardNum;
    nameplate->SetActive(false);
    equiped->SetActive(Owned(*part));
    if (Owned(*part)) {
        equiped->GetComponentInChildren<platform::Text>()->text = "解锁";
    }
    // A pooled slot shows no amount left from its last reward.
    text_Count->gameObject().SetActive(!value.empty());
    // "C:50" shows 50 and "%:25" shows 25%. Without a colon the whole text becomes the kind and
    // the number is empty.
    if (!value.empty()) {
        const auto colon = value.find(':');
        const std::string kind = value.substr(0, colon);
        const std::string number = colon == std::string::npos ? "" : value.substr(colon + 1);
        if (num == 1 && kind == "C") {
            text_Count->text = number;
        } else if (num == 1 && kind == "%") {
            text_Count->text = number + "%";
        }
    }
    // Must run before the lock is hidden below, because UpdateSlot shows the lock for a part not
    // owned yet.
    UpdateSlot();
    // The reward is the unlock itself.
    locked->SetActive(false);
}

void AppearanceSlot::UpdateSlot() {
    icon->sprite = appearance->icon;
    locked->SetActive(!Owned(*appearance));
    ShowWorn();
}

void AppearanceSlot::OnAppearanceChanged() {
    if (appearance) {
        ShowWorn();
    }
}

// A reward slot's marker says "解锁" and is left to it.
void AppearanceSlot::ShowWorn() {
    const auto manager = AppearanceManager::instance;
    if (num != 0 || !manager) {
        return;
    }
    const AppearanceEnum kind = isMelee1H_2 ? AppearanceEnum::Melee1H_2
                                            : ParseAppearanceEnum(appearance->appearanceType->Type);
    const bool worn = manager->Wears(kind, appearance->appearanceType->ID);
    equiped->SetActive(worn);
    // A kind's default part is worn before its record is given (a save from before the starter
    // parts): the hero's own, it shows no lock.
    locked->SetActive(!worn && !Owned(*appearance));
    // A slot of another kind is hidden and still keeps its mark.
    if (worn) {
        equiped->GetComponentInChildren<platform::Text>(true)->text = wornText;
    }
}

void AppearanceSlot::OnAppearanceSlotClick() {
    const auto manager = AppearanceManager::instance;
    if (num != 0 || !appearance || !manager) {
        return;
    }
    const AppearanceChange change =
        isMelee1H_2 ? AppearanceChange::SecondHandWeapon : AppearanceChange::Part;
    const auto code = static_cast<std::int32_t>(change);
    if (Owned(*appearance)) {
        manager->AppearanceUpdate(code, appearance);
    } else {
        manager->LockedAppearanceUpdate(code, appearance);
    }
}

void AppearanceSlot::OnAppearanceUnlock(const std::shared_ptr<Appearance>& ap) {
    // A set and its pieces share one record.
    if (appearance && ap && appearance->appearanceSave == ap->appearanceSave) {
        UpdateSlot();
    }
}
