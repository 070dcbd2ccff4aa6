#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// Arguments the program cannot use; the message says which and why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An option the program knows: "--frames" with the value "N", or a bare switch.
struct OptionSpec {
    std::string_view name;
    std::string_view value;  // empty for a switch
    std::string_view help;
};

// The options given, checked against the known ones. Throws UsageError.
class CommandLine {
public:
    // `arguments` in UTF-8, without the program's name.
    static CommandLine Parse(std::span<const std::string> arguments,
                             std::span<const OptionSpec> known);

    bool Has(std::string_view name) const { return given_.contains(std::string(name)); }
    std::optional<std::string> Value(std::string_view name) const;
    // The value as a file or folder.
    std::optional<std::filesystem::path> Path(std::string_view name) const;
    // A whole number in [min, max], or `fallback` when the option is absent.
    std::int64_t Number(std::string_view name, std::int64_t min, std::int64_t max,
                        std::int64_t fallback) const;
    const std::map<std::string, std::string>& given() const { return given_; }

private:
    std::map<std::string, std::string> given_;
};
