// The Base64 of the save's cipher lines.
#include "FuzzInput.h"
#include "Json/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = FuzzText(data, size);
    // Only canonical text decodes, so it is exactly what its bytes encode to.
    if (const auto bytes = Base64::Decode(text)) {
        FuzzCheck(Base64::Encode(*bytes) == text, "decoded text encodes back to itself");
    }
    FuzzCheck(Base64::Decode(Base64::Encode(text)) == text, "encoded bytes decode back");
    return 0;
}
