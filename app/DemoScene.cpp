/*
 * Builds one fixed screen of widgets under a single canvas: background, title and a framed panel.
 * The helpers at the top make rects, labels, panels and buttons; each Add function below them uses
 * these to put one working widget on the panel. State lives in the widgets and in the listeners'
 * captures, so nothing has to be kept once Build returns. Listeners hold their texts through Ref
 * and test it before each use.
 */
#include "DemoScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Ref;
using platform::Text;
using platform::TextAnchor;
using platform::Vector2;

namespace {

// Channels run from 0 to 1, so byte values are divided by 255: 0xC8 is 200, or about 0.78.
constexpr Color kSlate{0x1E / 255.0f, 0x22 / 255.0f, 0x30 / 255.0f, 1};
constexpr Color kRaised{0x2A / 255.0f, 0x30 / 255.0f, 0x42 / 255.0f, 1};
constexpr Color kGold{0xC8 / 255.0f, 0xA4 / 255.0f, 0x5A / 255.0f, 1};
constexpr Color kHighlight{252 / 255.0f, 228 / 255.0f, 132 / 255.0f, 1};
constexpr float kBorder = 3;

// Placed by its centre, relative to the centre of the parent.
RectTransform Centered(Vector2 position, Vector2 size) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size};
}

// Fills the parent except for `margin` on each side. With stretched anchors sizeDelta adds to the
// parent's size, so a margin of 3 gives -6, and a 320 by 90 frame gets a 314 by 84 face.
RectTransform Inset(float margin) {
    RectTransform rect = RectTransform::Stretch();
    rect.sizeDelta = {-2 * margin, -2 * margin};
    return rect;
}

Text& AddLabel(GameObject& parent, const std::string& name, const std::string& text,
               RectTransform rect, float size, Color color = Color::White()) {
    GameObject& object = parent.CreateChild(name);
    object.AddRectTransform(rect);
    Text& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.alignment = TextAnchor::MiddleCenter;
    // Text lies over buttons here, so it must not catch the pointer in their place.
    label.raycastTarget = false;
    return label;
}

// A raised area with a thin gold border; later children draw above its face.
GameObject& AddFramedPanel(GameObject& parent, const std::string& name, RectTransform rect) {
    GameObject& frame = parent.CreateChild(name);
    frame.AddRectTransform(rect);
    frame.AddComponent<Image>().color = kGold;
    GameObject& face = frame.CreateChild("Face");
    face.AddRectTransform(Inset(kBorder));
    face.AddComponent<Image>().color = kRaised;
    return frame;
}

// The frame is a panel whose children are "Face" and, added later so that it draws on top, "Text".
// AddHintSwitch finds the caption by that second name, so the two must change together.
platform::Button& AddButton(GameObject& parent, const std::string& name, const std::string& text,
                            Vector2 position) {
    GameObject& frame = AddFramedPanel(parent, name, Centered(position, {320, 90}));
    AddLabel(frame, "Text", text, RectTransform::Stretch(), 34);
    platform::Button& button = frame.AddComponent<platform::Button>();
    // The name is the one AddFramedPanel gives its inner area; AddSoundToggle relies on it as
    // well.
    button.targetGraphic = frame.Find("Face")->GetComponent<Image>();
    return button;
}

void AddCounter(GameObject& panel) {
    Text& counter = AddLabel(panel, "Counter", "点击次数：0", Centered({0, 130}, {800, 50}), 40);
    platform::Button& button = AddButton(panel, "CountButton", "点一下", {-200, 30});
    Ref<Text> label = counter;
    // Held through a shared pointer so that copies of the listener share one count, and so that a
    // lambda that is not mutable can still raise it.
    auto clicks = std::make_shared<int>(0);
    button.AddListener([label, clicks] {
        if (label) {
            label->text = "点击次数：" + std::to_string(++*clicks);
        }
    });
}

