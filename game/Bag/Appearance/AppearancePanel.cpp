/*
 * Shows the cosmetic parts as slots, one kind at a time, and lets the player try paint colours on
 * the hero before storing them. Toggles are indexed by the value of AppearanceEnum, and
 * currentType holds the kind whose slots are active. Sliders edit tempColor, which goes to the
 * hero through the manager's change event and is stored only on confirmation; closing the paint
 * panel sends the stored colours out again. Both panels are opened by moving them to {0, 0} and
 * closed by moving them back to defaultPos.
 */
#include "Bag/Appearance/AppearancePanel.h"

#include "Bag/Appearance/AppearanceManager.h"
#include "Bag/Appearance/AppearanceSlot.h"
#include "Managers/MusicManager.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

using platform::WeaponType;

// The weapon toggles a weapon kind can use, in this order.
constexpr std::array kWeaponToggles{AppearanceEnum::Shield,  AppearanceEnum::Melee1H,
                                    AppearanceEnum::Melee2H, AppearanceEnum::Staff,
                                    AppearanceEnum::Bow,     AppearanceEnum::Melee1H_2};

// `usable[i]` belongs to `kWeaponToggles[i]`, so reordering that list means reordering each row
// below.
struct WeaponToggles {
    WeaponType kind;
    std::array<bool, kWeaponToggles.size()> usable;
};

// For MeleePaired the second and sixth entries are true, which enables Melee1H and Melee1H_2.
constexpr std::array kUsableWeaponToggles{
    WeaponToggles{WeaponType::Melee1H, {true, true, false, false, false, false}},
    WeaponToggles{WeaponType::Melee2H, {false, false, true, false, false, false}},
    WeaponToggles{WeaponType::MeleePaired, {false, true, false, false, false, true}},
    WeaponToggles{WeaponType::Bow, {false, false, false, false, true, false}},
    WeaponToggles{WeaponType::Firearm1H, {false, false, false, true, false, false}},
};

// Position of a kind's toggle in toggles_Arr.
std::size_t Index(AppearanceEnum kind) {
    return static_cast<std::size_t>(kind);
}

AppearanceEnum KindOf(const AppearanceSlot& slot) {
    return ParseAppearanceEnum(slot.appearance->appearanceType->Type);
}

// The stored colour a kind is painted with; none for the kinds that take no paint.
platform::Color32* StoredColour(AppearanceEnum kind) {
    // The pointer leads into the manager's own `colors`, so writing through it is what stores a
    // colour.
    const auto manager = AppearanceManager::instance;
    if (!manager) {
        return nullptr;
    }
    switch (kind) {
        case AppearanceEnum::Hair:
            return &manager->colors.hairColor;
        case AppearanceEnum::Eyes:
            return &manager->colors.eyesColor;
        case AppearanceEnum::Beard:
            return &manager->colors.beardColor;
        default:
            return nullptr;
    }
}

// Lists the same kinds as StoredColour. A new paintable kind also needs a case in ColourChange,
// which would otherwise paint the hair.
bool Paintable(AppearanceEnum kind) {
    return kind == AppearanceEnum::Hair || kind == AppearanceEnum::Beard ||
           kind == AppearanceEnum::Eyes;
}

// The change code that shows a colour of this kind on the hero.
AppearanceChange ColourChange(AppearanceEnum kind) {
    switch (kind) {
        case AppearanceEnum::Eyes:
            return AppearanceChange::EyesColor;
        case AppearanceEnum::Beard:
            return AppearanceChange::BeardColor;
        default:
            return AppearanceChange::HairColor;
    }
}

// Goes through the manager's AppearanceUpdate, which stores parts and flips flags but only passes
// colours on. Without a manager nothing happens.
void ChangeLook(AppearanceChange change, const AppearanceObject& obj = {}) {
    if (const auto manager = AppearanceManager::instance) {
        manager->AppearanceUpdate(static_cast<std::int32_t>(change), obj);
    }
}

// Expects a Text somewhere below the slider. The byte is written as digits, so 200 shows as "200".
void ShowValue(platform::Slider& slider, std::uint8_t value) {
    slider.gameObject().GetComponentInChildren<platform::Text>()->text = std::to_string(value);
}

}  // namespace

