/*
 * Builds the settings window and connects it to the SettingsPanel that handles its input. Small
 * helpers each make one kind of row: a volume slider, an on/off switch or the text size choices.
 * Build places them by row number and stores the resulting widgets in the panel, while clicks and
 * slider changes go the other way, to the panel's handlers. What the panel shows when opened is
 * not decided here.
 */
#include "Scenes/SettingsScreen.h"

#include <string>
#include <utility>

#include "Scenes/UiParts.h"
#include "Static/Layout.h"
#include "Static/Look.h"
#include "Static/Settings.h"
#include "UI/SettingsPanel.h"

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::TextAnchor;
using platform::Vector2;
using UiParts::AddLabel;
using UiParts::CreateUi;
using UiParts::Wire;

// The rows stand one under another from the first, centred `kFirstRowY` above the middle.
constexpr float kFirstRowY = 200;
// Rows 0 to 4 are in use, so their centres stand at 200, 110, 20, -70 and -160.
constexpr float kRowStep = 90;
constexpr float kTitleTop = 36;
constexpr float kTitleHeight = 64;
constexpr float kButtonsBottom = 40;
// The game's version in a footnote below the buttons, for a player who reports a fault.
constexpr float kVersionBottom = 8;
// With 8 below it the line ends at 36, just under the buttons, which begin at 40.
constexpr float kVersionHeight = 28;
constexpr float kVersionMargin = 24;
constexpr Vector2 kVolumeSlider{440, 24};
constexpr float kValueWidth = 120;
constexpr float kChosenMark = 8;
// Up to where the choices begin, as wide as a volume slider in the middle of the row.
constexpr float kTextSizeCaption = (Layout::settingRow.x - kVolumeSlider.x) / 2;

// A higher index stands lower, since y grows upwards. Two rows given the same index would lie on
// top of each other.
RectTransform RowAt(int index) {
    return RectTransform::Centred({0, kFirstRowY - kRowStep * static_cast<float>(index)},
                                  Layout::settingRow);
}

// Refers to widgets that live in the scene; the caller takes their addresses for the panel.
struct VolumeRow {
    platform::Slider& slider;
    platform::Text& value;
};

VolumeRow AddVolumeRow(GameObject& window, const std::string& name, const std::string& caption,
                       int index) {
    GameObject& row = CreateUi(window, name, RowAt(index));
    AddLabel(row, "Caption", RectTransform::LeftColumn(0, 140), Look::buttonSize,
             TextAnchor::MiddleLeft, caption);
    // The range is a whole percentage scale, 0 to 100, and the value text beside it starts at its
    // upper end.
    platform::Slider& slider =
        UiParts::AddSlider(row, "Slider", RectTransform::Centred({}, kVolumeSlider), 0, 100);
    platform::Text& value = AddLabel(row, "Value", RectTransform::RightColumn(0, kValueWidth),
                                     Look::buttonSize, TextAnchor::MiddleRight, "100");
    return {slider, value};
}

// The handler is a pointer to a member of SettingsPanel, so one builder serves both the sound and
// the power saving switch.
struct SwitchRow {
    std::string name;
    std::string caption;
    int index;
    std::string onLabel;
    std::string offLabel;
    void (SettingsPanel::*handler)(int);
};

// The two halves of an on/off switch; each, pressed, turns it the other way.
std::pair<GameObject*, GameObject*> AddSwitch(GameObject& window, SettingsPanel& panel,
                                              const SwitchRow& row) {
    GameObject& line = CreateUi(window, row.name, RowAt(row.index));
    AddLabel(line, "Caption", RectTransform::LeftColumn(0, 200), Look::buttonSize,
             TextAnchor::MiddleLeft, row.caption);
    // Both halves get this same place and cover each other, so just one of them should be active
    // at a time. Neither is hidden here.
    const RectTransform place = RectTransform::Centred({}, Layout::button);
    platform::Button& on = UiParts::AddButton(line, "SwitchOn", place, row.onLabel);
    // The half labelled as on sends 0 and the one labelled as off sends 1: the argument is the
    // state to go to, not the one on show.
    Wire(on, panel, row.handler, 0);
    platform::Button& off = UiParts::AddButton(line, "SwitchOff", place, row.offLabel);
    Wire(off, panel, row.handler, 1);
    return {&on.gameObject(), &off.gameObject()};
}

