#include "Bag/Appearance/AppearanceSlot.h"

#include "Bag/Appearance/AppearanceManager.h"

namespace {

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
    UpdateSlot();
    // The reward is the unlock itself.
    locked->SetActive(false);
}

void AppearanceSlot::UpdateSlot() {
    icon->sprite = appearance->icon;
    locked->SetActive(!Owned(*appearance));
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
