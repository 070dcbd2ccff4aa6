/*
 * Copies a rig's head into UI images. Show goes through the head layers back to front, DrawnLayer
 * measures the rectangle of each visible sprite, and Frame converts the collected rectangles into
 * shares of one common square. Framing comes last because the square depends on the extent of all
 * the layers together.
 */
#include "Character/HeadPortrait.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig/CharacterRig.h"
#include "platform/ui/Image.h"

namespace {

using platform::Vector2;

// Room around the head, as a share of the frame.
constexpr float kMargin = 0.06f;

// A head layer's sprite with the rectangle it covers on the rig, in pixels around the neck.
struct Drawn {
    platform::Image* image;
    platform::SpritePtr sprite;
    platform::Color color;
    Vector2 min;
    Vector2 max;
};

std::optional<Drawn> DrawnLayer(platform::CharacterRig& rig, std::string_view name,
                                platform::Image& image) {
    const platform::GameObject* layer = rig.Layer(name);
    const auto* renderer = layer ? layer->GetComponent<platform::SpriteRenderer>() : nullptr;
    if (!renderer || !layer->activeSelf() || !renderer->sprite) {
        return std::nullopt;
    }
    const platform::Sprite& sprite = *renderer->sprite;
    const Vector2 size = sprite.size();
    const platform::Vector3 at = layer->transform.localPosition * sprite.pixelsPerUnit();
    // The pivot is a share of the sprite's size: a sprite 100 pixels wide with pivot 0.5, placed
    // at 20, spans -30 to 70.
    const Vector2 min{at.x - sprite.pivot().x * size.x, at.y - sprite.pivot().y * size.y};
    return Drawn{&image, renderer->sprite, renderer->color, min, min + size};
}

// Every drawn layer placed in one square around them all, the frame's proportions kept.
void Frame(const std::vector<Drawn>& layers) {
    if (layers.empty()) {
        return;
    }
    Vector2 low = layers.front().min;
    Vector2 high = layers.front().max;
    for (const Drawn& layer : layers) {
        low = {std::min(low.x, layer.min.x), std::min(low.y, layer.min.y)};
        high = {std::max(high.x, layer.max.x), std::max(high.y, layer.max.y)};
    }
    // The longer side fills the square less a margin at both ends, so 88 pixels give a side of 88
    // / 0.88 = 100.
    const float side = std::max(high.x - low.x, high.y - low.y) / (1 - 2 * kMargin);
    const Vector2 corner = (low + high) * 0.5f - Vector2{side, side} * 0.5f;
    const auto share = [&](Vector2 point) { return (point - corner) * (1 / side); };
    for (const Drawn& layer : layers) {
        platform::RectTransform* rect = layer.image->gameObject().rectTransform();
        if (rect) {
            *rect = {share(layer.min), share(layer.max), {0.5f, 0.5f}, {}, {}};
        }
    }
}

}  // namespace

void HeadPortrait::Show(platform::CharacterRig& rig, const Face& face) {
    std::vector<Drawn> drawn;
    for (std::size_t i = 0; i < layerCount; ++i) {
        platform::Image* image = face[i]->get();
        if (!image) {
            continue;
        }
        // Moving each image to the end in turn leaves the siblings in layer order, whatever order
        // they had before.
        image->gameObject().SetAsLastSibling();
        const auto layer = DrawnLayer(rig, layerNames[i], *image);
        // A hidden layer is also kept out of `drawn`, so it doesn't widen the square.
        image->gameObject().SetActive(layer.has_value());
        image->sprite = layer ? layer->sprite : nullptr;
        if (layer) {
            image->color = layer->color;
            drawn.push_back(*layer);
        }
    }
    Frame(drawn);
}
