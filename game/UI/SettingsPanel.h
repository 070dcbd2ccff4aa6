#pragma once

#include "platform/core/GameObject.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

// The sound settings: effect and music volumes and the sound switch. The sliders and the switch
// change the working copy in Settings and the live sound at once; only the save button stores
// them, and closing drops what was not saved.
class SettingsPanel : public platform::Behaviour {
public:
    platform::Ref<platform::Slider> soundFx_Slider;
    platform::Ref<platform::Slider> music_Slider;
    platform::Ref<platform::Text> soundFx_Text;
    platform::Ref<platform::Text> music_Text;
    platform::Ref<platform::GameObject> switchOn;
    platform::Ref<platform::GameObject> switchOff;
    platform::RectTransform* settingsPanel = nullptr;
    platform::Vector2 defaultPostion;

    SettingsPanel();

    void OnSettingsClick();
    void OnSettingsCloseClick();
    void OnSettingsSaveClick();
    void OnSoundFxSliderChanged();
    void OnMusicSliderChanged();
    void OnSoundSwitchClick(int temp);

protected:
    void Awake() override;
    void Start() override;

private:
    static void UpdateSound();
    void ShowSwitch();
};
