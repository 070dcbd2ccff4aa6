#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/backend/sdl/FontLocator.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace platform {

// One font file opened at every pixel size asked for, each size opened once.
class FontSet {
public:
    // Opens the file at a first size to prove it is a font; throws FontError when it is not.
    explicit FontSet(FontFile file);
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet();

    TTF_Font& AtSize(int pixels);
    // The text in white on a transparent surface, as labels are drawn: broken at '\n' and, when
    // `wrapWidth` > 0, where a line would grow wider. `ttfAlign` places each line
    // (TTF_WRAPPED_ALIGN_*). The caller frees it. Throws SdlError.
    SDL_Surface* RenderWrapped(const std::string& text, int pixels, int wrapWidth, int ttfAlign);
    const FontFile& file() const { return file_; }

private:
    struct Closer {
        void operator()(TTF_Font* font) const;
    };
    TTF_Font* Open(int pixels) const;

    FontFile file_;
    std::map<int, std::unique_ptr<TTF_Font, Closer>> fonts_;
};

}  // namespace platform
