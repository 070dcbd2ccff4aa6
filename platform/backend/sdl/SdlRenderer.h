#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/backend/sdl/SpriteTextures.h"
#include "platform/backend/sdl/StillLayer.h"
#include "platform/backend/sdl/TextTextures.h"
#include "platform/render/DrawCommand.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class FontSet;
class TextMetrics;

// Draws draw lists into a window. A list equal to the one on screen is not drawn again unless
// the window lost its picture (Invalidate), so a screen at rest costs almost nothing.
class SdlRenderer {
public:
    // `metrics` measures in `fonts`, for labels grown by the player's text size.
    // Whether small pictures share the pages of an atlas. That pays where draws from one texture
    // in a row are joined into one (an accelerated renderer); a software renderer draws each
    // picture on its own anyway.
    enum class Packing { OwnTextures, Pages };

    SdlRenderer(SDL_Renderer& renderer, FontSet& fonts, TextMetrics& metrics, Packing packing);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    ~SdlRenderer();

    // Draws and presents `list` when it differs from the one shown; whether it did.
    bool Show(const DrawList& list);
    // The next Show draws even an unchanged list (window exposed or resized, textures lost).
    void Invalidate() {
        invalid_ = true;
        still_.Forget();
    }
    // The list on screen, drawn again and written as a PNG. Throws SdlError.
    void SaveScreenshot(const std::filesystem::path& file);

    std::uint64_t presentCount() const { return presents_; }
    // How many opening commands of the last picture drawn came from the still layer.
    std::size_t stillCommands() const { return stillCommands_; }
    const TextTextures& texts() const { return texts_; }
    const SpriteTextures& sprites() const { return sprites_; }

private:
    void Render(const DrawList& list);
    void Present();
    void Draw(const DrawCommand& command);
    void DrawClipped(const DrawCommand& command);
    void DrawFill(const DrawCommand& command);
    void DrawSprite(const DrawCommand& command);
    void DrawText(const DrawCommand& command);
    // Tinted `color`, by default the command's own.
    void Copy(const TextureAtlas::Region& picture, const DrawCommand& command,
              const PixelRect& where);
    void Copy(const TextureAtlas::Region& picture, const DrawCommand& command,
              const PixelRect& where, Color color);

    SDL_Renderer* renderer_;
    TextMetrics* metrics_;
    SpriteTextures sprites_;
    TextTextures texts_;
    StillLayer still_;
    SDL_Texture* white_ = nullptr;  // one pixel, for rotated fills
    // The atlas page the last picture came from, while no other texture has been drawn since.
    SDL_Texture* lastPage_ = nullptr;
    DrawList shown_;
    bool invalid_ = true;
    std::uint64_t presents_ = 0;
    std::size_t stillCommands_ = 0;
};

}  // namespace platform
