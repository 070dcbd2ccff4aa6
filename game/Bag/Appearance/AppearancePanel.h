#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Static/AppearanceEnum.h"
#include "Static/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/render/Color.h"
#include "platform/rig/WeaponType.h"

class AppearanceSlot;

namespace platform {
class Button;
class Image;
class Slider;
class Toggle;
}  // namespace platform

// The bag's wardrobe: a row of kind toggles over a grid of part slots, the full-hair and
// helmet switches, and a colour panel that paints hair, eyes or beard with three sliders.
class AppearancePanel : public platform::Behaviour {
public:
    static constexpr std::size_t toggleCount = static_cast<std::size_t>(AppearanceEnum::None);

    platform::Ref<platform::GameObject> transformParent;
    platform::Ref<platform::GameObject> paintPanel;
    platform::Ref<platform::Slider> r_Slider;
    platform::Ref<platform::Slider> g_Slider;
    platform::Ref<platform::Slider> b_Slider;
    // The colour being painted, beside the sliders.
    platform::Ref<platform::Image> colourPreview;
    platform::RectTransform* pos = nullptr;
    platform::Color32 tempColor;
    platform::Ref<platform::Button> paintButton;
    // Toggle k shows the parts of kind k.
    std::array<platform::Ref<platform::Toggle>, toggleCount> toggles_Arr{};
    std::vector<platform::Ref<AppearanceSlot>> appearanceSlots_Arr;
    AppearanceEnum currentType = AppearanceEnum::Helmet;
    platform::Vector2 defaultPos = Settings::ui_init_pos;
    // The colour panel was opened and the stored colours are not back on the hero yet.
    bool needCloseUpdate = false;
    platform::WeaponType weaponType = platform::WeaponType::Melee1H;

    void SetWeaponType(platform::WeaponType kind);
    void PanelInit();
    void PanelDeInit();

    void OnAppearancePanelClick();
    void OnAppearancePanelCloseClick();
    void OnAppearanceToggleClick(std::int32_t index);
    void OnPaintClick();
    // `type` is "R", "G" or "B".
    void OnSliderChanged(const std::string& type);
    void OnPaintDetermineClick();
    void OnPaintCancelClick();
    void OnPaintPanelCloseClick();
    void OnFullHairClick();
    void OnShowHelmetClick();

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowKind(AppearanceEnum kind);
    void ShowTempColor();
    void ClosePaintPanel();
    void PutStoredColoursBack();
};
