#include "Scenes/SettingsScreen.h"

#include <string>
#include <utility>

#include "Scenes/UiParts.h"
#include "Static/Look.h"
#include "UI/SettingsPanel.h"

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::TextAnchor;
using platform::Vector2;
using UiParts::AddLabel;
using UiParts::Centred;
using UiParts::CreateUi;
using UiParts::Wire;

struct VolumeRow {
    platform::Slider& slider;
    platform::Text& value;
};

VolumeRow AddVolumeRow(GameObject& window, const std::string& name, const std::string& caption,
                       float y) {
    GameObject& row = CreateUi(window, name, Centred({0, y}, {760, 72}));
    AddLabel(row, "Caption", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {140, 0}}, Look::buttonSize,
             TextAnchor::MiddleLeft, caption);
    platform::Slider& slider =
        UiParts::AddSlider(row, "Slider", Centred({0, 0}, {440, 24}), 0, 100);
    platform::Text& value = AddLabel(row, "Value", {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {120, 0}},
                                     Look::buttonSize, TextAnchor::MiddleRight, "100");
    return {slider, value};
}

struct SwitchRow {
    std::string name;
    std::string caption;
    float y;
    std::string onLabel;
    std::string offLabel;
    void (SettingsPanel::*handler)(int);
};

// The two halves of an on/off switch; each, pressed, turns it the other way.
std::pair<GameObject*, GameObject*> AddSwitch(GameObject& window, SettingsPanel& panel,
                                              const SwitchRow& row) {
    GameObject& line = CreateUi(window, row.name, Centred({0, row.y}, {760, 72}));
    AddLabel(line, "Caption", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {200, 0}}, Look::buttonSize,
             TextAnchor::MiddleLeft, row.caption);
    const RectTransform place = Centred({0, 0}, {240, 72});
    platform::Button& on = UiParts::AddButton(line, "SwitchOn", place, row.onLabel);
    Wire(on, panel, row.handler, 0);
    platform::Button& off = UiParts::AddButton(line, "SwitchOff", place, row.offLabel);
    Wire(off, panel, row.handler, 1);
    return {&on.gameObject(), &off.gameObject()};
}

}  // namespace

SettingsPanel& SettingsScreen::Build(GameObject& uiCanvas) {
    GameObject& layer = CreateUi(uiCanvas, "SettingsPanel", RectTransform::Stretch());
    UiParts::AddImage(layer, Look::dimming, true);
    GameObject& window = CreateUi(layer, "Window", Centred({}, {900, 600}));
    UiParts::AddFrame(window, Look::slate);
    AddLabel(window, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -36}, {-64, 64}}, Look::titleSize,
             TextAnchor::MiddleCenter, "设置", Look::highlightGold);

    auto& panel = layer.AddComponent<SettingsPanel>();
    const VolumeRow soundFx = AddVolumeRow(window, "SoundFx", "音效", 160);
    const VolumeRow music = AddVolumeRow(window, "Music", "音乐", 70);
    panel.soundFx_Slider = &soundFx.slider;
    panel.soundFx_Text = &soundFx.value;
    panel.music_Slider = &music.slider;
    panel.music_Text = &music.value;
    platform::Ref<SettingsPanel> owner = &panel;
    soundFx.slider.AddListener([owner](float) {
        if (owner) {
            owner->OnSoundFxSliderChanged();
        }
    });
    music.slider.AddListener([owner](float) {
        if (owner) {
            owner->OnMusicSliderChanged();
        }
    });
    const auto sound = AddSwitch(
        window, panel,
        {"SoundSwitch", "声音", -20, "已开启", "已静音", &SettingsPanel::OnSoundSwitchClick});
    panel.switchOn = sound.first;
    panel.switchOff = sound.second;
    const auto power = AddSwitch(window, panel,
                                 {"PowerSaving", "省电模式", -110,
                                  "每秒" + std::to_string(SettingsPanel::powerSavingRate) + "帧",
                                  "不限帧率", &SettingsPanel::OnPowerSavingClick});
    panel.powerSavingOn = power.first;
    panel.powerSavingOff = power.second;

    const auto bottomAt = [](float x) {
        return RectTransform{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, 40}, {240, 72}};
    };
    Wire(UiParts::AddButton(window, "SaveBtn", bottomAt(-150), "保存"), panel,
         &SettingsPanel::OnSettingsSaveClick);
    Wire(UiParts::AddButton(window, "CloseBtn", bottomAt(150), "关闭"), panel,
         &SettingsPanel::OnSettingsCloseClick);
    return panel;
}
