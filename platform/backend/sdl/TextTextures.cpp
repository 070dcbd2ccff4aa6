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
        SDL_DestroyTexture(entry.texture.texture);
    }
}

TextTexture TextTextures::Render(const std::string& text, int pixelSize, int wrapWidth,
                                 LineAlign align, int outline) {
    SDL_Surface* surface =
        fonts_->RenderWrapped(text, pixelSize, wrapWidth, WrappedAlign(align), outline);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const TextTexture made{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        throw SdlError::Last("The text \"" + text + "\" cannot become a texture");
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++rendered_;
    return made;
}

TextTexture TextTextures::Get(const std::string& text, int pixelSize, int wrapWidth,
                              LineAlign align, int outline) {
    if (text.empty()) {
        return {};
    }
    Key key{text, pixelSize, wrapWidth, align, outline};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        found =
            entries_
                .emplace(std::move(key), Entry{Render(text, pixelSize, wrapWidth, align, outline)})
                .first;
    }
    found->second.lastUsedFrame = frame_;
    return found->second.texture;
}

void TextTextures::EndFrame() {
    std::erase_if(entries_, [this](const auto& item) {
        if (frame_ - item.second.lastUsedFrame < kKeepFrames) {
            return false;
        }
        SDL_DestroyTexture(item.second.texture.texture);
        return true;
    });
    ++frame_;
}

}  // namespace platform
