#pragma once

#include <map>
#include <memory>

#include "platform/backend/sdl/FontLocator.h"

typedef struct _TTF_Font TTF_Font;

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