void AddHintSwitch(GameObject& panel) {
    Text& hint = AddLabel(panel, "Hint", "挂机中：每分钟发放奖励", Centered({0, -60}, {800, 40}),
                          28, kHighlight);
    // Starts hidden, which fits the button's first caption, an offer to show the hint.
    hint.gameObject().SetActive(false);
    platform::Button& button = AddButton(panel, "HintButton", "显示提示", {200, 30});
    Ref<Text> hintRef = hint;
    Ref<Text> caption = button.gameObject().FindInDescendants("Text")->GetComponent<Text>();
    button.AddListener([hintRef, caption] {
        // Checks both before changing either, so the caption cannot come to say the opposite of
        // what the hint does.
        if (!hintRef || !caption) {
            return;
        }
        // The hint's own active flag is the only state: on the first click it is off, so `show` is
        // true and the caption changes to the offer to hide it.
        const bool show = !hintRef->gameObject().activeSelf();
        hintRef->gameObject().SetActive(show);
        caption->text = show ? "隐藏提示" : "显示提示";
    });
}

void AddVolumeSlider(GameObject& panel) {
    Text& caption =
        AddLabel(panel, "VolumeText", "音量：50%", Centered({-250, -150}, {240, 40}), 28);
    GameObject& track = panel.CreateChild("Volume");
    track.AddRectTransform(Centered({100, -150}, {420, 16}));
    track.AddComponent<Image>().color = kSlate;
    GameObject& fill = track.CreateChild("Fill");
    fill.AddRectTransform(RectTransform::Stretch());
    fill.AddComponent<Image>().color = kGold;
    // Lets a press on the filled part reach the track, which carries the slider.
    fill.GetComponent<Image>()->raycastTarget = false;
    GameObject& handle = track.CreateChild("Handle");
    handle.AddRectTransform({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {28, 44}});
    handle.AddComponent<Image>().color = Color::White();
    platform::Slider& slider = track.AddComponent<platform::Slider>();
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    // Agrees with the 50% already written in the caption, which the listener is not called to
    // update here.
    slider.SetValueWithoutNotify(0.5f);
    Ref<Text> captionRef = caption;
    slider.AddListener([captionRef](float value) {
        if (captionRef) {
            // Rounds to the nearest whole percent: 0.456 shows as 46%, where a plain cast would
            // give 45%.
            captionRef->text = "音量：" + std::to_string(std::lround(value * 100)) + "%";
        }
    });
}

void AddSoundToggle(GameObject& panel) {
    GameObject& box = AddFramedPanel(panel, "SoundToggle", Centered({-60, -240}, {44, 44}));
    box.Find("Face")->GetComponent<Image>()->color = kSlate;
    GameObject& check = box.CreateChild("Check");
    // Leaves 10 on each side of the 44 box, so the mark is 24 square.
    check.AddRectTransform(Inset(10));
    Image& mark = check.AddComponent<Image>();
    mark.color = kGold;
    mark.raycastTarget = false;
    platform::Toggle& toggle = box.AddComponent<platform::Toggle>();
    toggle.graphic = mark;
    toggle.SetIsOnWithoutNotify(true);
    AddLabel(panel, "SoundText", "音效", Centered({30, -240}, {120, 44}), 28);
}

}  // namespace

// Children are added from back to front, the background first. The widgets on the panel are placed
// from its centre, which is 300 from its top and bottom edges: the lowest, the toggle at -240 and
// 44 high, ends at -262 and stays inside.
void DemoScene::Build(platform::Scene& scene) {
    GameObject& canvas = scene.CreateObject("UI_Canvas");
    canvas.tag = "UI_Canvas";
    canvas.AddRectTransform();
    canvas.AddComponent<platform::Canvas>();

    GameObject& background = canvas.CreateChild("Background");
    background.AddRectTransform(RectTransform::Stretch());
    background.AddComponent<Image>().color = kSlate;

    AddLabel(canvas, "Title", "Quillmere · 挂机冒险", Centered({0, 380}, {1400, 90}), 56, kGold);

    GameObject& panel = AddFramedPanel(canvas, "Panel", Centered({0, -40}, {1000, 600}));
    AddCounter(panel);
    AddHintSwitch(panel);
    AddVolumeSlider(panel);
    AddSoundToggle(panel);
}
