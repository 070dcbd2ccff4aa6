#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Vector.h"
#include "platform/ui/CanvasWalker.h"

namespace platform {

class GameObject;
class Graphic;
class Scene;
class ScrollRect;
class Selectable;

// Mouse and touch for the UI, in window pixels (top left origin, y down; the window size is
// Screen::width/height). A null scene means Scene::Current().
//
// The pointer hits the topmost raycast-target graphic whose window rectangle contains it
// (half open: left and top edges inside, right and bottom outside), in draw order (see
// Canvas.h). Graphics of inactive objects, disabled components or CanvasGroups that do not
// block raycasts are skipped; widgets parked off the canvas are outside the window. The press
// goes to the nearest Selectable up the hierarchy from the hit graphic, if it is interactable or
// refuses (see Selectable); a hit graphic with no such selectable above it swallows the press.
// A click, or for a refusing selectable its refusal, happens on release over the same
// selectable that was pressed.
//
// A press over a ScrollRect (on its view or anything inside it) that then moves further than
// dragThreshold up or down becomes a drag of that view: the press is let go without a click and
// the content follows the pointer until release. The wheel scrolls the view under the pointer.
// Every press, move and release also tells PointerRest where the pointer is.
class UiInput {
public:
    static constexpr float dragThreshold = 12;  // window pixels

    static void PointerDown(Vector2 windowPoint, Scene* scene = nullptr);
    static void PointerMove(Vector2 windowPoint, Scene* scene = nullptr);
    static void PointerUp(Vector2 windowPoint, Scene* scene = nullptr);
    // The mouse left the window or a finger lifted: the pointer rests nowhere (PointerRest).
    static void PointerLeft();
    // `notches` > 0: the wheel turned away from the player. Whether a scroll view took it.
    static bool Wheel(Vector2 windowPoint, float notches, Scene* scene = nullptr);

    static Graphic* Raycast(Vector2 windowPoint, Scene* scene = nullptr);
    // Every graphic the canvases place now, back to front: the pointer hits the last one that
    // takes it.
    static std::vector<PlacedGraphic> PlaceGraphics(Scene* scene = nullptr);
    // The topmost of `placed` at the point that takes the pointer, or null.
    static const PlacedGraphic* TopAt(const std::vector<PlacedGraphic>& placed,
                                      Vector2 windowPoint);
    // The selectable a press here would reach (interactable or not), or null.
    static Selectable* SelectableAt(Vector2 windowPoint, Scene* scene = nullptr);
    // The nearest enabled selectable on the object or above it: the one a hit there reaches.
    static Selectable* SelectableAbove(const GameObject& object);
    // The nearest enabled scroll view on the object or above it.
    static ScrollRect* ScrollRectAbove(const GameObject& object);
    static Selectable* pressed() { return pressed_.get(); }
    // How many presses on a selectable were let go so far: from a change, a watcher of the
    // screens learns that they may have changed.
    static std::uint64_t releases() { return releases_; }

    // Forgets a press in progress.
    static void Reset();
    // Forgets the press and where the pointer rests (a new run, tests).
    static void Forget();

private:
    static inline Ref<Selectable> pressed_;
    static inline std::uint64_t releases_ = 0;
    // The scroll view under the last press, and where the pointer was when it last moved it.
    static inline Ref<ScrollRect> dragView_;
    static inline Vector2 dragFrom_{};
    static inline bool dragging_ = false;
};

}  // namespace platform
