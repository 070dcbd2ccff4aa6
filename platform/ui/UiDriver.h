#pragma once

#include <string>
#include <string_view>

namespace platform {

class Scene;

// Drives the UI as a player would, for tests and tools. Paths start at a root of the scene
// (null: Scene::Current()), e.g. "UI_Canvas/RemindPanel/Btn".

// Presses and releases at the centre of the widget at `path` through the same ray cast as the
// mouse. Throws std::runtime_error naming the path and why when that cannot click it: not
// found, no button, inactive, not interactable, outside the window, or covered by another
// widget.
void PressButton(std::string_view path, Scene* scene = nullptr);

// The string of the Text at `path`; throws std::runtime_error when there is none.
std::string ReadText(std::string_view path, Scene* scene = nullptr);

}  // namespace platform
