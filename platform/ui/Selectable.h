#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Vector.h"
#include "platform/render/Color.h"

namespace platform {

class Graphic;
class UiInput;

// A widget the pointer can work: Button, Toggle, Slider. The pointer reaches it through the
// topmost raycast target graphic at the pointer, on this object or below it.
// Its target graphic (by default the Graphic on its own object) is tinted while pressed and
// when not interactable; the graphic's own `color` is left as the game set it.
class Selectable : public Behaviour {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable, enabled, active and not inside a non-interactable CanvasGroup.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    Color CurrentTint() const;
    // The target graphic, or the Graphic on this object when none is set.
    Graphic* ResolvedTargetGraphic() const;
    // Tells the target graphic to take this widget's tint (the canvas does it before drawing).
    void LinkTint();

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
    bool pressed_ = false;
};

}  // namespace platform
