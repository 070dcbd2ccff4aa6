#pragma once

#include "platform/render/DrawCommand.h"

namespace platform {

class Scene;

// Everything visible in the scene as draw commands, back to front (order: see Canvas.h).
// World sprites go through the main camera; UI rectangles through their canvas. Inactive
// objects, disabled components, fully transparent colours, empty texts and anything wholly
// outside the window are left out. Layout groups and slider visuals are brought up to date on
// the way. The same scene gives the same list, so comparing lists tells whether to redraw.
DrawList BuildDrawList(Scene& scene, int windowWidth, int windowHeight);

}  // namespace platform
