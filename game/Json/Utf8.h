#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// UTF-8 text measured the way the save format measures it: in UTF-16 code units.
class Utf8 {
public:
    Utf8() = delete;

    // Strict: no overlong forms, no surrogates, nothing above U+10FFFF.
    static bool IsValid(std::string_view text);
    static std::size_t Utf16Length(std::string_view text);
    // Cuts from the start into pieces of at most `unitsPerPiece` UTF-16 units. A code point is
    // never split: one that needs a surrogate pair and would straddle the end of a piece starts
    // the next piece instead, so every piece stays valid text on its own.
    static std::vector<std::string_view> CutIntoPieces(std::string_view text,
                                                       std::size_t unitsPerPiece);
    static std::size_t SequenceLength(unsigned char leadByte);
};
