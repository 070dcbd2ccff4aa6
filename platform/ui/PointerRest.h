#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Vector.h"
#include "platform/render/DrawCommand.h"

namespace platform {

class Scene;

// Where the pointer rests: it stays within `stillRadius` of one point for `restSeconds` of real
// time, a mouse over the window or a finger held down alike (a long press). A press starts a new
// rest where it is, since what lies under the pointer may change with it; the pointer rests no
// more once it moves on or leaves (a mouse out of the window, a finger lifted). UiInput keeps it.
class PointerRest {
public:
    static constexpr double restSeconds = 0.5;
    static constexpr float stillRadius = 6;  // window pixels

    struct Rest {
        Vector2 point;
        // Counts up with every new rest, so that one lookup serves it.
        std::uint64_t number = 0;
    };

    static void MovedTo(Vector2 windowPoint);
    static void StartAt(Vector2 windowPoint);
    static void Left();

    // The rest now, once the pointer has stayed long enough.
    static std::optional<Rest> Current();

    // What a hint tells and where the thing it tells of lies in the window.
    struct Told {
        std::string text;
        PixelRect about;
    };

    // What the object at `windowPoint` says of itself: the Hint on the topmost graphic that takes
    // the pointer there, or above it; on a label of several lines the hint of the line there,
    // told apart with the window's text measures when they are loaded.
    static std::optional<Told> HintAt(Vector2 windowPoint, Scene* scene = nullptr);

    static void Reset();

private:
    static inline std::optional<Vector2> at_;
    static inline double since_ = 0;
    static inline std::uint64_t number_ = 0;
};

}  // namespace platform
