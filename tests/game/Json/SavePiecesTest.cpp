/*
 * Checks the stored form of a save: a version line, then the JSON cut into pieces that are
 * encrypted one by one, each on a line of its own. The tests pin the line lengths, the cutting by
 * UTF-16 units, the handling of blank lines and the error for a damaged line. SplitLines and
 * JsonOfLength supply lines to inspect and JSON of a chosen size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Json/JsonUse.h"
#include "Json/Utf8.h"

namespace {

const std::string key = "0123456789abcdef";

// Keeps empty lines, including the one after a final newline: "a\n" gives "a" and "". The layout
// test relies on that to see how the text ends.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (auto end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// A JSON object of exactly `length` ASCII characters.
std::string JsonOfLength(std::size_t length) {
    // The frame is 19 characters long, so length must be at least 19; below that the unsigned
    // subtraction would wrap around.
    const std::string frame = R"({"lastSaveTime":""})";
    return R"({"lastSaveTime":")" + std::string(length - frame.size(), '7') + R"("})";
}

TEST(SavePieces, LayoutOfTheCipherLines) {
    struct Case {
        std::size_t jsonLength;
        std::vector<std::size_t> lineLengths;  // the last entry 0 = the text ends with "\n"
    };
    // A piece holds 115 units. 115 ASCII bytes are padded to 128, which is 172 characters in
    // base64; the one byte left over from 116 becomes 16 bytes and 24 characters. A full piece is
    // followed by a newline even when it is the last, hence the 0 for 230 and 115 but not for 114.
    const Case cases[] = {
        {230, {172, 172, 0}}, {116, {172, 24}}, {114, {172}}, {115, {172, 0}}, {20, {44}},
    };
    for (const auto& [jsonLength, lineLengths] : cases) {
        const std::string json = JsonOfLength(jsonLength);
        ASSERT_EQ(json.size(), jsonLength);
        const std::string text = JsonUse::EncryptPieces(json, key);
        std::vector<std::size_t> actual;
        for (const auto& line : SplitLines(text)) {
            actual.push_back(line.size());
        }
        EXPECT_EQ(actual, lineLengths) << "JSON of " << jsonLength;
        EXPECT_EQ(JsonUse::DecryptPieces(text, key), json);
    }
}

TEST(SavePieces, StoredTextStartsWithTheVersionLineAndReadsBack) {
    const std::string json = JsonOfLength(230);
    J_Data record = JsonUse::FromJsonText(json);
    const std::string text = JsonUse::EncodeSaveText(record, key);
    ASSERT_TRUE(text.starts_with("1.0.3\n"));

    const auto read = JsonUse::DecodeSaveText(text, key);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(JsonUse::ToJsonText(*read), JsonUse::ToJsonText(record));
    // The digits are no date, yet the text comes back unchanged: 230 characters less the 19 of the
    // frame.
    EXPECT_EQ(read->lastSaveTime, std::string(230 - 19, '7'));
}

TEST(SavePieces, CountsUtf16UnitsAndNeverSplitsACodePoint) {
    // 1 unit each: ASCII and Chinese; 2 units: a character outside the basic plane.
    const std::string emoji = "\xF0\x9F\x98\x80";
    EXPECT_EQ(Utf8::Utf16Length("a存" + emoji), 4u);

    const std::string chinese = [] {
        std::string text;
        for (int i = 0; i < 115; ++i) {
            text += "存";
        }
        return text;
    }();
    // 115 Chinese characters take 345 bytes but only 115 units, so they fill exactly one piece and
    // the "a" starts the second.
    EXPECT_EQ(Utf8::CutIntoPieces(chinese + "a", 115).size(), 2u);
    EXPECT_EQ(Utf8::CutIntoPieces(chinese + "a", 115).front(), chinese);

    // The pair would take units 115 and 116: it moves whole into the second piece.
    const std::string straddling = std::string(114, 'a') + emoji + "b";
    const auto pieces = Utf8::CutIntoPieces(straddling, 115);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], std::string(114, 'a'));
    EXPECT_EQ(pieces[1], emoji + "b");

    const std::string text = JsonUse::EncryptPieces(straddling, key);
    for (const auto& line : SplitLines(text)) {
        // Each line must decrypt to valid UTF-8 by itself, which fails if a cut falls inside a
        // character.
        EXPECT_TRUE(Utf8::IsValid(*JsonUse::AesDecrypt(line, key)));
    }
    EXPECT_EQ(JsonUse::DecryptPieces(text, key), straddling);
}

TEST(SavePieces, EmptyLinesContributeNothing) {
    const std::string json = JsonOfLength(116);
    const auto lines = SplitLines(JsonUse::EncryptPieces(json, key));
    EXPECT_EQ(JsonUse::DecryptPieces("\n" + lines[0] + "\n\n" + lines[1] + "\n", key), json);
    EXPECT_EQ(JsonUse::DecryptPieces("\n\n", key), "");
}

TEST(SavePieces, AnUnreadableLineIsNamedByItsNumber) {
    const auto lines = SplitLines(JsonUse::EncryptPieces(JsonOfLength(116), key));
    const std::string text = "1.0.3\n" + lines[0] + "\n" + "####";
    try {
        JsonUse::DecodeSaveText(text, key);
        FAIL() << "accepted a damaged line";
    } catch (const SaveUnreadable& error) {
        EXPECT_NE(std::string(error.what()).find("第3行"), std::string::npos) << error.what();
    }
}

TEST(Utf8, RefusesMalformedText) {
    // In order: a byte that never occurs, two overlong forms, a surrogate, a value above U+10FFFF,
    // a character cut short and a stray continuation byte.
    const char* const bad[] = {"\xff",         "\xC0\xAF",         "\xE0\x80\xAF",
                               "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE5\xAD",
                               "a\x80"};
    for (const char* text : bad) {
        EXPECT_FALSE(Utf8::IsValid(text)) << text;
    }
    EXPECT_TRUE(Utf8::IsValid("存档 ok \xF0\x9F\x98\x80"));
}

}  // namespace
