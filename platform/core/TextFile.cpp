#include "platform/core/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::nullopt_t Failed(std::string* reason) {
    if (reason != nullptr) {
        *reason = std::strerror(errno);
    }
    return std::nullopt;
}

}  // namespace

// Through stdio, because a stream's buffer turns a failed read into a quiet end of file.
std::optional<std::string> TextFile::Read(const std::filesystem::path& file, std::string* reason) {
    const std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
    if (!in) {
        return Failed(reason);
    }
    std::string text;
    char buffer[1 << 16];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, in.get())) > 0;) {
        text.append(buffer, count);
    }
    if (std::ferror(in.get())) {
        return Failed(reason);
    }
    return text;
}

}  // namespace platform
