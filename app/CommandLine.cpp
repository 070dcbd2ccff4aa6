/*
 * Turns the argument list into a map from option name to value and answers typed questions about
 * it. Parse checks for unknown names, repeats and missing values. Whether a number is well formed
 * is checked only when Number reads it, so a caller that wants to fail early has to read early.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>

#include "platform/system/Utf8Path.h"

CommandLine CommandLine::Parse(std::span<const std::string> arguments,
                               std::span<const OptionSpec> known) {
    CommandLine line;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view name = arguments[index];
        const auto match = std::find_if(known.begin(), known.end(), [&](const OptionSpec& option) {
            return option.name == name;
        });
        if (match == known.end()) {
            throw UsageError("unknown argument \"" + std::string(name) + "\"");
        }
        // Without this test emplace would quietly keep the first value and drop the second.
        if (line.Has(name)) {
            throw UsageError(std::string(name) + " is given twice");
        }
        std::string value;
        // The next argument is taken whatever it looks like: in "--seed --headless" the seed's
        // value is "--headless".
        if (!match->value.empty()) {
            if (index + 1 >= arguments.size()) {
                throw UsageError(std::string(name) + " needs a value: " + std::string(name) + " " +
                                 std::string(match->value));
            }
            // Stepping the index here keeps the loop from reading the value as an option.
            value = arguments[++index];
        }
        line.given_.emplace(name, std::move(value));
    }
    return line;
}

std::optional<std::filesystem::path> CommandLine::Path(std::string_view name) const {
    const auto value = Value(name);
    return value ? std::optional(platform::PathFromUtf8(*value)) : std::nullopt;
}

std::optional<std::string> CommandLine::Value(std::string_view name) const {
    const auto found = given_.find(std::string(name));
    if (found == given_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::int64_t CommandLine::Number(std::string_view name, std::int64_t min, std::int64_t max,
                                 std::int64_t fallback) const {
    const auto text = Value(name);
    if (!text) {
        // The fallback is not held to the range.
        return fallback;
    }
    std::int64_t number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    // from_chars stops at the first character it cannot use, so "12x" leaves `stop` short of `end`
    // and is refused.
    if (text->empty() || error != std::errc() || stop != end || number < min || number > max) {
        throw UsageError(std::string(name) + " takes a whole number from " + std::to_string(min) +
                         " to " + std::to_string(max) + ", not \"" + *text + "\"");
    }
    return number;
}