void AppearancePanel::Awake() {
    // The paint button sits among the toggles.
    for (platform::GameObject* child : toggles_Arr[0]->gameObject().parent()->children()) {
        // The first sibling with a Button is taken, so another button placed before it would be
        // picked instead.
        if (auto* button = child->GetComponent<platform::Button>()) {
            paintButton = button;
            break;
        }
    }
    // Stays off until a toggle click leads to a kind that takes paint.
    paintButton->interactable = false;
    pos = gameObject().rectTransform();
    pos->anchoredPosition = defaultPos;
    paintPanel->rectTransform()->anchoredPosition = defaultPos;
}

// Creates a slot for each part in the manager's list, armour pieces included, then collects the
// slots and shows the helmets.
void AppearancePanel::Start() {
    if (const auto manager = AppearanceManager::instance) {
        for (const auto& part : manager->appearance_List) {
            platform::GameObject& object =
                platform::Resources::Instantiate(AppearanceSlot::prefab, transformParent.get());
            // Found by the name it shows.
            object.name = part->appearanceType->Name;
            object.GetComponent<AppearanceSlot>()->SetSlot(part);
        }
    }
    for (AppearanceSlot* slot : gameObject().GetComponentsInChildren<AppearanceSlot>(true)) {
        appearanceSlots_Arr.emplace_back(slot);
    }
    for (const auto& slot : appearanceSlots_Arr) {
        // Has to agree with currentType below, because a toggle click rebuilds the view only when
        // the kind differs from it.
        slot->gameObject().SetActive(KindOf(*slot) == AppearanceEnum::Helmet);
    }
    currentType = AppearanceEnum::Helmet;
    SetWeaponType(weaponType);
}

// Enables the weapon toggles that fit the weapon kind and returns to the helmets. With Bow, the
// Bow toggle is usable and the other five are not.
void AppearancePanel::SetWeaponType(WeaponType kind) {
    weaponType = kind;
    for (const WeaponToggles& row : kUsableWeaponToggles) {
        if (row.kind != kind) {
            continue;
        }
        for (std::size_t i = 0; i < kWeaponToggles.size(); ++i) {
            toggles_Arr[Index(kWeaponToggles[i])]->interactable = row.usable[i];
        }
    }
    // Helmet is not among the weapon toggles, so the loop above never disables it and it suits
    // every weapon kind.
    toggles_Arr[Index(AppearanceEnum::Helmet)]->SetIsOn(true);
    currentType = AppearanceEnum::Helmet;
}

void AppearancePanel::PanelInit() {
    SetWeaponType(weaponType);
}

// Undoes what was only tried on, then moves both panels away.
void AppearancePanel::PanelDeInit() {
    // Set by LockedAppearanceUpdate when a part was shown without being stored; AppearanceInit
    // clears it.
    if (AppearanceManager::needToInitAppearance) {
        if (const auto manager = AppearanceManager::instance) {
            manager->AppearanceInit();
            // The stored look leaves out weapons and shield: a weapon tried on would stay.
            manager->WeaponUpdate(weaponType);
        }
    }
    pos->anchoredPosition = defaultPos;
    paintPanel->rectTransform()->anchoredPosition = defaultPos;
    // Set since the paint panel was opened. After a confirmed colour it is still set, and the
    // colours sent are then the ones just stored.
    if (needCloseUpdate) {
        PutStoredColoursBack();
        needCloseUpdate = false;
    }
}

void AppearancePanel::OnAppearancePanelClick() {
    pos->anchoredPosition = {0, 0};
}

// Only moves the panel; restoring the look is left to PanelDeInit.
void AppearancePanel::OnAppearancePanelCloseClick() {
    pos->anchoredPosition = defaultPos;
}

void AppearancePanel::OnAppearanceToggleClick(std::int32_t index) {
    // The index comes from outside and serves as both array position and enum value, so it is
    // checked before either use.
    if (index < 0 || static_cast<std::size_t>(index) >= toggleCount) {
        return;
    }
    MusicManager::PlayClick();
    const auto kind = static_cast<AppearanceEnum>(index);
    const bool on = toggles_Arr[static_cast<std::size_t>(index)]->isOn();
    // A toggle going off, or the kind already shown, leaves the slots alone.
    if (on && kind != currentType) {
        ShowKind(kind);
    }
    // For a toggle going off the shown kind decides. Changing from Hair to Cape, the Hair toggle's
    // own call must not enable the button again once Cape is shown.
    paintButton->interactable = Paintable(on ? kind : currentType);
}

