/*
 * Pins down the cipher for one line of a save. AesEncrypt pads the text, encrypts it and gives
 * Base64; AesDecrypt goes back and throws SaveUnreadable, naming the stage that failed.
 */
#include <gtest/gtest.h>

#include <string>

#include "Json/JsonUse.h"

namespace {

// Sixteen bytes, the key size of AES-128.
const std::string key = "0123456789abcdef";

TEST(SaveCipher, MatchesOpensslAesEcbWithPkcs7) {
    // Reference values from `openssl enc -aes-128-ecb -K <hex of key> -nosalt -base64 -A`.
    EXPECT_EQ(JsonUse::AesEncrypt("hello", key), "Z0x+8454yr2c7JwSWCOmOQ==");
    EXPECT_EQ(JsonUse::AesEncrypt("存档", key), "hbNLILwh/cY4r+ta6BT7Ew==");
    EXPECT_EQ(JsonUse::AesDecrypt("Z0x+8454yr2c7JwSWCOmOQ==", key), "hello");
    EXPECT_EQ(JsonUse::AesDecrypt("hbNLILwh/cY4r+ta6BT7Ew==", key), "存档");
}

// PKCS#7 alone would turn empty text into a full block of padding; here it gives no line at all.
TEST(SaveCipher, EmptyTextGivesNone) {
    EXPECT_EQ(JsonUse::AesEncrypt("", key), std::nullopt);
    EXPECT_EQ(JsonUse::AesDecrypt("", key), std::nullopt);
}

// Padding adds at least one byte: 15 characters fill one block, 16 need two, 115 need eight.
// Base64 turns those 16, 32 and 128 bytes into 24, 44 and 172 characters.
TEST(SaveCipher, LineLengthFollowsThePaddedBlockCount) {
    EXPECT_EQ(JsonUse::AesEncrypt(std::string(15, 'a'), key)->size(), 24u);
    EXPECT_EQ(JsonUse::AesEncrypt(std::string(16, 'a'), key)->size(), 44u);
    EXPECT_EQ(JsonUse::AesEncrypt(std::string(115, 'a'), key)->size(), 172u);
}

TEST(SaveCipher, UnreadableLinesAreRefusedWithAReason) {
    const std::string good = "Z0x+8454yr2c7JwSWCOmOQ==";
    struct Case {
        std::string line;
        std::string reason;
    };
    // The cases run through the stages in order: Base64, decryption, then UTF-8.
    const Case cases[] = {
        {"not base64!", "Base64"},
        {" " + good.substr(1), "Base64"},                        // OpenSSL alone would take a blank
        {good.substr(0, 10) + "=" + good.substr(11), "Base64"},  // "=" in the middle
        {good.substr(0, 23), "Base64"},                          // not whole quads
        {good + "\n", "Base64"},
        {"QUJD", "解密"},                                             // three bytes: no whole block
        {*JsonUse::AesEncrypt("hello", "fedcba9876543210"), "解密"},  // another key
        {*JsonUse::AesEncrypt("\xff\xfe", key), "UTF-8"},
    };
    for (const auto& [line, reason] : cases) {
        try {
            JsonUse::AesDecrypt(line, key);
            ADD_FAILURE() << "accepted " << line;
        } catch (const SaveUnreadable& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos)
                << line << ": " << error.what();
        }
    }
}

}  // namespace
