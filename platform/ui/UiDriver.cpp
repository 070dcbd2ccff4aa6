/*
 * Presses widgets and reads labels found by their path in the object tree, sending each press
 * through UiInput so that the pointer's own hit test decides what it meets. WhyNotReached holds
 * the conditions: PressButton and Click ask it first and throw its answer, and PressAtCentre runs
 * once it has found nothing. CentreOf supplies the one point used for both the check and the
 * press.
 */
#include "platform/ui/UiDriver.h"

#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"

namespace platform {

namespace {

[[noreturn]] void Fail(std::string_view action, std::string_view path, const std::string& why) {
    // The message reads as the call that failed, such as PressButton("UI_Canvas/RemindPanel/Btn"):
    // the widget is inactive.
    throw std::runtime_error(std::string(action) + "(\"" + std::string(path) + "\"): " + why);
}

GameObject& FindOrFail(std::string_view action, std::string_view path, Scene* scene) {
    Scene* in = scene ? scene : Scene::Current();
    if (!in) {
        Fail(action, path, "there is no active scene");
    }
    GameObject* object = in->Find(path);
    if (!object) {
        Fail(action, path, "no object at this path");
    }
    return *object;
}

// Only once WhyNotReached has found nothing in the way.
void PressAtCentre(Selectable& widget) {
    Scene& in = widget.gameObject().scene();
    // The optional is read without a check, because WhyNotReached has already turned away a widget
    // with no centre. Both events go to the widget's own scene, where that check cast its ray,
    // rather than to Scene::Current().
    const Vector2 centre = *CentreOf(widget.gameObject());
    UiInput::PointerDown(centre, &in);
    UiInput::PointerUp(centre, &in);
}

}  // namespace

std::optional<Vector2> CentreOf(const GameObject& object) {
    const auto rect = RectLayout::WindowRect(object, Screen::width, Screen::height);
    if (!rect) {
        return std::nullopt;
    }
    return Vector2{rect->x + rect->w / 2, rect->y + rect->h / 2};
}

std::optional<std::string> WhyNotReached(const Selectable& widget) {
    const GameObject& object = widget.gameObject();
    if (!object.activeInHierarchy()) {
        return "the widget is inactive";
    }
    // A widget that refuses passes here, since a release on it raises onRefused; WhyNotClickable
    // turns it away afterwards.
    if (!widget.IsInteractable() && !widget.Refuses()) {
        return "the widget is not interactable";
    }
    const auto centre = CentreOf(object);
    if (!centre) {
        return "the widget is not under a canvas";
    }
    const PixelRect window{0, 0, static_cast<float>(Screen::width),
                           static_cast<float>(Screen::height)};
    if (!window.Contains(*centre)) {
        return "the widget is outside the window (hidden or parked off screen)";
    }
    Scene& in = object.scene();
    const Graphic* hit = UiInput::Raycast(*centre, &in);
    if (!hit) {
        return "nothing at the widget's centre catches the pointer";
    }
    // The hit graphic may be a child of the widget, such as its caption, because SelectableAt
    // climbs from it to the nearest enabled selectable. When that is not this widget, the reason
    // names the graphic that was hit.
    if (UiInput::SelectableAt(*centre, &in) != &widget) {
        return "the widget is covered by " + hit->gameObject().Path();
    }
    return std::nullopt;
}

std::optional<std::string> WhyNotClickable(const Selectable& widget) {
    if (auto why = WhyNotReached(widget)) {
        return why;
    }
    if (!widget.IsInteractable()) {
        return "the widget is disabled: a press only tells why";
    }
    return std::nullopt;
}

void Click(Selectable& widget) {
    if (const auto why = WhyNotReached(widget)) {
        throw std::runtime_error(*why);
    }
    PressAtCentre(widget);
}

void PressButton(std::string_view path, Scene* scene) {
    constexpr std::string_view action = "PressButton";
    GameObject& object = FindOrFail(action, path, scene);
    Selectable* widget = object.GetComponent<Selectable>();
    if (!widget) {
        Fail(action, path, "the object has no Button, Toggle or Slider");
    }
    if (const auto why = WhyNotReached(*widget)) {
        Fail(action, path, *why);
    }
    PressAtCentre(*widget);
}

std::string ReadText(std::string_view path, Scene* scene) {
    const GameObject& object = FindOrFail("ReadText", path, scene);
    const Text* label = object.GetComponent<Text>();
    if (!label) {
        Fail("ReadText", path, "the object has no Text");
    }
    return label->text;
}

}  // namespace platform