// Activates the slots of one kind and hides the rest.
void AppearancePanel::ShowKind(AppearanceEnum kind) {
    for (const auto& slot : appearanceSlots_Arr) {
        // Cleared on every slot first, so a weapon offered for the second hand before counts for
        // the main hand again.
        slot->isMelee1H_2 = false;
        if (kind == AppearanceEnum::Melee1H_2) {
            // The one-handed weapons, offered for the second hand.
            const bool oneHanded = KindOf(*slot) == AppearanceEnum::Melee1H;
            slot->gameObject().SetActive(oneHanded);
            slot->isMelee1H_2 = oneHanded;
        } else {
            slot->gameObject().SetActive(KindOf(*slot) == kind);
        }
        // The worn mark of a one-handed weapon follows the hand it is offered for.
        slot->OnAppearanceChanged();
    }
    currentType = kind;
}

// Starts painting from the stored colour of the shown kind and opens the paint panel.
void AppearancePanel::OnPaintClick() {
    if (const platform::Color32* stored = StoredColour(currentType)) {
        tempColor = *stored;
    }
    for (const auto& [slider, value] :
         {std::pair{r_Slider.get(), tempColor.r}, std::pair{g_Slider.get(), tempColor.g},
          std::pair{b_Slider.get(), tempColor.b}}) {
        // Set without notifying, so that OnSliderChanged does not send colours to the hero while
        // the panel is only being filled.
        slider->SetValueWithoutNotify(value);
        ShowValue(*slider, value);
    }
    ShowTempColor();
    paintPanel->rectTransform()->anchoredPosition = {0, 0};
    // From here on the hero may show a colour that is not stored, so closing has to send the
    // stored ones.
    needCloseUpdate = true;
}

// `type` selects the slider and the channel of tempColor it edits. Any other text changes no
// channel.
void AppearancePanel::OnSliderChanged(const std::string& type) {
    platform::Slider* slider = nullptr;
    std::uint8_t* channel = nullptr;
    if (type == "R") {
        slider = r_Slider.get();
        channel = &tempColor.r;
    } else if (type == "G") {
        slider = g_Slider.get();
        channel = &tempColor.g;
    } else if (type == "B") {
        slider = b_Slider.get();
        channel = &tempColor.b;
    }
    if (slider) {
        *channel = static_cast<std::uint8_t>(slider->value());
        // Shows the byte and not the slider's own value: 127.9 is cut to 127. The slider's range
        // has to stay within 0 to 255 to fit the channel.
        ShowValue(*slider, *channel);
        ShowTempColor();
    }
    // Shown on the hero, stored only when confirmed.
    if (Paintable(currentType)) {
        ChangeLook(ColourChange(currentType), tempColor);
    }
}

void AppearancePanel::ShowTempColor() {
    // The preview image is optional.
    if (colourPreview) {
        colourPreview->color = tempColor.ToColor();
    }
}

// Stores the tried colour. No event is needed, as the slider changes have already shown it on the
// hero.
void AppearancePanel::OnPaintDetermineClick() {
    paintPanel->rectTransform()->anchoredPosition = defaultPos;
    if (platform::Color32* stored = StoredColour(currentType)) {
        *stored = tempColor;
    }
}

void AppearancePanel::OnPaintCancelClick() {
    ClosePaintPanel();
}

void AppearancePanel::OnPaintPanelCloseClick() {
    ClosePaintPanel();
}

// Drops the tried colour: tempColor is not stored, and the hero gets the stored colours back.
void AppearancePanel::ClosePaintPanel() {
    paintPanel->rectTransform()->anchoredPosition = defaultPos;
    PutStoredColoursBack();
    needCloseUpdate = false;
}

// Sends all three colours, so it need not know which kind was painted, even if the shown kind has
// changed since.
void AppearancePanel::PutStoredColoursBack() {
    const auto manager = AppearanceManager::instance;
    if (!manager) {
        return;
    }
    ChangeLook(AppearanceChange::HairColor, manager->colors.hairColor);
    ChangeLook(AppearanceChange::EyesColor, manager->colors.eyesColor);
    ChangeLook(AppearanceChange::BeardColor, manager->colors.beardColor);
}

// The flag lives in the manager and flips with each click, so the panel keeps no state for it; the
// helmet button below works the same way.
void AppearancePanel::OnFullHairClick() {
    ChangeLook(AppearanceChange::FullHair);
}

void AppearancePanel::OnShowHelmetClick() {
    ChangeLook(AppearanceChange::HideHelmet);
}
