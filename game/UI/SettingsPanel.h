#pragma once

#include "platform/core/GameObject.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

// The sound settings (effect and music volumes, the sound switch) and the power-saving switch.
// The sliders and switches change the working copy in Settings and the live sound and frame
// rate at once; only the save button stores them, and closing drops what was not saved.
class SettingsPanel : public platform::Behaviour {
public:
    static constexpr const char* powerSavingKey = "powerSaving";
    // Frames a second while saving power.
    static constexpr int powerSavingRate = 30;

    platform::Ref<platform::Slider> soundFx_Slider;
    platform::Ref<platform::Slider> music_Slider;
    platform::Ref<platform::Text> soundFx_Text;
    platform::Ref<platform::Text> music_Text;
    platform::Ref<platform::GameObject> switchOn;
    platform::Ref<platform::GameObject> switchOff;
    platform::Ref<platform::GameObject> powerSavingOn;
    platform::Ref<platform::GameObject> powerSavingOff;
    platform::RectTransform* settingsPanel = nullptr;
    platform::Vector2 defaultPostion;

    SettingsPanel();

    void OnSettingsClick();
    void OnSettingsCloseClick();
    void OnSettingsSaveClick();
    void OnSoundFxSliderChanged();
    void OnMusicSliderChanged();
    void OnSoundSwitchClick(int temp);
    void OnPowerSavingClick(int temp);

protected:
    void Awake() override;
    void Start() override;

private:
    static void UpdateSound();
    // Reads the stored power saving into Settings and caps the frame rate by it.
    static void ReadPowerSaving();
    static void ApplyPowerSaving();
    void ShowSwitch();
};
