/*
 * Renders wrapped text into textures and reuses them while the text, size, wrap width, alignment
 * and outline stay the same. Get renders on a miss and stamps the entry with the current frame;
 * EndFrame drops entries whose stamp is too old and then advances the counter. Ages are therefore
 * counted in calls of EndFrame.
 */
#include "platform/backend/sdl/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/backend/sdl/FontSet.h"
#include "platform/backend/sdl/SdlError.h"

namespace platform {

namespace {

int WrappedAlign(TextTextures::LineAlign align) {
    switch (align) {
        case TextTextures::LineAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextTextures::LineAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextTextures::LineAlign::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextTextures::~TextTextures() {
    for (auto& [key, entry] : entries_) {
        Free(entry.region);
    }
}

TextureAtlas::Region TextTextures::Render(const std::string& text, int pixelSize, int wrapWidth,
                                          LineAlign align, int outline) {
    SDL_Surface* surface =
        fonts_->RenderWrapped(text, pixelSize, wrapWidth, WrappedAlign(align), outline);
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    auto made = pack_ ? atlas_.Add(surface->pixels, surface->format->format, surface->pitch,
                                   whole.w, whole.h)
                      : std::nullopt;
    // Reached when packing is off and also when the atlas declined the picture.
    if (!made) {
        made = TextureAtlas::Region{SDL_CreateTextureFromSurface(renderer_, surface), whole, false};
    }
    // Freed before the check, so that the throw does not leak it; the pixels have been copied by
    // now.
    SDL_FreeSurface(surface);
    if (made->texture == nullptr) {
        throw SdlError::Last("The text \"" + text + "\" cannot become a texture");
    }
    SDL_SetTextureBlendMode(made->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made->texture, SDL_ScaleModeLinear);
    ++rendered_;
    return *made;
}

void TextTextures::Free(const TextureAtlas::Region& region) {
    if (region.packed) {
        atlas_.Remove(region);
    } else {
        SDL_DestroyTexture(region.texture);
    }
}

TextureAtlas::Region TextTextures::Get(const std::string& text, int pixelSize, int wrapWidth,
                                       LineAlign align, int outline) {
    if (text.empty()) {
        return {};
    }
    Key key{text, pixelSize, wrapWidth, align, outline};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        // The rendering is finished before the insertion starts, so a throw from Render leaves no
        // entry behind.
        found =
            entries_
                .emplace(std::move(key), Entry{Render(text, pixelSize, wrapWidth, align, outline)})
                .first;
    }
    found->second.lastUsedFrame = frame_;
    return found->second.region;
}

void TextTextures::EndFrame() {
    std::erase_if(entries_, [this](const auto& item) {
        // A text last drawn in frame 10 survives the end of frame 309 (age 299) and is freed at
        // the end of frame 310 (age 300).
        if (frame_ - item.second.lastUsedFrame < kKeepFrames) {
            return false;
        }
        Free(item.second.region);
        return true;
    });
    ++frame_;
}

}  // namespace platform
