#pragma once

#include <cstddef>
#include <functional>

#include "platform/render/DrawCommand.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// The opening commands of a draw list that stood still since the last frame (a battle's camera
// colour and backdrop), composed once into a texture of the window's size: a frame copies that
// one picture instead of drawing them again. The layer is kept while the lists begin with what
// it holds, and made again when they no longer do.
class StillLayer {
public:
    using Draw = std::function<void(const DrawCommand&)>;

    explicit StillLayer(SDL_Renderer& renderer) : renderer_(&renderer) {}
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;
    ~StillLayer();

    // Draws the opening of `list` that the layer holds over the whole window, composing it
    // first with `draw` when needed, and returns how many commands that was. It draws nothing
    // and returns 0 when no opening stood still that covers the window's area between its
    // commands, so that copying the layer costs no more than drawing them. `previous` is the
    // list drawn last.
    std::size_t DrawOpening(const DrawList& list, const DrawList& previous, const Draw& draw);
    // The texture's picture was lost (the renderer's targets were reset).
    void Forget() { held_.clear(); }

private:
    bool Holds(const DrawList& list) const;
    bool Compose(const DrawList& list, std::size_t count, const Draw& draw);
    bool FitWindow();

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    DrawList held_;
};

}  // namespace platform
