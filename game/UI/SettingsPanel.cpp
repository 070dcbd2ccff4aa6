#include "UI/SettingsPanel.h"

#include <string>

#include "Managers/MusicManager.h"
#include "Managers/RemindManager.h"
#include "Static/NumberText.h"
#include "Static/Settings.h"
#include "platform/core/FrameRate.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

std::string Percent(float sliderValue) {
    return NumberText::Fixed(sliderValue, 0);
}

}  // namespace

SettingsPanel::SettingsPanel() : defaultPostion(Settings::ui_init_pos) {}

void SettingsPanel::Awake() {
    settingsPanel = gameObject().rectTransform();
    settingsPanel->anchoredPosition = defaultPostion;
}

void SettingsPanel::Start() {
    MusicManager::ReadSoundPreferences();
    ReadPowerSaving();
    ShowSwitch();
}

void SettingsPanel::ReadPowerSaving() {
    Settings::isPowerSaving = platform::PlayerPrefs::GetInt(powerSavingKey, 0);
    ApplyPowerSaving();
}

void SettingsPanel::ApplyPowerSaving() {
    platform::FrameRate::cap = Settings::isPowerSaving == 1 ? powerSavingRate : 0;
}

void SettingsPanel::UpdateSound() {
    if (auto music = MusicManager::instance) {
        music->UpdateSettings();
    }
}

void SettingsPanel::ShowSwitch() {
    switchOn->SetActive(Settings::isSoundOn == 1);
    switchOff->SetActive(Settings::isSoundOn != 1);
    powerSavingOn->SetActive(Settings::isPowerSaving == 1);
    powerSavingOff->SetActive(Settings::isPowerSaving != 1);
}

void SettingsPanel::OnSettingsClick() {
    Settings::soundFx = platform::PlayerPrefs::GetFloat(MusicManager::soundFxKey, 1);
    Settings::music = platform::PlayerPrefs::GetFloat(MusicManager::musicKey, 1);
    // Without notifying: opening the panel changes no sound.
    soundFx_Slider->SetValueWithoutNotify(Settings::soundFx * 100);
    music_Slider->SetValueWithoutNotify(Settings::music * 100);
    soundFx_Text->text = Percent(soundFx_Slider->value());
    music_Text->text = Percent(music_Slider->value());
    settingsPanel->anchoredPosition = {0, 0};
}

void SettingsPanel::OnSoundFxSliderChanged() {
    Settings::soundFx = soundFx_Slider->value() / 100;
    soundFx_Text->text = Percent(soundFx_Slider->value());
    UpdateSound();
}

void SettingsPanel::OnMusicSliderChanged() {
    Settings::music = music_Slider->value() / 100;
    music_Text->text = Percent(music_Slider->value());
    UpdateSound();
}

void SettingsPanel::OnSoundSwitchClick(int temp) {
    Settings::isSoundOn = temp;
    ShowSwitch();
    UpdateSound();
}

void SettingsPanel::OnPowerSavingClick(int temp) {
    Settings::isPowerSaving = temp;
    ShowSwitch();
    ApplyPowerSaving();
}

void SettingsPanel::OnSettingsSaveClick() {
    platform::PlayerPrefs::SetFloat(MusicManager::soundFxKey, Settings::soundFx);
    platform::PlayerPrefs::SetFloat(MusicManager::musicKey, Settings::music);
    platform::PlayerPrefs::SetInt(MusicManager::isSoundOnKey, Settings::isSoundOn);
    platform::PlayerPrefs::SetInt(powerSavingKey, Settings::isPowerSaving);
    if (auto remind = RemindManager::instance) {
        remind->TipShow("设置已保存", false, true);
    }
}

void SettingsPanel::OnSettingsCloseClick() {
    MusicManager::ReadSoundPreferences();
    ReadPowerSaving();
    settingsPanel->anchoredPosition = defaultPostion;
    ShowSwitch();
    UpdateSound();
}
