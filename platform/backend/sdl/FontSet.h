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

    // `outline` > 0 draws only a band that many pixels wide round each glyph.
    TTF_Font& AtSize(int pixels, int outline = 0);
    // The text in white on a transparent surface, as labels are drawn: broken at '\n' and, when
    // `wrapWidth` > 0, where a line would grow wider. `ttfAlign` places each line
    // (TTF_WRAPPED_ALIGN_*); `outline` > 0 renders the band round the glyphs instead, `outline`
    // pixels wider on every side. The caller frees it. Throws SdlError.
    SDL_Surface* RenderWrapped(const std::string& text, int pixels, int wrapWidth, int ttfAlign,
                               int outline = 0);
    const FontFile& file() const { return file_; }

private:
    struct Closer {
        void operator()(TTF_Font* font) const;
    };
    TTF_Font* Open(int pixels) const;

    FontFile file_;
    // By size and outline: an outline set on a font drops its glyphs, so each keeps its own.
    std::map<std::pair<int, int>, std::unique_ptr<TTF_Font, Closer>> fonts_;
};

}  // namespace platform
