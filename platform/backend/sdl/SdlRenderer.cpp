/*
 * Replays a draw list through SDL's renderer, one command at a time, and presents the result. Show
 * skips a list equal to the last one; otherwise Render lets the still layer supply the opening
 * commands and draws the rest through Draw, which sets the clip and hands over to the fill, sprite
 * or text path. Textured drawing ends in Copy, which also keeps track of the atlas page in use so
 * that fills can draw from it.
 */
#include "platform/backend/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "platform/backend/sdl/SdlError.h"
#include "platform/core/Log.h"
#include "platform/system/Utf8Path.h"
#include "platform/ui/TextFit.h"

namespace platform {

namespace {

// Clamping comes first because a value above 1 would wrap in eight bits: 1.2 times 255 is 306,
// which would be stored as 50.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

// Rounds the edges, not the width: x 10.4 with w 10.3 spans 10 to 21, and a neighbour starting at
// 20.7 begins at 21 too. A thin rectangle can come out empty: x 10.1 with w 0.3 gives width 0.
SDL_Rect ToPixels(const PixelRect& rect) {
    const auto left = static_cast<int>(std::lround(rect.x));
    const auto top = static_cast<int>(std::lround(rect.y));
    const auto right = static_cast<int>(std::lround(rect.x + rect.w));
    const auto bottom = static_cast<int>(std::lround(rect.y + rect.h));
    return {left, top, right - left, bottom - top};
}

// Both ends rounded, so that fills side by side meet without a seam; one that covers less than a
// pixel still covers one rather than vanishing.
SDL_Rect FillPixels(const PixelRect& rect) {
    SDL_Rect pixels = ToPixels(rect);
    if (rect.w > 0 && pixels.w <= 0) {
        pixels.w = 1;
    }
    if (rect.h > 0 && pixels.h <= 0) {
        pixels.h = 1;
    }
    return pixels;
}

SDL_FRect ToFloat(const PixelRect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

// Lines line up on the side of the block's anchor.
TextTextures::LineAlign LineAlignment(TextAnchor anchor) {
    using Align = TextTextures::LineAlign;
    const float column = AnchorColumn(anchor);
    return column < 0.5f ? Align::Left : column > 0.5f ? Align::Right : Align::Center;
}

// Lets a unique_ptr free the surface on the paths that throw as well.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& renderer, FontSet& fonts, TextMetrics& metrics,
                         Packing packing)
    : renderer_(&renderer),
      metrics_(&metrics),
      sprites_(renderer, packing == Packing::Pages),
      texts_(renderer, fonts, packing == Packing::Pages),
      still_(renderer) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_ == nullptr) {
        throw SdlError::Last("The renderer cannot make textures");
    }
    // One pixel of four bytes, hence the pitch of 4. White takes on exactly the colour and alpha
    // that Copy sets as the tint.
    const Uint32 opaqueWhite = 0xFFFFFFFF;
    SDL_UpdateTexture(white_, nullptr, &opaqueWhite, 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
}

// Must run while the SDL renderer still exists; SdlApp declares its window before this object, so
// the window is destroyed after it.
SdlRenderer::~SdlRenderer() {
    SDL_DestroyTexture(white_);
}

// invalid_ starts out true, so the first list is drawn even when it is empty and equals the empty
// shown_. shown_ changes only after Render, which needs the previous list to compare with the new
// one.
bool SdlRenderer::Show(const DrawList& list) {
    if (!invalid_ && list == shown_) {
        return false;
    }
    Render(list);
    Present();
    shown_ = list;
    invalid_ = false;
    return true;
}

void SdlRenderer::Present() {
    SDL_RenderPresent(renderer_);
    ++presents_;
}

// Draws the list again because the back buffer's content is undefined once it has been presented,
// and reads the pixels before Present for the same reason. The extra Present counts in
// presentCount.
void SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
    Render(shown_);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    if (!surface) {
        throw SdlError::Last("No memory for a screenshot");
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                             surface->pitch) != 0) {
        throw SdlError::Last("The window's pixels cannot be read");
    }
    Present();
    if (IMG_SavePNG(surface.get(), Utf8FromPath(file).c_str()) != 0) {
        throw SdlError::Last("The screenshot cannot be written to \"" + Utf8FromPath(file) + "\"");
    }
}

void SdlRenderer::Render(const DrawList& list) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    const auto draw = [this](const DrawCommand& command) { Draw(command); };
    // No page carries over from the last frame, so fills use the plain path until a packed picture
    // has been drawn.
    lastPage_ = nullptr;
    // Returns how many commands at the front of the list are already on screen. With 10 commands
    // and a result of 4, the loop below draws those at index 4 to 9.
    const std::size_t still = still_.DrawOpening(list, shown_, draw);
    stillCommands_ = still;
    // The layer covers the whole window; without one the window starts black.
    if (still == 0) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    for (const DrawCommand& command : std::span(list).subspan(still)) {
        Draw(command);
    }
    // The clip stays set on the renderer until it is changed, so the last command's must not
    // outlive the frame.
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.EndFrame();
    sprites_.Sweep();
}

// One picture that cannot be made must not take the game down with it.
void SdlRenderer::Draw(const DrawCommand& command) {
    // Only SdlError is swallowed, and the loop goes on with the next command; other exceptions
    // leave Render.
    try {
        DrawClipped(command);
    } catch (const SdlError& error) {
        Log::Warning(error.what());
    }
}

