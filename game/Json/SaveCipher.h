#pragma once

#include <string>
#include <string_view>

// AES-128 in ECB mode with PKCS#7 padding over UTF-8 text, the cipher text in Base64.
class SaveCipher {
public:
    SaveCipher() = delete;

    // `key` must be 16 bytes; throws std::invalid_argument otherwise.
    static std::string Encrypt(std::string_view plainText, std::string_view key);
    // Throws SaveUnreadable when `base64` is not Base64, does not decrypt under `key`, or
    // decrypts to bytes that are not UTF-8.
    static std::string Decrypt(std::string_view base64, std::string_view key);
};
