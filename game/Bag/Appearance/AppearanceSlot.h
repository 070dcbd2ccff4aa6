#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "DataBase/Appearance.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One cosmetic part in a grid: on the appearance screen (`num` 0) a part to wear or try on, as
// a reward (`num` 1) a detached copy with its amount.
class AppearanceSlot : public platform::Behaviour {
public:
    // The template every grid of parts fills itself from.
    static constexpr const char* prefab = "Prefabs/AppearanceSlot";

    std::shared_ptr<Appearance> appearance;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::GameObject> locked;
    platform::Ref<platform::GameObject> equiped;
    platform::Ref<platform::Text> text_Count;
    // The part's name under its icon, which only the screen's slots show.
    platform::Ref<platform::GameObject> nameplate;
    // Offers its one-handed weapon for the second hand.
    bool isMelee1H_2 = false;
    std::int32_t num = 0;

    // A null part leaves the slot as it was.
    void SetSlot(const std::shared_ptr<Appearance>& part);
    // `value` is "C:count" or "%:chance"; empty shows no amount.
    void SetSlot(const std::shared_ptr<Appearance>& part, std::int32_t rewardNum,
                 const std::string& value);
    void UpdateSlot();
    std::shared_ptr<Appearance> GetAppearance() const { return appearance; }

    void OnAppearanceSlotClick();
    void OnAppearanceUnlock(const std::shared_ptr<Appearance>& ap);
    // A slot of the screen marks the part the hero wears of its kind.
    void OnAppearanceChanged();

    static constexpr const char* wornText = "使用中";

protected:
    void Awake() override;

private:
    void ShowWorn();

    platform::Subscription unlockSubscription_;
    platform::Subscription changeSubscription_;
};
