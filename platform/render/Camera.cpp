/*
 * Converts between world units and window pixels for an orthographic view. Both directions take
 * the viewport from RectLayout and the scale from PixelsPerUnit, so a change to one must be
 * mirrored in the other to keep them inverses. World y grows upward and window y downward, hence
 * the opposite sign on the y terms.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectLayout.h"

namespace platform {

Camera* Camera::main(const Scene& scene) {
    // Only the object found here is looked at: if its camera is missing or disabled the result is
    // null, and no other tagged object is tried.
    GameObject* object = scene.FindWithTag(mainCameraTag);
    if (!object) {
        return nullptr;
    }
    Camera* camera = object->GetComponent<Camera>();
    return camera && camera->enabled() ? camera : nullptr;
}

Vector3 Camera::center() const {
    return transform().position();
}

float Camera::PixelsPerUnit(float orthographicSize, int windowWidth, int windowHeight) {
    const PixelRect viewport = RectLayout::Viewport(windowWidth, windowHeight);
    // Size 5.4 in a viewport 1080 pixels high gives 1080 / 10.8 = 100. A size of zero or less
    // gives 0 instead of a division by zero.
    return orthographicSize > 0 ? viewport.h / (2 * orthographicSize) : 0;
}

float Camera::PixelsPerUnit(int windowWidth, int windowHeight) const {
    return PixelsPerUnit(orthographicSize, windowWidth, windowHeight);
}

Vector2 Camera::WorldToScreen(Vector3 world, Vector3 center, float orthographicSize,
                              int windowWidth, int windowHeight) {
    const PixelRect viewport = RectLayout::Viewport(windowWidth, windowHeight);
    const float ppu = PixelsPerUnit(orthographicSize, windowWidth, windowHeight);
    return {viewport.x + viewport.w / 2 + (world.x - center.x) * ppu,
            viewport.y + viewport.h / 2 - (world.y - center.y) * ppu};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world, int windowWidth, int windowHeight) const {
    return WorldToScreen(world, center(), orthographicSize, windowWidth, windowHeight);
}

Vector3 Camera::ScreenToWorldPoint(Vector2 window, int windowWidth, int windowHeight) const {
    const PixelRect viewport = RectLayout::Viewport(windowWidth, windowHeight);
    const float ppu = PixelsPerUnit(windowWidth, windowHeight);
    const Vector3 c = center();
    // A scale of 0 cannot be inverted, so every window point then maps to the camera's centre.
    if (ppu == 0) {
        return c;
    }
    return {c.x + (window.x - viewport.x - viewport.w / 2) / ppu,
            c.y - (window.y - viewport.y - viewport.h / 2) / ppu, 0};
}

}  // namespace platform
