/*
 * Judges a path by its text alone, without touching the file system, and returns either a message
 * for the reader or nothing.
 */
#include "platform/resources/AssetPath.h"

namespace platform {

namespace {

// Backslashes count as separators too, so that the content is safe wherever it is read.
constexpr std::string_view kSeparators = "/\\";

// Compares whole steps, so "a/../b" is caught while "a..b/c" passes.
bool HasParentStep(std::string_view path) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find_first_of(kSeparators, start);
        // On the last step `end` is npos, and substr cuts the oversized length down to what is
        // left.
        if (path.substr(start, end - start) == "..") {
            return true;
        }
        if (end == std::string_view::npos) {
            return false;
        }
        start = end + 1;
    }
}

}  // namespace

std::optional<std::string> AssetPath::Problem(std::string_view path) {
    const std::string quoted = "\"" + std::string(path) + "\"";
    if (path.find('\0') != std::string_view::npos) {
        return quoted + " holds a NUL character";
    }
    // The emptiness test must come first, since front() needs a character. An empty path is
    // reported as no problem.
    if (!path.empty() && kSeparators.find(path.front()) != std::string_view::npos) {
        return quoted + " is an absolute path; asset paths are relative to the assets folder";
    }
    if (HasParentStep(path)) {
        return quoted + " steps out with \"..\"; asset paths stay inside the assets folder";
    }
    return std::nullopt;
}

}  // namespace platform
