#include "platform/backend/sdl/ErrorBox.h"

#include <SDL.h>

#include <cstddef>
#include <sstream>

namespace platform {

namespace {

// Columns of a line of the box, with a wide (CJK) character taking two.
constexpr int kColumns = 72;

std::size_t CharacterLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xF0) {
        return 4;
    }
    return lead >= 0xE0 ? 3 : 2;
}

// Characters of three bytes and more are the wide ones in the game's texts.
int Columns(std::size_t bytes) {
    return bytes >= 3 ? 2 : 1;
}

// The box does not wrap: a line is broken at its last space before the edge, or at the edge
// when it has none there (a long path).
std::string Wrapped(const std::string& text) {
    std::string wrapped;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::size_t start = 0;
        while (start < line.size()) {
            std::size_t end = start;
            std::size_t lastSpace = std::string::npos;
            int used = 0;
            while (end < line.size()) {
                const std::size_t length = CharacterLength(static_cast<unsigned char>(line[end]));
                if (used + Columns(length) > kColumns) {
                    break;
                }
                if (line[end] == ' ') {
                    lastSpace = end;
                }
                used += Columns(length);
                end += length;
            }
            if (end < line.size() && lastSpace != std::string::npos && lastSpace > start) {
                end = lastSpace + 1;
            }
            wrapped += line.substr(start, end - start) + "\n";
            start = end;
        }
        if (line.empty()) {
            wrapped += "\n";
        }
    }
    return wrapped;
}

}  // namespace

bool ErrorBox::Show(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(message).c_str(),
                                    nullptr) == 0;
}

}  // namespace platform
