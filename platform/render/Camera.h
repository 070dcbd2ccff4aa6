#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector.h"
#include "platform/render/Color.h"
#include "platform/render/DrawCommand.h"

namespace platform {

class Scene;

// An orthographic view centred on its object's position. The world shows through the same
// letterboxed 16:9 viewport as the screen canvases, 2 * orthographicSize units high (5.4 shows
// 19.2 x 10.8 units at 100 reference pixels per unit). A scene without a camera is drawn
// through a default one at the origin with size 5.4.
class Camera : public Behaviour {
public:
    static constexpr float defaultOrthographicSize = 5.4f;
    static constexpr const char* mainCameraTag = "MainCamera";

    float orthographicSize = defaultOrthographicSize;
    // Filled behind the world inside the letterboxed view; clear leaves the window black.
    Color backgroundColor = Color::Clear();

    // The enabled camera on the first active object tagged `mainCameraTag`, or null.
    static Camera* main(const Scene& scene);

    Vector3 center() const;
    // Window pixels per world unit.
    float PixelsPerUnit(int windowWidth, int windowHeight) const;
    Vector2 WorldToScreenPoint(Vector3 world, int windowWidth, int windowHeight) const;
    Vector3 ScreenToWorldPoint(Vector2 window, int windowWidth, int windowHeight) const;

    // The same mapping for a camera described by its centre and size (the default camera).
    static Vector2 WorldToScreen(Vector3 world, Vector3 center, float orthographicSize,
                                 int windowWidth, int windowHeight);
    static float PixelsPerUnit(float orthographicSize, int windowWidth, int windowHeight);
};

}  // namespace platform
