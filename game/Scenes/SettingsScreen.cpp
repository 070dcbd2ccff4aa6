#include "Scenes/SettingsScreen.h"

#include <string>

#include "Scenes/UiParts.h"
#include "UI/Look.h"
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

void AddSwitch(GameObject& window, SettingsPanel& panel) {
    GameObject& row = CreateUi(window, "SoundSwitch", Centred({0, -90}, {760, 72}));
    AddLabel(row, "Caption", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {140, 0}}, Look::buttonSize,
             TextAnchor::MiddleLeft, "声音");
    const RectTransform place = Centred({0, 0}, {240, 72});
    // Each half of the switch, pressed, turns it the other way.
    platform::Button& on = UiParts::AddButton(row, "SwitchOn", place, "已开启");
    Wire(on, panel, &SettingsPanel::OnSoundSwitchClick, 0);
    platform::Button& off = UiParts::AddButton(row, "SwitchOff", place, "已静音");
    Wire(off, panel, &SettingsPanel::OnSoundSwitchClick, 1);
    panel.switchOn = &on.gameObject();
    panel.switchOff = &off.gameObject();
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
    const VolumeRow soundFx = AddVolumeRow(window, "SoundFx", "音效", 130);
    const VolumeRow music = AddVolumeRow(window, "Music", "音乐", 30);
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
    AddSwitch(window, panel);

    const auto bottomAt = [](float x) {
        return RectTransform{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, 40}, {240, 72}};
    };
    Wire(UiParts::AddButton(window, "SaveBtn", bottomAt(-150), "保存"), panel,
         &SettingsPanel::OnSettingsSaveClick);
    Wire(UiParts::AddButton(window, "CloseBtn", bottomAt(150), "关闭"), panel,
         &SettingsPanel::OnSettingsCloseClick);
    return panel;
}