void SdlRenderer::DrawClipped(const DrawCommand& command) {
    // Each command sets or clears the clip itself, since the previous command's is still in force.
    if (command.clip) {
        const SDL_Rect clip = ToPixels(*command.clip);
        // SDL reads an empty clip rectangle as no clipping at all.
        if (clip.w <= 0 || clip.h <= 0) {
            return;
        }
        SDL_RenderSetClipRect(renderer_, &clip);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    switch (command.kind) {
        case DrawCommand::Kind::Fill:
            DrawFill(command);
            break;
        case DrawCommand::Kind::Sprite:
            DrawSprite(command);
            break;
        case DrawCommand::Kind::Text:
            DrawText(command);
            break;
    }
}

// From the white pixels of the page drawn from last, so that a fill between two pictures of one
// page leaves their draw call whole.
void SdlRenderer::DrawFill(const DrawCommand& command) {
    // An upright fill snaps to whole pixels. A rotated one keeps its exact rectangle, as its edges
    // do not follow the pixel grid anyway.
    const SDL_Rect pixels = FillPixels(command.dest);
    const PixelRect where =
        command.rotation != 0
            ? command.dest
            : PixelRect{static_cast<float>(pixels.x), static_cast<float>(pixels.y),
                        static_cast<float>(pixels.w), static_cast<float>(pixels.h)};
    // Passing true for packed keeps lastPage_ on this page, so a run of fills stays on it as well.
    if (lastPage_ != nullptr) {
        Copy({lastPage_, TextureAtlas::kWhite, true}, command, where);
    } else if (command.rotation != 0) {
        Copy({white_, {0, 0, 1, 1}, false}, command, where);
    } else {
        // Without rotation no texture is needed, and lastPage_ is already null here.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, Channel(command.color.r), Channel(command.color.g),
                               Channel(command.color.b), Channel(command.color.a));
        SDL_RenderFillRect(renderer_, &pixels);
    }
}

void SdlRenderer::DrawSprite(const DrawCommand& command) {
    if (const TextureAtlas::Region picture = sprites_.Get(command.sprite); picture.texture) {
        Copy(picture, command, command.dest);
    }
}

void SdlRenderer::DrawText(const DrawCommand& command) {
    // A negative width becomes 0. The same wrap width goes to the size measurement and to the
    // texture, so both break lines alike.
    const auto wrapWidth = std::max(0, static_cast<int>(std::lround(command.dest.w)));
    const int pixelSize =
        TextFit::PixelSize(*metrics_, command.text, command.fontSize, command.textScale, wrapWidth,
                           static_cast<int>(std::lround(command.dest.h)));
    const auto align = LineAlignment(command.alignment);
    const TextureAtlas::Region text = texts_.Get(command.text, pixelSize, wrapWidth, align);
    if (text.texture == nullptr) {
        return;
    }
    const auto width = static_cast<float>(text.rect.w);
    const auto height = static_cast<float>(text.rect.h);
    // The anchor shares out the spare room: at column 0.5, a text 80 wide in a dest at x 100 with
    // w 200 starts at 100 + 120 * 0.5 = 160. Whole pixels keep the glyphs sharp.
    const PixelRect where{
        std::round(command.dest.x + (command.dest.w - width) * AnchorColumn(command.alignment)),
        std::round(command.dest.y + (command.dest.h - height) * AnchorRow(command.alignment)),
        width, height};
    // An outline that rounds to 0, such as 0.4, is left out. The band is drawn before the text so
    // that the letters lie on top: a band 84 wide around a text 80 wide starts 2 pixels further
    // left.
    if (const auto outline = static_cast<int>(std::lround(command.outline)); outline > 0) {
        // The band grows the text on every side: centred on it.
        const TextureAtlas::Region band =
            texts_.Get(command.text, pixelSize, wrapWidth, align, outline);
        const auto bandWidth = static_cast<float>(band.rect.w);
        const auto bandHeight = static_cast<float>(band.rect.h);
        Copy(band, command,
             {std::round(where.x - (bandWidth - width) / 2),
              std::round(where.y - (bandHeight - height) / 2), bandWidth, bandHeight},
             command.outlineColor);
    }
    Copy(text, command, where);
}

void SdlRenderer::Copy(const TextureAtlas::Region& picture, const DrawCommand& command,
                       const PixelRect& where) {
    Copy(picture, command, where, command.color);
}

// The tint is set on every call because it stays with the texture, and the pictures on one atlas
// page share that texture.
void SdlRenderer::Copy(const TextureAtlas::Region& picture, const DrawCommand& command,
                       const PixelRect& where, Color color) {
    SDL_Texture* texture = picture.texture;
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    // SDL wants the pivot relative to the target. With dest x 100, w 200, pivot 0.5 and the text
    // at 160, the centre is 100 + 100 - 160 = 40, the middle of a text 80 wide.
    const SDL_FRect target = ToFloat(where);
    // The pivot is given within dest; a text block smaller than dest still turns about it.
    const SDL_FPoint center{command.dest.x + command.pivot.x * command.dest.w - where.x,
                            command.dest.y + command.pivot.y * command.dest.h - where.y};
    const int flip =
        (command.flipX ? SDL_FLIP_HORIZONTAL : 0) | (command.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, texture, &picture.rect, &target, command.rotation, &center,
                      static_cast<SDL_RendererFlip>(flip));
    // A picture with its own texture clears the page, so the next fill does not switch back to it.
    lastPage_ = picture.packed ? texture : nullptr;
}

}  // namespace platform
