/*
 * Validates, measures and cuts UTF-8 text by stepping from lead byte to lead byte. SequenceLength
 * supplies the step from the first byte alone, and only IsValid examines the decoded code points,
 * so lengths and cuts are meaningful for text that it accepts.
 */
#include "Json/Utf8.h"

#include <algorithm>

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The smallest code point each sequence length may encode, to refuse overlong forms.
constexpr char32_t minimumOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

std::size_t Utf8::SequenceLength(unsigned char leadByte) {
    if (leadByte < 0x80) {
        return 1;
    }
    if ((leadByte & 0xE0) == 0xC0) {
        return 2;
    }
    if ((leadByte & 0xF0) == 0xE0) {
        return 3;
    }
    if ((leadByte & 0xF8) == 0xF0) {
        return 4;
    }
    // Continuation bytes and 0xF8 upwards cannot start a sequence. The other results judge the bit
    // pattern alone: 0xC0 yields 2 although IsValid refuses it.
    return 0;
}

bool Utf8::IsValid(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = SequenceLength(lead);
        if (length == 0 || at + length > text.size()) {
            return false;
        }
        // The mask strips the length bits from the lead byte, 0x0F for three bytes. E4 B8 AD gives
        // 0x4, then 0x138, then 0x4E2D.
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto byte = static_cast<unsigned char>(text[at + i]);
            if (!IsContinuation(byte)) {
                return false;
            }
            codePoint = (codePoint << 6) | (byte & 0x3F);
        }
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        // C0 80, for example, decodes to 0, which is below the two-byte minimum of 0x80.
        if (codePoint < minimumOfLength[length] || surrogate || codePoint > 0x10FFFF) {
            return false;
        }
        at += length;
    }
    return true;
}

std::size_t Utf8::Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char byte : text) {
        const auto value = static_cast<unsigned char>(byte);
        if (!IsContinuation(value)) {
            units += SequenceLength(value) == 4 ? 2 : 1;
        }
    }
    return units;
}

// The pieces are views into `text`, which must outlive them. `unitsPerPiece` has to be at least 2
// for a surrogate pair to fit.
std::vector<std::string_view> Utf8::CutIntoPieces(std::string_view text,
                                                  std::size_t unitsPerPiece) {
    std::vector<std::string_view> pieces;
    std::size_t pieceStart = 0;
    std::size_t pieceUnits = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
        // A stray byte counts as one unit of its own so that bad input still terminates.
        const std::size_t step = length == 0 ? 1 : std::min(length, text.size() - at);
        const std::size_t units = length == 4 ? 2 : 1;
        // With a limit of 3, "ab" followed by a four-byte character needs 4 units, so "ab" is
        // closed and the character opens the next piece.
        if (pieceUnits + units > unitsPerPiece) {
            pieces.push_back(text.substr(pieceStart, at - pieceStart));
            pieceStart = at;
            pieceUnits = 0;
        }
        pieceUnits += units;
        at += step;
    }
    if (at > pieceStart) {
        pieces.push_back(text.substr(pieceStart));
    }
    return pieces;
}
