/*
 * Reads and writes whole files, reporting failure through the return value and an optional reason
 * taken from errno. WriteDurably and SyncFolder use raw descriptors because fsync needs one, and
 * both release the descriptor on every path.
 */
#include "platform/core/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads errno, so it must run straight after the failed call, before anything else can change it.
std::nullopt_t Failed(std::string* reason) {
    if (reason != nullptr) {
        *reason = std::strerror(errno);
    }
    return std::nullopt;
}

bool FailedAndClosed(int descriptor, std::string* reason) {
    // close may overwrite errno, so the original error is kept across it for the message.
    const int error = errno;
    ::close(descriptor);
    errno = error;
    Failed(reason);
    return false;
}

bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // write may accept fewer bytes than asked. If it takes 4 of 10, the next round starts at
        // the fifth byte with 6 left.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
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
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
    if (std::ferror(in.get())) {
        return Failed(reason);
    }
    return text;
}

bool TextFile::WriteDurably(const std::filesystem::path& file, std::string_view text,
                            std::string* reason) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        Failed(reason);
        return false;
    }
    if (!WriteAll(descriptor, text) || ::fsync(descriptor) != 0) {
        return FailedAndClosed(descriptor, reason);
    }
    // close can itself report a failed write, so success is claimed only after it.
    if (::close(descriptor) != 0) {
        Failed(reason);
        return false;
    }
    return true;
}

bool TextFile::SyncFolder(const std::filesystem::path& folder, std::string* reason) {
    // O_DIRECTORY makes the open fail when the path names something other than a folder.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        Failed(reason);
        return false;
    }
    if (::fsync(descriptor) != 0) {
        return FailedAndClosed(descriptor, reason);
    }
    ::close(descriptor);
    return true;
}

}  // namespace platform
