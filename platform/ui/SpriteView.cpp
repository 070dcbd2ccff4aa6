/*
 * Draws world sprites inside a UI rectangle by turning their transforms into draw commands. It
 * gathers the visible renderers below its object, sorts them, then maps each position relative to
 * that object into window pixels. World y points up and window y down, so heights, pivots and
 * rotation are all turned over on the way.
 */
#include "platform/ui/SpriteView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

namespace {

// Parents come before their children. An inactive child hides its whole subtree, while a disabled
// renderer hides only itself.
void Collect(const GameObject& object, std::vector<const SpriteRenderer*>& found) {
    for (const GameObject* child : object.children()) {
        if (!child->activeSelf() || child->destroyRequested()) {
            continue;
        }
        for (const SpriteRenderer* renderer : child->GetComponents<SpriteRenderer>()) {
            if (renderer->enabled() && renderer->sprite && renderer->color.a > 0) {
                found.push_back(renderer);
            }
        }
        Collect(*child, found);
    }
}

}  // namespace

void SpriteView::AppendTo(DrawList& list, const PixelRect& rect, float alpha,
                          float /*pixelScale*/) const {
    if (unitsHigh <= 0 || alpha <= 0) {
        return;
    }
    std::vector<const SpriteRenderer*> renderers;
    Collect(gameObject(), renderers);
    // The sort must be stable, or renderers with equal sortingOrder would lose their hierarchy
    // order.
    std::stable_sort(renderers.begin(), renderers.end(), [](const auto* a, const auto* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    // A rectangle 500 pixels high showing 2.5 units gives 200 pixels per unit.
    const float pixelsPerUnit = rect.h / unitsHigh;
    const Vector3 base = gameObject().transform.position();
    const Vector2 at0{rect.x + origin.x * rect.w, rect.y + (1 - origin.y) * rect.h};
    for (const SpriteRenderer* renderer : renderers) {
        const Sprite& sprite = *renderer->sprite;
        const Transform& transform = renderer->transform();
        const Vector3 scale = transform.lossyScale();
        // A negative scale mirrors the sprite, so together with a set flip flag the two cancel
        // out. The size uses the absolute scale and stays positive.
        const bool flipX = renderer->flipX != (scale.x < 0);
        const bool flipY = renderer->flipY != (scale.y < 0);
        const Vector2 size{sprite.worldSize().x * std::abs(scale.x) * pixelsPerUnit,
                           sprite.worldSize().y * std::abs(scale.y) * pixelsPerUnit};
        // The sprite pivot counts from the lower left; the command's from the upper left.
        const Vector2 pivot{flipX ? 1 - sprite.pivot().x : sprite.pivot().x,
                            flipY ? sprite.pivot().y : 1 - sprite.pivot().y};
        const Vector3 offset = transform.position() - base;
        const Vector2 at{at0.x + offset.x * pixelsPerUnit, at0.y - offset.y * pixelsPerUnit};
        DrawCommand command;
        command.kind = DrawCommand::Kind::Sprite;
        // Steps back from the pivot point to the upper left corner of the unrotated sprite.
        command.dest = {at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y};
        command.color = renderer->color;
        command.color.a *= alpha * color.a;
        command.sprite = renderer->sprite;
        command.rotation = -transform.rotation();
        command.pivot = pivot;
        command.flipX = flipX;
        command.flipY = flipY;
        list.push_back(std::move(command));
    }
}

}  // namespace platform