// The text sizes side by side where a volume row has its slider, the chosen one underlined and
// its percentage where a volume row has its value.
void AddTextSizeRow(GameObject& window, SettingsPanel& panel, int index) {
    GameObject& line = CreateUi(window, "TextSize", RowAt(index));
    AddLabel(line, "Caption", RectTransform::LeftColumn(0, kTextSizeCaption), Look::buttonSize,
             TextAnchor::MiddleLeft, "文字大小");
    UiParts::ButtonRow choices(line, Layout::choiceButtons, TextAnchor::MiddleCenter, {});
    // One index walks both the sizes and the panel's marks, so `textSizeMarks` needs at least as
    // many places as there are sizes.
    for (std::size_t choice = 0; choice < SettingsPanel::textSizes.size(); ++choice) {
        const auto [percent, name] = SettingsPanel::textSizes[choice];
        platform::Button& button = choices.Add("Size" + std::to_string(percent), name);
        // Passes the percentage itself, not the place in the row, so reordering the sizes does not
        // change what a button means.
        Wire(button, panel, &SettingsPanel::OnTextSizeClick, percent);
        // A child of its button, so the underline stays with it wherever the row puts the button.
        panel.textSizeMarks[choice] =
            &CreateUi(button.gameObject(), "Chosen", RectTransform::BottomRow(0, kChosenMark));
        UiParts::AddImage(*panel.textSizeMarks[choice], Look::highlightGold);
    }
    panel.textSize_Text = &AddLabel(line, "Value", RectTransform::RightColumn(0, kValueWidth),
                                    Look::buttonSize, TextAnchor::MiddleRight);
}

}  // namespace

SettingsPanel& SettingsScreen::Build(GameObject& uiCanvas) {
    GameObject& layer = CreateUi(uiCanvas, "SettingsPanel", RectTransform::Stretch());
    GameObject& window = UiParts::AddModalWindow(layer, Layout::settingsWindow);
    UiParts::AddWindowTitle(window, "设置", kTitleTop, kTitleHeight, Look::titleSize);

    // The component sits on the layer that fills the canvas, not on the window. It has to exist
    // before the rows, whose buttons are wired to it.
    auto& panel = layer.AddComponent<SettingsPanel>();
    const VolumeRow soundFx = AddVolumeRow(window, "SoundFx", "音效", 0);
    const VolumeRow music = AddVolumeRow(window, "Music", "音乐", 1);
    panel.soundFx_Slider = &soundFx.slider;
    panel.soundFx_Text = &soundFx.value;
    panel.music_Slider = &music.slider;
    panel.music_Text = &music.value;
    // The listeners keep a Ref and test it first, so a slider that changes after the panel is gone
    // calls nothing.
    platform::Ref<SettingsPanel> owner = &panel;
    // The new value is dropped because the handler takes none. The panel's slider pointers are set
    // above, before a listener can run.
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
        {"SoundSwitch", "声音", 2, "已开启", "已静音", &SettingsPanel::OnSoundSwitchClick});
    // AddSwitch returns the on half first. Swapping the two would show the opposite state.
    panel.switchOn = sound.first;
    panel.switchOff = sound.second;
    // The label takes its number from `powerSavingRate`, so a changed rate changes the text with
    // it.
    const auto power = AddSwitch(window, panel,
                                 {"PowerSaving", "省电模式", 3,
                                  "每秒" + std::to_string(SettingsPanel::powerSavingRate) + "帧",
                                  "不限帧率", &SettingsPanel::OnPowerSavingClick});
    panel.powerSavingOn = power.first;
    panel.powerSavingOff = power.second;
    AddTextSizeRow(window, panel, 4);

    UiParts::ButtonRow buttons =
        UiParts::ButtonRow::AlongBottom(window, Layout::dialogButtons, kButtonsBottom);
    Wire(buttons.Add("SaveBtn", "保存"), panel, &SettingsPanel::OnSettingsSaveClick);
    Wire(buttons.Add("CloseBtn", "关闭"), panel, &SettingsPanel::OnSettingsCloseClick);
    AddLabel(window, "Version",
             RectTransform::BottomRow(kVersionBottom, kVersionHeight, kVersionMargin),
             Look::smallSize, TextAnchor::LowerRight, "版本 " + Settings::version);
    return panel;
}
