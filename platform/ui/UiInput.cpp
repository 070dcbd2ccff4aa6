/*
 * Turns pointer and wheel events in window pixels into calls on selectables and scroll views.
 * Raycast places the canvases' graphics afresh, takes the topmost one that accepts the pointer,
 * and the callers climb the tree from there. A press lives in static state from PointerDown
 * through PointerMove to PointerUp, so one press at a time exists for the whole program. It can
 * end in a click, a refusal, a drag of the view or nothing.
 */
#include "platform/ui/UiInput.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderOrder.h"
#include "platform/ui/CanvasWalker.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerRest.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace platform {

namespace {

Scene* Resolve(Scene* scene) {
    return scene ? scene : Scene::Current();
}

}  // namespace

Selectable* UiInput::SelectableAbove(const GameObject& object) {
    for (const GameObject* up = &object; up; up = up->parent()) {
        for (Selectable* selectable : up->GetComponents<Selectable>()) {
            // A disabled selectable is passed over and the climb goes on to its parents; one that
            // is enabled but not interactable stops it.
            if (selectable->enabled()) {
                return selectable;
            }
        }
    }
    return nullptr;
}

ScrollRect* UiInput::ScrollRectAbove(const GameObject& object) {
    for (const GameObject* up = &object; up; up = up->parent()) {
        if (ScrollRect* view = up->GetComponent<ScrollRect>(); view && view->enabled()) {
            return view;
        }
    }
    return nullptr;
}

Graphic* UiInput::Raycast(Vector2 windowPoint, Scene* scene) {
    const auto placed = PlaceGraphics(scene);
    const PlacedGraphic* top = TopAt(placed, windowPoint);
    // `top` points into `placed`, which dies on return, so the graphic is handed out and not the
    // entry.
    return top ? const_cast<Graphic*>(top->graphic) : nullptr;
}

std::vector<PlacedGraphic> UiInput::PlaceGraphics(Scene* scene) {
    std::vector<PlacedGraphic> placed;
    scene = Resolve(scene);
    if (!scene) {
        return placed;
    }
    const Camera* camera = Camera::main(*scene);
    for (const RenderUnit& unit : RenderOrder::Collect(*scene)) {
        if (unit.canvas) {
            CanvasWalker::Walk(*unit.canvas, camera, Screen::width, Screen::height,
                               [&](const PlacedGraphic& graphic) { placed.push_back(graphic); });
        }
    }
    return placed;
}

const PlacedGraphic* UiInput::TopAt(const std::vector<PlacedGraphic>& placed, Vector2 windowPoint) {
    // The list runs back to front, so searching from its end meets the topmost graphic first. One
    // that fails a test is seen through and the next below is tried. The result points into
    // `placed` and is good only while that vector stays unchanged.
    for (auto graphic = placed.rbegin(); graphic != placed.rend(); ++graphic) {
        if (graphic->graphic->raycastTarget && graphic->blocksRaycasts &&
            graphic->rect.Contains(windowPoint) &&
            (!graphic->clip || graphic->clip->Contains(windowPoint))) {
            return &*graphic;
        }
    }
    return nullptr;
}

Selectable* UiInput::SelectableAt(Vector2 windowPoint, Scene* scene) {
    const Graphic* hit = Raycast(windowPoint, scene);
    return hit ? SelectableAbove(hit->gameObject()) : nullptr;
}

void UiInput::PointerDown(Vector2 windowPoint, Scene* scene) {
    // A press still held from before is dropped here without OnPointerUp or a click.
    Reset();
    PointerRest::StartAt(windowPoint);
    const Graphic* hit = Raycast(windowPoint, scene);
    if (!hit) {
        return;
    }
    // Set before the selectable is looked at, so a list can also be dragged by a spot that has no
    // widget to press.
    dragView_ = ScrollRectAbove(hit->gameObject());
    dragFrom_ = windowPoint;
    Selectable* target = SelectableAbove(hit->gameObject());
    if (!target || (!target->IsInteractable() && !target->Refuses())) {
        return;
    }
    pressed_ = Ref<Selectable>(target);
    target->pressed_ = true;
    target->OnPointerDown(windowPoint);
}

void UiInput::PointerMove(Vector2 windowPoint, Scene* /*scene*/) {
    PointerRest::MovedTo(windowPoint);
    if (ScrollRect* view = dragView_.get()) {
        const float moved = windowPoint.y - dragFrom_.y;
        // dragFrom_ stays at the press until the threshold is passed, so small moves add up: three
        // moves of 5 down give 5, 10 and 15, and the third exceeds 12, starts the drag and scrolls
        // by the full 15. From then on each move passes on just its own distance.
        if (!dragging_ && std::abs(moved) > dragThreshold) {
            dragging_ = true;
            if (Selectable* target = pressed_.get()) {
                target->pressed_ = false;
                target->OnPointerUp(windowPoint);
            }
            pressed_ = {};
        }
        if (dragging_) {
            view->DragBy(moved);
            dragFrom_ = windowPoint;
            return;
        }
    }
    if (Selectable* target = pressed_.get(); target && target->IsInteractable()) {
        target->OnDrag(windowPoint);
    }
}

void UiInput::PointerUp(Vector2 windowPoint, Scene* scene) {
    Selectable* target = pressed_.get();
    Reset();
    PointerRest::StartAt(windowPoint);
    // A press that became a drag has no target left, so it neither counts as a release nor clicks.
    if (!target) {
        return;
    }
    ++releases_;
    target->OnPointerUp(windowPoint);
    if (SelectableAt(windowPoint, scene) != target) {
        return;
    }
    // Asked again at release, as the widget may have changed state since it was pressed.
    if (target->IsInteractable()) {
        target->OnClick();
    } else if (target->Refuses()) {
        target->onRefused.Raise();
    }
}

void UiInput::PointerLeft() {
    PointerRest::Left();
}

bool UiInput::Wheel(Vector2 windowPoint, float notches, Scene* scene) {
    const Graphic* hit = Raycast(windowPoint, scene);
    ScrollRect* view = hit ? ScrollRectAbove(hit->gameObject()) : nullptr;
    if (!view) {
        return false;
    }
    view->Scroll(notches);
    return true;
}

void UiInput::Reset() {
    if (Selectable* target = pressed_.get()) {
        target->pressed_ = false;
    }
    pressed_ = {};
    dragView_ = {};
    dragging_ = false;
}

void UiInput::Forget() {
    Reset();
    PointerRest::Reset();
}

}  // namespace platform
