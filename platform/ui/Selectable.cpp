/*
 * Works out from live state whether a widget can be used and which tint it has. Not being
 * interactable outranks being pressed. The target graphic is handed a reference to the widget, not
 * a colour.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {

bool Selectable::IsInteractable() const {
    if (!interactable || !enabled() || !gameObject().activeInHierarchy()) {
        return false;
    }
    // The walk starts at the widget's own object, so a CanvasGroup there counts too.
    for (const GameObject* up = &gameObject(); up; up = up->parent()) {
        for (const CanvasGroup* group : up->GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->interactable) {
                return false;
            }
        }
    }
    return true;
}

Color Selectable::CurrentTint() const {
    if (!IsInteractable()) {
        return disabledColor;
    }
    return pressed_ ? pressedColor : normalColor;
}

Graphic* Selectable::ResolvedTargetGraphic() const {
    if (Graphic* target = targetGraphic.get()) {
        return target;
    }
    return GetComponent<Graphic>();
}

void Selectable::LinkTint() {
    if (Graphic* target = ResolvedTargetGraphic()) {
        target->tintedBy_ = Ref<Selectable>(this);
    }
}

// Otherwise a widget disabled in mid-press would still count as pressed when enabled again.
void Selectable::OnDisable() {
    pressed_ = false;
}

}  // namespace platform
