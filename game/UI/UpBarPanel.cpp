/*
 * Copies the PowerManager's counts into the texts of the top bar. Awake subscribes to its change
 * event and Start draws the first values; after that, each event redraws the whole bar, whichever
 * count changed.
 */
#include "UI/UpBarPanel.h"

#include <stdexcept>
#include <string>

#include "Managers/PowerManager.h"
#include "Static/Settings.h"
#include "platform/ui/Text.h"

void UpBarPanel::Awake() {
    const auto manager = PowerManager::instance;
    if (!manager) {
        throw std::logic_error("The top bar needs the PowerManager, created before it");
    }
    platform::Ref<UpBarPanel> self = this;
    // The subscription is kept in a member, and the callback tests the panel before using it.
    subscription_ = manager->OnPowerManagerChanged.Subscribe([self] {
        if (self) {
            self->OnPowerManagerChanged();
        }
    });
}

void UpBarPanel::Start() {
    // Fills the bar without waiting for a first change.
    OnPowerManagerChanged();
}

void UpBarPanel::OnPowerManagerChanged() {
    const auto manager = PowerManager::instance;
    if (!manager) {
        return;
    }
    // Large amounts go through the manager's number formatting; energy and total level are written
    // as plain digits.
    const auto big = [&](CountType type) {
        return PowerManager::NumToNumAndChinese(manager->GetCount(type));
    };
    professionExp->text = big(CountType::professionExp);
    skillExp->text = big(CountType::skillExp);
    coin->text = big(CountType::coin);
    gem->text = big(CountType::gem);
    power->text = big(CountType::power);
    energy->text = std::to_string(manager->GetCount(CountType::energy)) + " / " +
                   std::to_string(Settings::maxEnergy);
    totalLevel->text = std::to_string(manager->GetCount(CountType::totalLevel));
}
