/*
 * Converts bytes to Base64 text and back through OpenSSL's block functions. Decode first has
 * PaddingOf check the form and count the padding, then uses that count to cut the surplus bytes
 * the decoder leaves at the end.
 */
#include "Json/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace {

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// OpenSSL's decoder takes leading blanks and "=" in the middle, so the form is checked first.
std::optional<std::size_t> PaddingOf(std::string_view text) {
    // Empty text is refused as well, so the empty result of encoding no bytes does not decode
    // back.
    if (text.empty() || text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    // At most two "=" count as padding; a third stays in the body and fails the alphabet test.
    while (padding < 2 && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    const auto body = text.substr(0, text.size() - padding);
    if (!std::all_of(body.begin(), body.end(), InAlphabet)) {
        return std::nullopt;
    }
    return padding;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Three bytes become four characters, rounded up; the extra one holds the terminating zero
    // that EVP_EncodeBlock writes, which the resize removes.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    const auto padding = PaddingOf(text);
    if (!padding) {
        return std::nullopt;
    }
    // Sized for full quads: "QQ==" decodes to 3 bytes, and its padding of 2 leaves 1.
    std::string bytes(text.size() / 4 * 3, '\0');
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                        reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0) {
        return std::nullopt;
    }
    // The decoder counts each "=" as a zero byte.
    bytes.resize(static_cast<std::size_t>(written) - *padding);
    return bytes;
}
