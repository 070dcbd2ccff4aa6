#include "Scenes/UiParts.h"

#include "Managers/MusicManager.h"
#include "Static/Look.h"
#include "UI/HpBar.h"
#include "platform/core/Scene.h"

namespace UiParts {

using platform::GameObject;
using platform::RectTransform;

RectTransform Inset(float margin) {
    RectTransform rect = RectTransform::Stretch();
    rect.sizeDelta = {-2 * margin, -2 * margin};
    return rect;
}

RectTransform Centred(platform::Vector2 position, platform::Vector2 size) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size};
}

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
    label.raycastTarget = false;
    return label;
}

GameObject& AddFrame(GameObject& object, platform::Color fill) {
    const RectTransform edges[] = {
        {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, Look::border}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, Look::border}},
        {{0, 0}, {0, 1}, {0, 0.5f}, {}, {Look::border, -2 * Look::border}},
        {{1, 0}, {1, 1}, {1, 0.5f}, {}, {Look::border, -2 * Look::border}},
    };
    for (const RectTransform& edge : edges) {
        AddImage(CreateUi(object, "Edge", edge), Look::borderGold);
    }
    GameObject& inside = CreateUi(object, "Fill", Inset(Look::border));
    AddImage(inside, fill);
    return inside;
}

platform::Text& AddValueCell(GameObject& parent, const std::string& name, const RectTransform& rect,
                             const std::string& caption, float captionWidth,
                             const std::string& valueName) {
    constexpr float kMargin = 14;
    GameObject& cell = CreateUi(parent, name, rect);
    AddImage(cell, Look::raisedSlate);
    AddLabel(cell, "Caption", {{0, 0}, {0, 1}, {0, 0.5f}, {kMargin, 0}, {captionWidth, 0}},
             Look::bodySize, platform::TextAnchor::MiddleLeft, caption, Look::highlightGold);
    return AddLabel(cell, valueName,
                    {{0, 0}, {1, 1}, {1, 0.5f}, {-kMargin, 0}, {-(captionWidth + kMargin), 0}},
                    Look::bodySize, platform::TextAnchor::MiddleRight);
}

platform::Button& MakeButton(GameObject& object, PressSound sound) {
    auto& button = object.AddComponent<platform::Button>();
    if (sound == PressSound::Click) {
        button.AddListener(&MusicManager::PlayClick);
    }
    return button;
}

platform::Button& AddButton(GameObject& parent, const std::string& name, const RectTransform& rect,
                            const std::string& caption, PressSound sound) {
    GameObject& object = CreateUi(parent, name, rect);
    AddImage(object, platform::Color::Clear(), true);
    auto& fill = *AddFrame(object, Look::raisedSlate).GetComponent<platform::Image>();
    AddLabel(object, "Text", RectTransform::Stretch(), Look::buttonSize,
             platform::TextAnchor::MiddleCenter, caption);
    auto& button = MakeButton(object, sound);
    button.targetGraphic = &fill;
    return button;
}

platform::Slider& AddSlider(GameObject& parent, const std::string& name, const RectTransform& rect,
                            float minValue, float maxValue) {
    GameObject& bar = CreateUi(parent, name, rect);
    AddImage(bar, Look::raisedSlate, true);
    GameObject& fill = CreateUi(bar, "Fill", RectTransform::Stretch());
    AddImage(fill, Look::borderGold);
    GameObject& handle =
        CreateUi(bar, "Handle", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {}, {28, 56}});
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
    slider.SetValueWithoutNotify(1);
    auto& trailing = bar.AddComponent<HpBar>();
    trailing.hpBar = &fill;
    trailing.hpEffectBar = &trail;
    slider.AddListener([owner = platform::Ref<HpBar>(trailing)](float) {
        if (owner) {
            owner->OnHpBarChanged();
        }
    });
    return slider;
}

}  // namespace UiParts
