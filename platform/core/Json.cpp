/*
 * Parses JSON in two passes, so that nesting is bounded before any document is built. The first
 * pass feeds parser events to a handler that counts open arrays and objects and records why it
 * stopped; only a text that passes is parsed into a document. Malformed text, excess depth and
 * numbers out of range come back as a reason, not as an exception.
 */
#include "platform/core/Json.h"

namespace platform {

namespace {

// Reads a text without building it, failing as soon as it nests too deep.
class DepthCheck : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit DepthCheck(std::size_t maxDepth) : maxDepth_(maxDepth) {}

    // Plain values and keys do not change the depth; returning true tells the parser to go on.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        // Not called when Enter stops the parser, so the message about depth is not overwritten.
        problem_ = error.what();
        return false;
    }

    const std::string& problem() const { return problem_; }

private:
    bool Enter() {
        // With a limit of 2, "[[1]]" passes and the third bracket of "[[[1]]]" makes the depth 3
        // and stops the parse. A limit of 0 admits only a bare value.
        if (++depth_ > maxDepth_) {
            problem_ = "nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        return true;
    }
    bool Leave() {
        // Cannot drop below 0, since the parser reports an end only for a start it has reported.
        --depth_;
        return true;
    }

    std::size_t maxDepth_;
    std::size_t depth_ = 0;
    std::string problem_;
};

}  // namespace

bool JsonNestsWithin(std::string_view text, std::size_t maxDepth, std::string* reason) {
    DepthCheck check(maxDepth);
    // sax_parse is strict by default, so anything but whitespace after the value fails too.
    if (!nlohmann::json::sax_parse(text, &check)) {
        if (reason != nullptr) {
            *reason = check.problem();
        }
        return false;
    }
    return true;
}

template <class Document>
std::optional<Document> ParseJsonWithin(std::string_view text, std::size_t maxDepth,
                                        std::string* reason) {
    if (!JsonNestsWithin(text, maxDepth, reason)) {
        return std::nullopt;
    }
    try {
        return Document::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // A number that fits a double but not the document's float ("number overflow parsing
        // '1e308'").
        if (reason != nullptr) {
            *reason = error.what();
        }
        return std::nullopt;
    }
}

// The template's body is in this source file, so each document type needs an instantiation here or
// its callers will not link.
template std::optional<Json> ParseJsonWithin<Json>(std::string_view, std::size_t, std::string*);
template std::optional<nlohmann::json> ParseJsonWithin<nlohmann::json>(std::string_view,
                                                                       std::size_t, std::string*);

}  // namespace platform
