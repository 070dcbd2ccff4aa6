#include "platform/backend/sdl/StillLayer.h"

#include <SDL.h>

#include <algorithm>
#include <span>

namespace platform {

namespace {

// How many opening commands the two lists share.
std::size_t SharedOpening(const DrawList& list, const DrawList& other) {
    return static_cast<std::size_t>(
        std::mismatch(list.begin(), list.end(), other.begin(), other.end()).first - list.begin());
}

// The window pixels the commands draw, a pixel drawn twice counted twice.
double DrawnArea(std::span<const DrawCommand> commands, int width, int height) {
    const PixelRect window{0, 0, static_cast<float>(width), static_cast<float>(height)};
    double area = 0;
    for (const DrawCommand& command : commands) {
        PixelRect drawn = command.dest.Intersection(window);
        if (command.clip) {
            drawn = drawn.Intersection(*command.clip);
        }
        area += static_cast<double>(drawn.w) * drawn.h;
    }
    return area;
}

}  // namespace

StillLayer::~StillLayer() {
    SDL_DestroyTexture(texture_);
}

std::size_t StillLayer::DrawOpening(const DrawList& list, const DrawList& previous,
                                    const Draw& draw) {
    if (!FitWindow()) {
        return 0;
    }
    const std::size_t still = SharedOpening(list, previous);
    const auto worthALayer = [&](std::size_t from) {
        return still > from && DrawnArea(std::span(list).subspan(from, still - from), width_,
                                         height_) >= static_cast<double>(width_) * height_;
    };
    if (!Holds(list)) {
        held_.clear();
    }
    // More that stood still is added when it is worth it, so that a battle's layer does not
    // follow every fighter that stands for a frame.
    if (worthALayer(held_.size()) && !Compose(list, still, draw)) {
        held_.clear();
    }
    if (held_.empty()) {
        return 0;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    return held_.size();
}

bool StillLayer::Holds(const DrawList& list) const {
    return held_.size() <= list.size() && std::equal(held_.begin(), held_.end(), list.begin());
}

// Draws the commands after those held up to `count` onto the layer; the first are drawn on
// black, as the window is.
bool StillLayer::Compose(const DrawList& list, std::size_t count, const Draw& draw) {
    if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
        return false;
    }
    if (held_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    for (std::size_t i = held_.size(); i < count; ++i) {
        draw(list[i]);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    held_.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
    return true;
}

// A texture of the window's size that the renderer can draw into; false when there is none.
bool StillLayer::FitWindow() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (texture_ && width == width_ && height == height_) {
        return true;
    }
    SDL_DestroyTexture(texture_);
    held_.clear();
    width_ = width;
    height_ = height;
    texture_ = SDL_RenderTargetSupported(renderer_) == SDL_TRUE
                   ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, width, height)
                   : nullptr;
    if (texture_) {
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    return texture_ != nullptr;
}

}  // namespace platform
