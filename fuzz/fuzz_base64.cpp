// The Base64 of the save's cipher lines.
#include "FuzzInput.h"
#include "Json/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = FuzzText(data, size);
    // Unused low bits of the last character are let through, so two texts may name the same
    // bytes; the bytes themselves must survive the trip.
    if (const auto bytes = Base64::Decode(text)) {
        const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
        FuzzCheck(bytes->size() == text.size() / 4 * 3 - padding, "every quad gives its bytes");
        FuzzCheck(Base64::Decode(Base64::Encode(*bytes)) == bytes, "decoded bytes encode back");
    }
    // No cipher line is empty, and an empty text is refused rather than read as no bytes.
    if (!text.empty()) {
        FuzzCheck(Base64::Decode(Base64::Encode(text)) == text, "encoded bytes decode back");
    }
    return 0;
}
