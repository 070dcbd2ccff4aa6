// UTF-8 as the save measures and cuts it: in UTF-16 units.
#include "FuzzInput.h"
#include "Json/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the piece size; a surrogate pair needs at least two units.
    const std::size_t unitsPerPiece = 2 + data[0] % 120;
    const std::string text = FuzzText(data + 1, size - 1);
    if (!Utf8::IsValid(text)) {
        return 0;
    }
    std::string joined;
    std::size_t units = 0;
    for (const std::string_view piece : Utf8::CutIntoPieces(text, unitsPerPiece)) {
        FuzzCheck(!piece.empty(), "no piece is empty");
        FuzzCheck(Utf8::IsValid(piece), "every piece is valid text on its own");
        FuzzCheck(Utf8::Utf16Length(piece) <= unitsPerPiece, "no piece is too long");
        units += Utf8::Utf16Length(piece);
        joined += piece;
    }
    FuzzCheck(joined == text, "the pieces make up the text");
    FuzzCheck(units == Utf8::Utf16Length(text), "the pieces' units add up to the text's");
    return 0;
}
