/*
 * Decides whether a widget answers the pointer and which colour its graphics get. Live checks the
 * component, its object and the CanvasGroups around it; IsInteractable and Refuses join that with
 * opposite values of the flag, so they cannot both hold. LinkTint points the graphics at the
 * widget, and Tinted works out the colour of each.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable && Live();
}

bool Selectable::Refuses() const {
    return !interactable && onRefused.HandlerCount() > 0 && Live();
}

void Selectable::AddRefusalListener(std::function<void()> handler) {
    refusalListeners_.push_back(onRefused.Subscribe(std::move(handler)));
}

bool Selectable::Live() const {
    if (!enabled() || !gameObject().activeInHierarchy()) {
        return false;
    }
    // One enabled, non-interactable group anywhere up the tree is enough; an interactable group
    // nearer the widget does not override it.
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
    // This is tested before the press, so a widget disabled while held shows the disabled colour.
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
    for (const Ref<Graphic>& part : greyedParts) {
        if (part) {
            part->tintedBy_ = Ref<Selectable>(this);
        }
    }
}

Color Selectable::Tinted(const Graphic& graphic, Color own) const {
    if (&graphic == ResolvedTargetGraphic()) {
        const Color tint = CurrentTint();
        return {own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a};
    }
    const bool greyed = std::ranges::any_of(
        greyedParts, [&](const Ref<Graphic>& part) { return part.get() == &graphic; });
    if (greyed && !IsInteractable()) {
        // Grey replaces the part's own colour instead of multiplying it, but its own alpha still
        // counts, so a faded part stays faded.
        return {greyedColor.r, greyedColor.g, greyedColor.b, own.a * greyedColor.a};
    }
    return own;
}

void Selectable::OnDisable() {
    pressed_ = false;
}

}  // namespace platform
