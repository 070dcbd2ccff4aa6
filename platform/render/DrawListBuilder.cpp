/*
 * Turns a scene into a flat list of draw commands in window pixels. A Builder fixes the camera
 * values once, adds the background, then goes through the units from RenderOrder::Collect, so a
 * command's place in the list is its draw order. Renderers become sprite commands directly;
 * canvases go through CanvasWalker, which calls back with placed graphics that append their own
 * commands.
 */
#include "platform/render/DrawListBuilder.h"

#include "platform/ui/RectLayout.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderOrder.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasWalker.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

bool Overlaps(const PixelRect& rect, int windowWidth, int windowHeight) {
    // The comparisons are strict, so a rectangle that merely touches the window's edge counts as
    // outside.
    return rect.w > 0 && rect.h > 0 && rect.x < static_cast<float>(windowWidth) &&
           rect.x + rect.w > 0 && rect.y < static_cast<float>(windowHeight) && rect.y + rect.h > 0;
}

// The box a rotated rectangle can sweep around its pivot.
PixelRect RotationBounds(const PixelRect& dest, Vector2 pivot) {
    const Vector2 at{dest.x + pivot.x * dest.w, dest.y + pivot.y * dest.h};
    // No corner is farther from a pivot inside the rectangle than the diagonal, so this box covers
    // every angle. A 30 x 40 rectangle has a reach of 50 and a 100 x 100 box.
    const float reach = std::hypot(dest.w, dest.h);
    return {at.x - reach, at.y - reach, 2 * reach, 2 * reach};
}

// Serves a single Build call: the list is moved out at the end, so each list needs a new Builder.
class Builder {
public:
    Builder(Scene& scene, int width, int height)
        : camera_(Camera::main(scene)), width_(width), height_(height) {
        center_ = camera_ ? camera_->center() : Vector3{};
        size_ = camera_ ? camera_->orthographicSize : Camera::defaultOrthographicSize;
        pixelsPerUnit_ = Camera::PixelsPerUnit(size_, width, height);
    }

    DrawList Build(const Scene& scene) {
        list_.reserve(256);
        AddBackground();
        for (const RenderUnit& unit : RenderOrder::Collect(scene)) {
            // RenderOrder fills exactly one of the two pointers in a unit, so without a renderer
            // the canvas can be dereferenced.
            if (unit.renderer) {
                AddSprite(*unit.renderer);
            } else {
                CanvasWalker::Walk(*unit.canvas, camera_, width_, height_,
                                   [this](const PlacedGraphic& placed) { AddGraphic(placed); });
            }
        }
        // list_ is a member, so a plain return would copy it.
        return std::move(list_);
    }

private:
    // The camera's colour behind the world, inside the letterboxed view.
    void AddBackground() {
        if (!camera_ || camera_->backgroundColor.a <= 0) {
            return;
        }
        DrawCommand command;
        command.kind = DrawCommand::Kind::Fill;
        command.dest = RectLayout::Viewport(width_, height_);
        command.color = camera_->backgroundColor;
        list_.push_back(std::move(command));
    }

    void AddSprite(const SpriteRenderer& renderer) {
        if (renderer.color.a <= 0) {
            return;
        }
        // Needs no null check, because RenderOrder collects only renderers that have a sprite.
        const Sprite& sprite = *renderer.sprite;
        const Transform& transform = renderer.transform();
        const Vector3 scale = transform.lossyScale();
        // A flip flag and a negative scale cancel each other out. The size below uses the scale's
        // magnitude, so its sign counts only here.
        const bool flipX = renderer.flipX != (scale.x < 0);
        const bool flipY = renderer.flipY != (scale.y < 0);
        const Vector2 size{sprite.worldSize().x * std::abs(scale.x) * pixelsPerUnit_,
                           sprite.worldSize().y * std::abs(scale.y) * pixelsPerUnit_};
        // The sprite pivot counts from the lower left; the command's from the upper left.
        const Vector2 pivot{flipX ? 1 - sprite.pivot().x : sprite.pivot().x,
                            flipY ? sprite.pivot().y : 1 - sprite.pivot().y};
        const Vector2 at =
            Camera::WorldToScreen(transform.position(), center_, size_, width_, height_);
        DrawCommand command;
        command.kind = DrawCommand::Kind::Sprite;
        // Places the rectangle so that its pivot lands on `at`: size 100 x 50 with pivot (0.5, 1)
        // at (400, 300) starts at (350, 250).
        command.dest = {at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y};
        command.color = renderer.color;
        command.sprite = renderer.sprite;
        // The command counts degrees clockwise on screen, so the transform's angle is negated.
        command.rotation = -transform.rotation();
        // The flips are already applied to this pivot: 0.2 across becomes 0.8 when mirrored, so
        // the picture still turns about the same spot in it.
        command.pivot = pivot;
        command.flipX = flipX;
        command.flipY = flipY;
        const PixelRect reach =
            command.rotation == 0 ? command.dest : RotationBounds(command.dest, pivot);
        if (Overlaps(reach, width_, height_)) {
            list_.push_back(std::move(command));
        }
    }

    void AddGraphic(const PlacedGraphic& placed) {
        if (!Overlaps(placed.rect, width_, height_)) {
            return;
        }
        // A graphic may append several commands or none. Remembering the start keeps its clip off
        // the commands of earlier graphics.
        const std::size_t first = list_.size();
        placed.graphic->AppendTo(list_, placed.rect, placed.alpha, placed.pixelScale);
        if (placed.clip) {
            for (std::size_t i = first; i < list_.size(); ++i) {
                DrawCommand& command = list_[i];
                // A clip the graphic set itself can only shrink here. If the two do not meet, the
                // command keeps an empty clip, which differs from having none.
                command.clip =
                    command.clip ? command.clip->Intersection(*placed.clip) : *placed.clip;
            }
        }
    }

    const Camera* camera_;
    int width_;
    int height_;
    Vector3 center_;
    float size_;
    float pixelsPerUnit_;
    DrawList list_;
};

}  // namespace

DrawList BuildDrawList(Scene& scene, int windowWidth, int windowHeight) {
    return Builder(scene, windowWidth, windowHeight).Build(scene);
}

}  // namespace platform
