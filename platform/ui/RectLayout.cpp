/*
 * Turns anchored rectangles into window pixels in two stages. CanvasSpaceRect finds the outermost
 * enabled canvas and applies Place from there down to the object, which gives reference pixels
 * with y up. Mapping then supplies the origin and scale with which ToWindow flips that into window
 * pixels with y down. No results are kept between calls, so each answer follows the transforms and
 * window size of the moment.
 */
#include "platform/ui/RectLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace platform {

PixelRect CanvasMapping::ToWindow(const UiRect& rect) const {
    const float left = originX + rect.x * scaleX;
    const float right = originX + (rect.x + rect.w) * scaleX;
    // The upper edge in canvas space becomes the smaller window y: with originY 1080 and scale 1,
    // a rectangle at y 100 and 50 high spans 930 to 980. Taking the minimum and the absolute
    // difference keeps the size from going negative.
    const float top = originY - (rect.y + rect.h) * scaleY;
    const float bottom = originY - rect.y * scaleY;
    return {std::min(left, right), std::min(top, bottom), std::abs(right - left),
            std::abs(bottom - top)};
}

Vector2 CanvasMapping::ToCanvas(Vector2 windowPoint) const {
    // An axis scaled to nothing has no inverse, so it yields 0 instead of a division by zero.
    return {scaleX == 0 ? 0 : (windowPoint.x - originX) / scaleX,
            scaleY == 0 ? 0 : (originY - windowPoint.y) / scaleY};
}

// The size comes first because the lower left corner is found by stepping back from the pivot. For
// a parent 1000 wide at x 0, anchors 0 to 1, pivot 0.5, sizeDelta -40 and no offset, the width is
// 960, the pivot lands at 500 and the left edge at 20.
UiRect RectLayout::Place(const RectTransform& rect, const UiRect& parent) {
    const float width = (rect.anchorMax.x - rect.anchorMin.x) * parent.w + rect.sizeDelta.x;
    const float height = (rect.anchorMax.y - rect.anchorMin.y) * parent.h + rect.sizeDelta.y;
    const float anchorX = rect.anchorMin.x + (rect.anchorMax.x - rect.anchorMin.x) * rect.pivot.x;
    const float anchorY = rect.anchorMin.y + (rect.anchorMax.y - rect.anchorMin.y) * rect.pivot.y;
    const float pivotX = parent.x + anchorX * parent.w + rect.anchoredPosition.x;
    const float pivotY = parent.y + anchorY * parent.h + rect.anchoredPosition.y;
    return {pivotX - rect.pivot.x * width, pivotY - rect.pivot.y * height, width, height};
}

PixelRect RectLayout::Viewport(int windowWidth, int windowHeight) {
    const float width = static_cast<float>(std::max(windowWidth, 0));
    const float height = static_cast<float>(std::max(windowHeight, 0));
    const float fits = std::min(width / Canvas::referenceWidth, height / Canvas::referenceHeight);
    // Below the smallest window the game allows, the UI stops shrinking: it stays legible, centred
    // and cut at the window's edges.
    const float scale = fits > 0 ? std::max(fits, Canvas::leastScale) : 0;
    // A window without width or height gives scale 0 and so an empty viewport; the least scale is
    // not applied to it.
    const float w = Canvas::referenceWidth * scale;
    const float h = Canvas::referenceHeight * scale;
    // The offsets turn negative when the scaled area exceeds the window, which cuts equal amounts
    // from opposite edges.
    return {(width - w) / 2, (height - h) / 2, w, h};
}

UiRect RectLayout::CanvasRect(const Canvas& canvas) {
    if (canvas.renderMode == RenderMode::ScreenSpaceOverlay) {
        return {0, 0, Canvas::referenceWidth, Canvas::referenceHeight};
    }
    // A world canvas has its pivot at (0, 0), matching Mapping, which puts that point at the
    // transform's position.
    const RectTransform* rect = canvas.gameObject().rectTransform();
    const RectTransform own = rect ? *rect : RectTransform{};
    return {-own.pivot.x * own.sizeDelta.x, -own.pivot.y * own.sizeDelta.y, own.sizeDelta.x,
            own.sizeDelta.y};
}

CanvasMapping RectLayout::Mapping(const Canvas& canvas, const Camera* camera, int windowWidth,
                                  int windowHeight) {
    if (canvas.renderMode == RenderMode::ScreenSpaceOverlay) {
        const PixelRect viewport = Viewport(windowWidth, windowHeight);
        const float scale = viewport.h / Canvas::referenceHeight;
        // The origin is the viewport's bottom edge, since canvas y counts up from there.
        return {viewport.x, viewport.y + viewport.h, scale, scale};
    }
    // Without a camera the view is centred on the world's origin at the default size.
    const Vector3 center = camera ? camera->center() : Vector3{};
    const float size = camera ? camera->orthographicSize : Camera::defaultOrthographicSize;
    const float ppu = Camera::PixelsPerUnit(size, windowWidth, windowHeight);
    const Vector3 position = canvas.transform().position();
    const Vector3 scale = canvas.transform().lossyScale();
    const Vector2 origin = Camera::WorldToScreen(position, center, size, windowWidth, windowHeight);
    const float unitsPerPixel = 1 / Canvas::referencePixelsPerUnit;
    // Reference pixels become world units, then window pixels. The absolute values mean that a
    // negative scale does not mirror the canvas.
    return {origin.x, origin.y, std::abs(scale.x) * unitsPerPixel * ppu,
            std::abs(scale.y) * unitsPerPixel * ppu};
}

Canvas* RectLayout::RootCanvas(const GameObject& object) {
    Canvas* root = nullptr;
    // The climb goes on past the first match, so an outer enabled canvas replaces a nested one;
    // disabled canvases are skipped.
    for (const GameObject* up = &object; up; up = up->parent()) {
        if (Canvas* canvas = up->GetComponent<Canvas>(); canvas && canvas->enabled()) {
            root = canvas;
        }
    }
    return root;
}

std::optional<UiRect> RectLayout::CanvasSpaceRect(const GameObject& object) {
    Canvas* root = RootCanvas(object);
    if (!root) {
        return std::nullopt;
    }
    std::vector<const GameObject*> chain;
    // The root itself stays out of the chain because CanvasRect supplies its rectangle.
    for (const GameObject* up = &object; up != &root->gameObject(); up = up->parent()) {
        chain.push_back(up);
    }
    UiRect rect = CanvasRect(*root);
    // The chain was gathered from the object upwards, so it is walked backwards: each Place needs
    // the parent's finished rectangle. An object without a RectTransform passes its parent's
    // rectangle on unchanged.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (const RectTransform* own = (*it)->rectTransform()) {
            rect = Place(*own, rect);
        }
    }
    return rect;
}

std::optional<PixelRect> RectLayout::WindowRect(const GameObject& object, int windowWidth,
                                                int windowHeight) {
    const auto rect = CanvasSpaceRect(object);
    if (!rect) {
        return std::nullopt;
    }
    // A rectangle was found, so a root canvas exists and can be dereferenced.
    const Canvas& root = *RootCanvas(object);
    const Camera* camera = Camera::main(object.scene());
    return Mapping(root, camera, windowWidth, windowHeight).ToWindow(*rect);
}

}  // namespace platform
