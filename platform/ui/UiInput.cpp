#include "platform/ui/UiInput.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderOrder.h"
#include "platform/ui/CanvasWalker.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"

namespace platform {

namespace {

Scene* Resolve(Scene* scene) {
    return scene ? scene : Scene::Current();
}

// The nearest enabled selectable on the object or above it.
Selectable* SelectableAbove(const GameObject& object) {
    for (const GameObject* up = &object; up; up = up->parent()) {
        for (Selectable* selectable : up->GetComponents<Selectable>()) {
            if (selectable->enabled()) {
                return selectable;
            }
        }
    }
    return nullptr;
}

}  // namespace

Graphic* UiInput::Raycast(Vector2 windowPoint, Scene* scene) {
    scene = Resolve(scene);
    if (!scene) {
        return nullptr;
    }
    const Camera* camera = Camera::main(*scene);
    const Graphic* top = nullptr;
    for (const RenderUnit& unit : RenderOrder::Collect(*scene)) {
        if (!unit.canvas) {
            continue;
        }
        CanvasWalker::Walk(*unit.canvas, camera, Screen::width, Screen::height,
                           [&](const PlacedGraphic& placed) {
                               if (placed.graphic->raycastTarget && placed.blocksRaycasts &&
                                   placed.rect.Contains(windowPoint)) {
                                   top = placed.graphic;
                               }
                           });
    }
    return const_cast<Graphic*>(top);
}

Selectable* UiInput::SelectableAt(Vector2 windowPoint, Scene* scene) {
    const Graphic* hit = Raycast(windowPoint, scene);
    return hit ? SelectableAbove(hit->gameObject()) : nullptr;
}

void UiInput::PointerDown(Vector2 windowPoint, Scene* scene) {
    Reset();
    Selectable* target = SelectableAt(windowPoint, scene);
    if (!target || !target->IsInteractable()) {
        return;
    }
    pressed_ = Ref<Selectable>(target);
    target->pressed_ = true;
    target->OnPointerDown(windowPoint);
}

void UiInput::PointerMove(Vector2 windowPoint, Scene* /*scene*/) {
    if (Selectable* target = pressed_.get(); target && target->IsInteractable()) {
        target->OnDrag(windowPoint);
    }
}

void UiInput::PointerUp(Vector2 windowPoint, Scene* scene) {
    Selectable* target = pressed_.get();
    Reset();
    if (!target) {
        return;
    }
    target->OnPointerUp(windowPoint);
    if (target->IsInteractable() && SelectableAt(windowPoint, scene) == target) {
        target->OnClick();
    }
}

void UiInput::Reset() {
    if (Selectable* target = pressed_.get()) {
        target->pressed_ = false;
    }
    pressed_ = {};
}

}  // namespace platform
