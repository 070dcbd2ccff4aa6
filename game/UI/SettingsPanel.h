#pragma once

#include <array>

#include "platform/core/GameObject.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

// The sound settings (effect and music volumes, the sound switch), the power-saving switch and
// the text size. The sliders, switches and choices change the working copy in Settings and the
// live sound, frame rate and labels at once; only the save button stores them, and closing
// drops what was not saved.
class SettingsPanel : public platform::Behaviour {
public:
    static constexpr const char* powerSavingKey = "powerSaving";
    // Frames a second while saving power.
    static constexpr int powerSavingRate = 30;
    static constexpr const char* textSizeKey = "textSize";
    // A text size offered, in percent of the size the screens are laid out for.
    struct TextSizeChoice {
        int percent;
        const char* name;
    };
    // A stored size that is none of them reads as the first.
    static constexpr std::array<TextSizeChoice, 3> textSizes{
        {{100, "标准"}, {125, "较大"}, {150, "特大"}}};

    platform::Ref<platform::Slider> soundFx_Slider;
    platform::Ref<platform::Slider> music_Slider;
    platform::Ref<platform::Text> soundFx_Text;
    platform::Ref<platform::Text> music_Text;
    platform::Ref<platform::GameObject> switchOn;
    platform::Ref<platform::GameObject> switchOff;
    platform::Ref<platform::GameObject> powerSavingOn;
    platform::Ref<platform::GameObject> powerSavingOff;
    // By textSizes: the mark of the size chosen.
    std::array<platform::Ref<platform::GameObject>, textSizes.size()> textSizeMarks;
    platform::Ref<platform::Text> textSize_Text;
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
    void OnTextSizeClick(int percent);

protected:
    void Awake() override;
    void Start() override;

private:
    static void UpdateSound();
    // Reads the stored power saving into Settings and caps the frame rate by it.
    static void ReadPowerSaving();
    static void ApplyPowerSaving();
    // Reads the stored text size into Settings and sizes the labels by it.
    static void ReadTextSize();
    static void ApplyTextSize();
    void ShowChoices();
};
