#pragma once

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Vector.h"
#include "platform/render/Color.h"

namespace platform {

class Graphic;
class UiInput;

// A widget the pointer can work: Button, Toggle, Slider. The pointer reaches it through the
// topmost raycast target graphic at the pointer, on this object or below it.
// Its target graphic (by default the Graphic on its own object) is tinted while pressed and
// when not interactable, and its `greyedParts` (a caption, an edge) are drawn grey when not
// interactable; the graphics' own `color` is left as the game set it.
//
// A widget the game holds not interactable (`interactable` false) still takes a press once
// something listens to `onRefused`: the release raises that instead of the click, so that the
// game can say why the widget is disabled, and the widget itself changes nothing.
class Selectable : public Behaviour {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    std::vector<Ref<Graphic>> greyedParts;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Color greyedColor{0.5f, 0.5f, 0.5f, 1};
    Event<> onRefused;

    // Interactable, enabled, active and not inside a non-interactable CanvasGroup.
    bool IsInteractable() const;
    // Held not interactable by the game, but live and listened to: a press tells why.
    bool Refuses() const;
    // A handler of refused presses that lives as long as the widget (for scene builders).
    void AddRefusalListener(std::function<void()> handler);
    bool isPressed() const { return pressed_; }
    Color CurrentTint() const;
    // The target graphic, or the Graphic on this object when none is set.
    Graphic* ResolvedTargetGraphic() const;
    // Tells the target graphic and the greyed parts to take this widget's tint (the canvas does it
    // before drawing).
    void LinkTint();
    // The colour `graphic` is drawn in, given its own.
    Color Tinted(const Graphic& graphic, Color own) const;

protected:
    void OnDisable() override;

    // Pointer callbacks from UiInput, in window pixels.
    virtual void OnPointerDown(Vector2 /*windowPoint*/) {}
    virtual void OnDrag(Vector2 /*windowPoint*/) {}
    virtual void OnPointerUp(Vector2 /*windowPoint*/) {}
    // Released over this widget after being pressed on it.
    virtual void OnClick() {}

private:
    friend class UiInput;
    // Enabled, active and inside no non-interactable CanvasGroup.
    bool Live() const;

    bool pressed_ = false;
    std::vector<Subscription> refusalListeners_;
};

}  // namespace platform
