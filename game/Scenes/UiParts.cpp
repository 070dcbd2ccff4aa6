/*
 * Assembles the widgets of the screens from a few primitives: CreateUi makes a child with a
 * rectangle, and the other functions add graphics, behaviour and further children to it. Later
 * siblings are drawn over earlier ones, so the order of creation inside each function decides what
 * covers what. Some functions find parts that others made by child name, above all the frame's
 * edges. Pointer input is opt-in for images and off for labels, which lets the object behind a
 * caption receive the press.
 */
#include "Scenes/UiParts.h"

#include "Managers/MusicManager.h"
#include "Managers/RemindManager.h"
#include "Static/Look.h"
#include "UI/HpBar.h"
#include "platform/core/Scene.h"
#include "platform/ui/Border.h"

namespace UiParts {

using platform::GameObject;
using platform::RectTransform;

// AddChosenFill and GreyWhenDisabled look the frame's edges up by this name, so no other child of
// a framed widget should carry it.
constexpr const char* kEdgeName = "Edge";
constexpr const char* kCaptionName = "Text";

GameObject& CreateUi(GameObject& parent, const std::string& name, const RectTransform& rect) {
    GameObject& object = parent.CreateChild(name);
    object.AddRectTransform(rect);
    return object;
}

GameObject& CreateUiRoot(platform::Scene& scene, const std::string& name, GameObject* parent,
                         const RectTransform& rect) {
    GameObject& object = scene.CreateObject(name, parent);
    object.AddRectTransform(rect);
    return object;
}

platform::Image& AddImage(GameObject& object, platform::Color color, bool hit) {
    auto& image = object.AddComponent<platform::Image>();
    image.color = color;
    image.raycastTarget = hit;
    return image;
}

platform::Text& AddLabel(GameObject& parent, const std::string& name, const RectTransform& rect,
                         float size, platform::TextAnchor alignment, const std::string& text,
                         platform::Color color) {
    auto& label = CreateUi(parent, name, rect).AddComponent<platform::Text>();
    label.fontSize = size;
    label.alignment = alignment;
    label.text = text;
    label.color = color;
    // A label lying over a button would otherwise take the press meant for the button. AddHint
    // turns this on again for a label that gets a hint.
    label.raycastTarget = false;
    return label;
}

// The fill and the edges are siblings, fill first. What is put into the returned fill stays under
// the edges, while what is added to `object` afterwards is drawn over them, as AddButton's caption
// is.
GameObject& AddFrame(GameObject& object, platform::Color fill) {
    // Under the edges too: they snap to whole pixels, and a fill that stopped at them would leave
    // a seam where they round away from it.
    GameObject& inside = CreateUi(object, "Fill", RectTransform::Stretch());
    AddImage(inside, fill);
    auto& edges =
        CreateUi(object, kEdgeName, RectTransform::Stretch()).AddComponent<platform::Border>();
    edges.thickness = Look::border;
    edges.color = Look::borderGold;
    return inside;
}

// The returned window is the framed object itself; its content belongs in its "Fill" child.
GameObject& AddModalWindow(GameObject& layer, platform::Vector2 size, platform::Vector2 offset) {
    AddImage(layer, Look::dimming, true);
    GameObject& window = CreateUi(layer, "Window", RectTransform::Centred(offset, size));
    AddFrame(window, Look::slate);
    return window;
}

platform::Text& AddWindowTitle(GameObject& window, const std::string& title, float top,
                               float height, float fontSize) {
    return AddLabel(window, "Title", RectTransform::TopRow(top, height, Layout::windowPadding),
                    fontSize, platform::TextAnchor::MiddleCenter, title, Look::highlightGold);
}

platform::Text& AddValueCell(GameObject& parent, const std::string& name, const RectTransform& rect,
                             const std::string& caption, float captionWidth,
                             const std::string& valueName, float padding) {
    GameObject& cell = CreateUi(parent, name, rect);
    AddImage(cell, Look::raisedSlate);
    AddLabel(cell, "Caption", RectTransform::LeftColumn(padding, captionWidth), Look::bodySize,
             platform::TextAnchor::MiddleLeft, caption, Look::highlightGold);
    // The label starts empty, and the caller keeps the returned reference to write the value. Its
    // left inset is the caption's width, so a long value has only the rest of the cell.
    return AddLabel(cell, valueName, RectTransform::Inset({captionWidth, padding, 0, 0}),
                    Look::bodySize, platform::TextAnchor::MiddleRight);
}

platform::Button& MakeButton(GameObject& object, PressSound sound) {
    auto& button = object.AddComponent<platform::Button>();
    if (sound == PressSound::Click) {
        // Added before the button is returned, so the sound comes ahead of the handlers its caller
        // wires.
        button.AddListener(&MusicManager::PlayClick);
    }
    return button;
}

platform::Button& AddButton(GameObject& parent, const std::string& name, const RectTransform& rect,
                            const std::string& caption, PressSound sound) {
    GameObject& object = CreateUi(parent, name, rect);
    // The fill's own image does not catch the pointer, so this invisible one on the button's
    // object makes the whole rectangle pressable.
    AddImage(object, platform::Color::Clear(), true);
    auto& fill = *AddFrame(object, Look::raisedSlate).GetComponent<platform::Image>();
    auto& label = AddLabel(object, kCaptionName, RectTransform::Stretch(), Look::buttonSize,
                           platform::TextAnchor::MiddleCenter, caption);
    auto& button = MakeButton(object, sound);
    // State changes must tint the visible fill; on the clear image of the button's object they
    // would not show.
    button.targetGraphic = &fill;
    // Must follow AddFrame, because the edges are searched for among the children that exist at
    // this moment.
    GreyWhenDisabled(button, label);
    return button;
}

// The button must come from AddButton, since the edges are looked up without a check. Its children
// are Fill 0, Edge 1, Text 2, and the new fill arrives as 3; moving it to index 1 gives Fill, the
// new fill, Edge, Text.
GameObject& AddChosenFill(platform::Button& button, const std::string& name) {
    GameObject& fill = CreateUi(button.gameObject(), name, RectTransform::Stretch());
    AddImage(fill, Look::selectedFill);
    // Over the plain fill, under the edges and the caption.
    fill.SetSiblingIndex(button.gameObject().Find(kEdgeName)->GetSiblingIndex());
    fill.SetActive(false);
    return fill;
}

GameObject& AddChosenBar(GameObject& parent, const std::string& name) {
    constexpr float height = 6;
    constexpr float inset = 12;
    // Raised by the thickness of the frame's edge, so the bar rests on the lower edge instead of
    // covering it.
    GameObject& bar = CreateUi(parent, name, RectTransform::BottomRow(Look::border, height, inset));
    AddImage(bar, Look::highlightGold);
    bar.SetActive(false);
    return bar;
}

// Looks only at direct children, so a frame deeper in the tree keeps its colour. Each call appends
// to the list, so call it once for a widget.
void GreyWhenDisabled(platform::Selectable& widget, platform::Text& caption) {
    widget.greyedParts.emplace_back(&caption);
    for (GameObject* edge : widget.gameObject().children()) {
        if (edge->name == kEdgeName) {
            widget.greyedParts.emplace_back(edge->GetComponent<platform::Border>());
        }
    }
}

// Adds a new layout group to `parent`, which then arranges just the objects listed in its members,
// not all the children.
ButtonRow::ButtonRow(GameObject& parent, const Layout::ButtonRow& preset,
                     platform::TextAnchor alignment, platform::RectOffset padding)
    : parent_(parent),
      group_(parent.AddComponent<platform::HorizontalLayoutGroup>()),
      buttonSize_(preset.button) {
    group_.spacing = preset.spacing;
    group_.childAlignment = alignment;
    group_.padding = padding;
}

ButtonRow ButtonRow::AlongBottom(GameObject& parent, const Layout::ButtonRow& preset,
                                 float bottom) {
    return {parent, preset, platform::TextAnchor::LowerCenter, {0, 0, 0, bottom}};
}

platform::Button& ButtonRow::Add(const std::string& name, const std::string& caption,
                                 PressSound sound) {
    // The centred position is provisional and only the size matters, because the layout group
    // moves the button. Every addition shifts the earlier ones too: in a centred row of buttons
    // 200 wide with spacing 20, the first stands at 0 and moves to -110 when the second arrives at
    // 110.
    platform::Button& button =
        AddButton(parent_, name, RectTransform::Centred({}, buttonSize_), caption, sound);
    group_.members.emplace_back(&button.gameObject());
    // Placed at once: a press by path finds the button where the row puts it.
    group_.Arrange();
    return button;
}

platform::Hint& AddHint(GameObject& object, const std::string& text) {
    // An existing graphic is reused whatever its kind, so a label or a plain image begins to catch
    // the pointer here and may take presses from what lies behind it.
    if (auto* graphic = object.GetComponent<platform::Graphic>()) {
        graphic->raycastTarget = true;
    } else {
        AddImage(object, platform::Color::Clear(), true);
    }
    auto& hint = object.AddComponent<platform::Hint>();
    hint.text = text;
    return hint;
}

void TellRefusal(const std::string& why) {
    // Held disabled for no reason a player could act on: the press stays silent.
    if (why.empty()) {
        return;
    }
    MusicManager::PlayClick();
    // The click has already played by now; without a RemindManager in the scene just the tip is
    // left out.
    if (const auto remind = RemindManager::instance) {
        remind->TipShow(why, false, true);
    }
}

void ExplainRefusal(platform::Selectable& widget, const std::string& why) {
    // The text is captured by copy, so the caller's string need not outlive this call.
    widget.AddRefusalListener([why] { TellRefusal(why); });
}

// The bar's own image catches the pointer; the fill and the handle do not, so a press on either
// reaches the slider's object. The handle is made after the fill to lie over it. The value is left
// for the caller to set.
platform::Slider& AddSlider(GameObject& parent, const std::string& name, const RectTransform& rect,
                            float minValue, float maxValue) {
    constexpr platform::Vector2 kHandle{28, 56};
    GameObject& bar = CreateUi(parent, name, rect);
    AddImage(bar, Look::raisedSlate, true);
    GameObject& fill = CreateUi(bar, "Fill", RectTransform::Stretch());
    AddImage(fill, Look::borderGold);
    GameObject& handle = CreateUi(
        bar, "Handle", RectTransform::CentredOn(platform::RectPoint::middleLeft, {}, kHandle));
    AddImage(handle, Look::highlightGold);
    auto& slider = bar.AddComponent<platform::Slider>();
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.wholeNumbers = true;
    return slider;
}

platform::Slider& AddHpSlider(GameObject& bar, GameObject& fill, GameObject& trail) {
    auto& slider = bar.AddComponent<platform::Slider>();
    slider.fillRect = &fill;
    slider.interactable = false;
    // Set before the listener below is added and without notifying, so filling the bar at first
    // does not set the trail in motion.
    slider.SetValueWithoutNotify(1);
    auto& trailing = bar.AddComponent<HpBar>();
    trailing.hpBar = &fill;
    trailing.hpEffectBar = &trail;
    // The slider may outlive the HpBar, so the listener holds a Ref and does nothing once the
    // component is gone. The new value is ignored: OnHpBarChanged takes no argument.
    slider.AddListener([owner = platform::Ref<HpBar>(trailing)](float) {
        if (owner) {
            owner->OnHpBarChanged();
        }
    });
    return slider;
}

platform::Slider& AddHpBar(GameObject& parent, const std::string& name, const RectTransform& rect,
                           platform::Color fill) {
    constexpr platform::Color kTrack{0x14 / 255.0f, 0x16 / 255.0f, 0x20 / 255.0f, 0.9f};
    constexpr platform::Color kTrail{0.95f, 0.85f, 0.85f, 1};
    constexpr float kEdge = 2;
    GameObject& bar = CreateUi(parent, name, rect);
    AddImage(bar, kTrack);
    // Insetting both bars by 2 leaves the track visible as a rim: a bar of 100 by 20 has 96 by 16
    // inside.
    GameObject& inside = CreateUi(bar, "Inside", RectTransform::Inset(kEdge));
    // The trail must be created before the fill so that the fill covers it. When the value drops
    // from 1 to 0.6, the trail shows between the two until it has followed.
    GameObject& trail = CreateUi(inside, "Effect", RectTransform::Stretch());
    AddImage(trail, kTrail);
    GameObject& fillObject = CreateUi(inside, "Fill", RectTransform::Stretch());
    AddImage(fillObject, fill);
    return AddHpSlider(bar, fillObject, trail);
}

}  // namespace UiParts
