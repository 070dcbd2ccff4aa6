/*
 * Turns the text fields of database rows into numbers, pairs and nested lists. The list parsers
 * split on the outermost separator first and hand each piece to a narrower parser, down to the
 * number parsers that accept or reject a whole piece. Malformed text throws ContentError quoting
 * the offending piece, without the row or field it came from. No state is kept between calls.
 */
#include "DataBase/TextSyntax.h"

#include <charconv>
#include <cmath>

#include "DataBase/IdRange.h"
#include "Static/ContentError.h"

namespace TextSyntax {

namespace {

// Compares against a fixed set, so the result depends on no locale and a negative char needs no
// special care.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// from_chars takes no leading '+'; the texts may carry one.
std::string WithoutPlus(const std::string& trimmed) {
    // "+5" becomes "5". "+-5" and "++5" keep their plus so that from_chars rejects them; stripping
    // it would let "+-5" pass as -5.
    if (trimmed.size() > 1 && trimmed[0] == '+' && trimmed[1] != '-' && trimmed[1] != '+') {
        return trimmed.substr(1);
    }
    return trimmed;
}

// Gives a value only if the whole trimmed text is one number that fits Number. from_chars stops
// quietly at the first foreign character, so "12x" is caught by stop != end, and a value out of
// range is caught by the error code.
template <typename Number>
std::optional<Number> TryInteger(const std::string& text) {
    const std::string digits = WithoutPlus(Trim(text));
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// Yields one more piece than there are separators: "a;;b" gives "a", "" and "b", and an empty text
// gives one empty piece. The result is therefore never empty, which ParseProfessionPage relies on
// when it takes the front.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// A text of blanks only comes out empty, because the second loop never moves end below begin.
std::string Trim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

std::optional<std::int32_t> TryInt32(const std::string& text) {
    return TryInteger<std::int32_t>(text);
}

std::int32_t ParseInt32(const std::string& text) {
    if (const auto value = TryInt32(text)) {
        return *value;
    }
    throw ContentError("\"" + text + "\" is not a 32-bit integer");
}

std::int64_t ParseInt64(const std::string& text) {
    if (const auto value = TryInteger<std::int64_t>(text)) {
        return *value;
    }
    throw ContentError("\"" + text + "\" is not a 64-bit integer");
}

float ParseFloat(const std::string& text) {
    const std::string digits = WithoutPlus(Trim(text));
    float value = 0;
    const char* end = digits.data() + digits.size();
    // The fixed format leaves an exponent unread, so "1e5" stops at the "e" and fails the end
    // check. from_chars does accept "inf" and "nan", hence the separate isfinite test.
    const auto [stop, error] = std::from_chars(digits.data(), end, value, std::chars_format::fixed);
    if (digits.empty() || error != std::errc{} || stop != end || !std::isfinite(value)) {
        throw ContentError("\"" + text + "\" is not a decimal number");
    }
    return value;
}

// Names are compared before numbers and without trimming, so callers that allow blanks around a
// name must trim first, as ParseAttributePairs does.
AttributeType ParseAttributeType(const std::string& text) {
    for (int i = 0; i < attributeCount; ++i) {
        const auto type = static_cast<AttributeType>(i);
        if (AttributeTypeName(type) == text) {
            return type;
        }
    }
    const auto number = TryInt32(text);
    if (number && *number >= 0 && *number < attributeCount) {
        return static_cast<AttributeType>(*number);
    }
    throw ContentError("\"" + text + "\" is not an attribute kind");
}

std::vector<std::int32_t> ParseIdList(const std::string& text) {
    std::vector<std::int32_t> ids;
    // Without this return, Split would deliver one empty piece and ParseInt32 would reject it. An
    // empty piece inside a longer list, as in "1;;2", still throws.
    if (text.empty()) {
        return ids;
    }
    for (const std::string& piece : Split(text, ';')) {
        ids.push_back(ParseInt32(piece));
    }
    return ids;
}

namespace {

// "left<separator>right" with exactly one separator.
std::pair<std::string, std::string> SplitPair(const std::string& text, char separator) {
    const std::vector<std::string> parts = Split(text, separator);
    // "a>b>c" has three parts and is refused. An empty side, as in ">5", passes here and is left
    // for the caller's own parsing to reject.
    if (parts.size() != 2) {
        throw ContentError("\"" + text + "\" is not of the form a" + separator + "b");
    }
    return {parts[0], parts[1]};
}

// Entries joined by `separator`; an empty entry is malformed.
std::vector<std::string> Entries(const std::string& text, char separator) {
    std::vector<std::string> entries = Split(text, separator);
    // Blank entries count as empty, so a trailing separator such as "1>2;" is an error. An empty
    // text is one too, which is why callers that permit it return before coming here.
    for (const std::string& entry : entries) {
        if (Trim(entry).empty()) {
            throw ContentError("\"" + text + "\" has an empty entry");
        }
    }
    return entries;
}

// "attack>5/hp>20" sets two kinds and leaves the rest at 0. Without fractions the value must parse
// as a 32-bit integer before it becomes a float, so "1.5" throws.
AttributeVector ParseAttributePairs(const std::string& text, bool allowFraction) {
    AttributeVector values{};
    for (const std::string& entry : Entries(text, '/')) {
        const auto [name, value] = SplitPair(entry, '>');
        At(values, ParseAttributeType(Trim(name))) =
            allowFraction ? ParseFloat(value) : static_cast<float>(ParseInt32(value));
    }
    return values;
}

// The id decides how the rest is read. "1>500" is 500 of currency 1; for an item id, "C:3" is a
// count of 3 and "%:2.5" a chance of 2.5 percent.
RewardEntry ParseReward(const std::string& entry) {
    const auto [idText, rest] = SplitPair(entry, '>');
    RewardEntry reward;
    reward.id = ParseInt32(idText);
    if (reward.id >= 0 && reward.id <= 2) {
        reward.kind = RewardEntry::Kind::Currency;
        reward.amount = ParseInt64(rest);
        return reward;
    }
    // The entry leaves with its default kind, Ignored, and the rest is not parsed, so whatever
    // follows such an id cannot cause an error.
    if (!IdRange::items.Holds(reward.id) && !IdRange::appearances.Holds(reward.id)) {
        return reward;
    }
    const std::size_t colon = rest.find(':');
    // Without a colon, substr takes the whole rest as the mode. An unknown mode is then ignored,
    // while a bare "C" or "%" reaches the throw below. The mode is not trimmed, so " C" counts as
    // unknown.
    const std::string mode = rest.substr(0, colon);
    if (mode != "C" && mode != "%") {
        return reward;
    }
    if (colon == std::string::npos) {
        throw ContentError("\"" + entry + "\" lacks the \":\" after its mode");
    }
    const std::string number = rest.substr(colon + 1);
    const bool item = IdRange::items.Holds(reward.id);
    if (mode == "C") {
        reward.kind = item ? RewardEntry::Kind::ItemCount : RewardEntry::Kind::AppearanceCount;
        reward.count = ParseInt32(number);
    } else {
        reward.kind = item ? RewardEntry::Kind::ItemChance : RewardEntry::Kind::AppearanceChance;
        reward.percent = ParseFloat(number);
    }
    return reward;
}

// Splits at ">" first and then splits the left side at "*": "7*2>3" is id 7, kind 2, count 3. The
// kind is stored unchecked.
EnemyGroup ParseEnemyGroup(const std::string& text) {
    const auto [head, count] = SplitPair(text, '>');
    const auto [id, kind] = SplitPair(head, '*');
    return {ParseInt32(id), ParseInt32(kind), ParseInt32(count)};
}

}  // namespace

std::vector<PriceEntry> ParsePrice(const std::string& text) {
    std::vector<PriceEntry> entries;
    if (text.empty()) {
        return entries;
    }
    for (const std::string& entry : Entries(text, ';')) {
        const auto [id, count] = SplitPair(entry, '>');
        entries.push_back({ParseInt32(id), ParseInt32(count)});
    }
    return entries;
}

// Unlike enemy attributes, where empty means all zero, an upgrade must name at least one kind.
AttributeVector ParseUpgrade(const std::string& text, bool allowFraction) {
    if (text.empty()) {
        throw ContentError("the upgrade text is empty");
    }
    return ParseAttributePairs(text, allowFraction);
}

// "3:0>100/1005>2" becomes level 3 with costs {0, 100} and {1005, 2}. Levels stay in text order
// and are neither sorted nor checked for duplicates. A level with nothing after its colon throws,
// since Entries refuses an empty text.
std::vector<PriceLevel> ParseUpgradePrice(const std::string& text) {
    std::vector<PriceLevel> levels;
    if (text.empty()) {
        return levels;
    }
    for (const std::string& entry : Entries(text, ';')) {
        const std::vector<std::string> parts = Split(entry, ':');
        if (parts.size() < 2) {
            throw ContentError("price level \"" + entry + "\" lacks \":\"");
        }
        PriceLevel level{ParseInt32(parts[0]), {}};
        for (const std::string& cost : Entries(parts[1], '/')) {
            const auto [key, amount] = SplitPair(cost, '>');
            level.costs.push_back({ParseInt32(key), ParseInt64(amount)});
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

std::int32_t ParseProfessionPage(const std::string& text) {
    // "2>rest" gives 2; what follows the first ">" is never looked at.
    return ParseInt32(Split(text, '>').front());
}

std::vector<RewardEntry> ParseRewards(const std::string& text) {
    std::vector<RewardEntry> rewards;
    if (text.empty()) {
        return rewards;
    }
    for (const std::string& entry : Entries(text, ';')) {
        rewards.push_back(ParseReward(entry));
    }
    return rewards;
}

std::int32_t ParseStarCondition(const std::string& text) {
    return ParseInt32(text);
}

// The outer list holds waves and the inner one the groups of a wave: "7*0>5/8*1>1;9*2>1" is two
// waves, the first with two groups. Entries refuses blanks at both levels, so no wave comes out
// empty.
std::vector<std::vector<EnemyGroup>> ParseEnemyWaves(const std::string& text) {
    if (text.empty()) {
        throw ContentError("a stage needs at least one wave of enemies");
    }
    std::vector<std::vector<EnemyGroup>> waves;
    for (const std::string& wave : Entries(text, ';')) {
        std::vector<EnemyGroup> groups;
        for (const std::string& group : Entries(wave, '/')) {
            groups.push_back(ParseEnemyGroup(group));
        }
        waves.push_back(std::move(groups));
    }
    return waves;
}

// Shares the pair syntax of ParseUpgrade but takes whole values only.
AttributeVector ParseEnemyAttributes(const std::string& text) {
    if (text.empty()) {
        return AttributeVector{};
    }
    return ParseAttributePairs(text, false);
}

}  // namespace TextSyntax
