#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Vector.h"

namespace platform {

class GameObject;
class Scene;
class Selectable;

// Drives the UI as a player would, for tests and tools. Paths start at a root of the scene
// (null: Scene::Current()), e.g. "UI_Canvas/RemindPanel/Btn".

// Presses and releases at the centre of the widget at `path` through the same ray cast as the
// mouse. Throws std::runtime_error naming the path and why when the press cannot reach it: not
// found, no button, inactive, not interactable (and not telling why, see Selectable), outside
// the window, or covered by another widget.
void PressButton(std::string_view path, Scene* scene = nullptr);

// Why a press at the widget's centre would not reach it now (the reasons above), or nothing
// when it would: a disabled widget that tells why is reached.
std::optional<std::string> WhyNotReached(const Selectable& widget);
// Why a press at the widget's centre would not click it now: not reached, or disabled.
std::optional<std::string> WhyNotClickable(const Selectable& widget);
// Presses and releases at the widget's centre; throws std::runtime_error with the reason when
// that would not reach it.
void Click(Selectable& widget);

// Where a press or the wheel reaches the object: the centre of its rectangle in the window;
// nothing when it is not under a canvas.
std::optional<Vector2> CentreOf(const GameObject& object);

// The string of the Text at `path`; throws std::runtime_error when there is none.
std::string ReadText(std::string_view path, Scene* scene = nullptr);

}  // namespace platform
