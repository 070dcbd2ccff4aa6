/*
 * Encrypts a text with AES-128-ECB into Base64 and reverses it, both through RunCipher. Decrypt
 * rejects bad input in stages: the Base64, the block length, the padding and finally the UTF-8.
 * Each call stands alone with no state carried over, which lets the save be decrypted line by
 * line.
 */
#include "Json/SaveCipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "Json/Base64.h"
#include "Json/SaveUnreadable.h"
#include "Json/Utf8.h"

namespace {

constexpr std::size_t keyBytes = 16;
constexpr std::size_t blockBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Runs the whole cipher over `input`; false when OpenSSL refuses (for decryption: bad padding).
bool RunCipher(std::string_view input, std::string_view key, bool encrypt, std::string& output) {
    // Checked first because OpenSSL reads 16 bytes from the key pointer without knowing its
    // length. This is not SaveUnreadable, so a wrongly sized key does not make PlayerRead put the
    // save aside.
    if (key.size() != keyBytes) {
        throw std::invalid_argument("the save key must be 16 bytes");
    }
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) {
        throw std::runtime_error("OpenSSL could not create a cipher context");
    }
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, Bytes(key), nullptr,
                          encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("OpenSSL could not set up AES-128-ECB");
    }
    // Padding adds 1 to 16 bytes, so one extra block is enough: 115 bytes grow to 128, and 16 grow
    // to 32. The real length is set at the end.
    output.assign(input.size() + blockBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input),
                         static_cast<int>(input.size())) != 1) {
        return false;
    }
    int finalWritten = 0;
    if (EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
        return false;
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return true;
}

}  // namespace

std::string SaveCipher::Encrypt(std::string_view plainText, std::string_view key) {
    std::string cipherText;
    if (!RunCipher(plainText, key, true, cipherText)) {
        throw std::runtime_error("OpenSSL could not encrypt the save");
    }
    return Base64::Encode(cipherText);
}

std::string SaveCipher::Decrypt(std::string_view base64, std::string_view key) {
    const auto cipherText = Base64::Decode(base64);
    if (!cipherText) {
        throw SaveUnreadable("不是Base64文本");
    }
    std::string plainText;
    // Padded cipher text is at least one block long and a whole number of blocks, so other lengths
    // are refused before OpenSSL runs.
    if (cipherText->empty() || cipherText->size() % blockBytes != 0 ||
        !RunCipher(*cipherText, key, false, plainText)) {
        throw SaveUnreadable("无法解密，存档密钥不符或内容已损坏");
    }
    // Padding that happens to check out does not prove the key; text that is not UTF-8 does
    // disprove it.
    if (!Utf8::IsValid(plainText)) {
        throw SaveUnreadable("解密后不是UTF-8文本，存档密钥不符或内容已损坏");
    }
    return plainText;
}
