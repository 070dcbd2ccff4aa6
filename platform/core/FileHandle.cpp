/*
 * Wraps one open file in an integer descriptor, with a Windows half and a POSIX half chosen at
 * compile time. The opening functions return a handle holding -1 when they fail; those that may
 * meet an existing file first check what kind it is and close it if it is the wrong kind. The
 * value -1 is the closed state that moving, closing and failed opening share, which keeps one
 * owner per descriptor. Error text comes from errno or GetLastError, so it is fetched before
 * another call can overwrite it.
 */
#include "platform/core/FileHandle.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <limits>
#include <system_error>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

// Leaves `other` at -1, so its destructor closes nothing.
FileHandle::FileHandle(FileHandle&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // Without this test a self-move would close the file and leave the object empty.
    if (this != &other) {
        std::string ignored;
        // The file held so far must be closed or its descriptor would leak. An error from that
        // close is dropped, so a caller who needs it calls Close before assigning.
        Close(ignored);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

FileHandle::~FileHandle() {
    // A destructor cannot report an error; call Close first where a late write failure matters.
    std::string ignored;
    Close(ignored);
}

#ifdef _WIN32

// Windows: CreateFileW with the path's own UTF-16 and sharing that lets another program read,
// rename or delete the file while it is open (a log the player clears), kept as a C runtime
// descriptor for the reads and writes.

namespace {

// Returns false so that callers can write `return Failed(reason)` or `done || Failed(reason)`. It
// must directly follow the failed C runtime call, while errno is still that call's.
bool Failed(std::string& reason) {
    reason = std::strerror(errno);
    return false;
}

// The counterpart for Win32 calls, which leave their error in GetLastError instead of errno.
bool FailedWindows(std::string& reason) {
    reason = std::system_category().message(static_cast<int>(GetLastError()));
    return false;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Keeps the handle, as a descriptor, only when it holds a file on a disk: a device name such as
// NUL or CON opens a device.
int OnlyDiskFile(HANDLE handle, int flags, std::string& reason) {
    if (handle == INVALID_HANDLE_VALUE) {
        FailedWindows(reason);
        return -1;
    }
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        reason = "it is a device, not a regular file";
        CloseHandle(handle);
        return -1;
    }
    // On success the descriptor owns the handle, and closing it closes both. On failure the handle
    // is still separate and has to be closed here.
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags);
    if (descriptor < 0) {
        Failed(reason);
        CloseHandle(handle);
    }
    return descriptor;
}

HANDLE Open(const std::filesystem::path& file, DWORD access, DWORD disposition) {
    return CreateFileW(file.c_str(), access, kShareAll, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

}  // namespace

FileHandle FileHandle::OpenToRead(const std::filesystem::path& file, std::string& reason) {
    // CreateFileW would refuse a folder with a mere access error, so it is named beforehand. The
    // error_code overload does not throw for a missing path; the open below then reports the
    // cause.
    if (std::error_code error; std::filesystem::is_directory(file, error)) {
        reason = "it is a folder, not a regular file";
        return {};
    }
    return FileHandle(
        OnlyDiskFile(Open(file, GENERIC_READ, OPEN_EXISTING), _O_RDONLY | _O_BINARY, reason));
}

FileHandle FileHandle::OpenToAppend(const std::filesystem::path& file, std::string& reason) {
    // FILE_APPEND_DATA without the general write right makes the system place each write at the
    // current end of the file.
    return FileHandle(OnlyDiskFile(Open(file, FILE_APPEND_DATA, OPEN_ALWAYS),
                                   _O_WRONLY | _O_APPEND | _O_BINARY, reason));
}

// CREATE_NEW refuses any name already taken, a link's included.
FileHandle FileHandle::CreateNew(const std::filesystem::path& file, std::string& reason) {
    return FileHandle(
        OnlyDiskFile(Open(file, GENERIC_WRITE, CREATE_NEW), _O_WRONLY | _O_BINARY, reason));
}

bool FileHandle::IsRegularFile(const std::filesystem::path& file) {
    // The attributes are those of the name itself: a symbolic link shows its reparse point and
    // gives false, as does a missing name.
    const DWORD attributes = GetFileAttributesW(file.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

// Windows cannot flush a folder; its renames are written through (platform::MoveReplacing).
bool FileHandle::SyncFolder(const std::filesystem::path&, std::string&) {
    return true;
}

// Windows has no file-size signal: a write past a limit fails by itself.
void FileHandle::ReportSizeLimitAsWriteError() {}

std::optional<std::uintmax_t> FileHandle::Size(std::string& reason) const {
    LARGE_INTEGER size{};
    // The handle is only borrowed from the descriptor, so it must not be closed here.
    if (!GetFileSizeEx(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor_)), &size)) {
        FailedWindows(reason);
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(size.QuadPart);
}

std::optional<std::size_t> FileHandle::Read(char* buffer, std::size_t count, std::string& reason) {
    // _read accepts at most INT_MAX bytes, so a larger request is cut and the caller has to go on
    // reading until it gets 0.
    const int read = ::_read(
        descriptor_, buffer,
        static_cast<unsigned>(std::min<std::size_t>(count, std::numeric_limits<int>::max())));
    if (read < 0) {
        Failed(reason);
        return std::nullopt;
    }
    return static_cast<std::size_t>(read);
}

bool FileHandle::WriteAll(std::string_view bytes, std::string& reason) {
    // Each pass drops what was written and goes on with the rest: 3000000000 bytes go out as
    // 2147483647 and then 852516353 if no write falls short. After a failure, the part already
    // written stays in the file.
    while (!bytes.empty()) {
        const int written = ::_write(descriptor_, bytes.data(),
                                     static_cast<unsigned>(std::min<std::size_t>(
                                         bytes.size(), std::numeric_limits<int>::max())));
        if (written < 0) {
            return Failed(reason);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool FileHandle::Sync(std::string& reason) {
    return ::_commit(descriptor_) == 0 || Failed(reason);
}

bool FileHandle::Close(std::string& reason) {
    if (descriptor_ < 0) {
        return true;
    }
    // The descriptor is forgotten before the result is known, so a second Close returns true and
    // cannot close a number since given to another file.
    return ::_close(std::exchange(descriptor_, -1)) == 0 || Failed(reason);
}

#else

namespace {

bool Failed(std::string& reason) {
    reason = std::strerror(errno);
    return false;
}

// Called only once S_ISREG has failed, so the last line covers whatever other kinds a system has.
const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a file";
}

std::string NotRegular(mode_t mode) {
    return std::string("it is ") + KindOf(mode) + ", not a regular file";
}

// Keeps the descriptor only when it holds a regular file.
int OnlyRegular(int descriptor, std::string& reason) {
    struct stat status {};
    // Asks about the open descriptor, not the path, so the answer holds for this very file even if
    // the name is replaced meanwhile. Both failing branches set `reason` before the close, which
    // may change errno.
    if (::fstat(descriptor, &status) != 0) {
        Failed(reason);
    } else if (!S_ISREG(status.st_mode)) {
        reason = NotRegular(status.st_mode);
    } else {
        return descriptor;
    }
    ::close(descriptor);
    return -1;
}

// Why an open failed: a file that is not regular is named as such rather than by the error a
// FIFO without a reader gives.
void OpenFailed(const std::filesystem::path& file, std::string& reason) {
    // stat may overwrite errno, so the open's own error is set aside and put back for Failed. That
    // error also stands when the name does not exist.
    const int error = errno;
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        reason = NotRegular(status.st_mode);
        return;
    }
    errno = error;
    Failed(reason);
}

}  // namespace

// O_NOCTTY keeps a terminal opened by this name from becoming the controlling terminal before
// OnlyRegular refuses it; O_CLOEXEC keeps the descriptor out of programs started by exec.
FileHandle FileHandle::OpenToRead(const std::filesystem::path& file, std::string& reason) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        OpenFailed(file, reason);
        return {};
    }
    return FileHandle(OnlyRegular(descriptor, reason));
}

FileHandle FileHandle::OpenToAppend(const std::filesystem::path& file, std::string& reason) {
    // With O_NONBLOCK a FIFO without a reader fails at once instead of waiting. The mode 0644,
    // less the umask, matters only when the file is created.
    const int descriptor = ::open(
        file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        OpenFailed(file, reason);
        return {};
    }
    return FileHandle(OnlyRegular(descriptor, reason));
}

FileHandle FileHandle::CreateNew(const std::filesystem::path& file, std::string& reason) {
    // No OnlyRegular check is needed: with O_EXCL the open succeeds only if this call made the
    // file, and open makes regular files.
    const int descriptor =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        Failed(reason);
        return {};
    }
    return FileHandle(descriptor);
}

bool FileHandle::IsRegularFile(const std::filesystem::path& file) {
    struct stat status {};
    // lstat does not follow a link, so a link to a regular file gives false.
    return ::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool FileHandle::SyncFolder(const std::filesystem::path& folder, std::string& reason) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return Failed(reason);
    }
    // From here the handle owns the descriptor: if Sync fails, Close is skipped and the destructor
    // closes it, leaving Sync's `reason` intact.
    FileHandle handle(descriptor);
    return handle.Sync(reason) && handle.Close(reason);
}

// The signal's default action ends the process. Ignored, it lets the write fail with EFBIG, which
// WriteAll reports. The setting holds for the whole process.
void FileHandle::ReportSizeLimitAsWriteError() {
    ::signal(SIGXFSZ, SIG_IGN);
}

std::optional<std::uintmax_t> FileHandle::Size(std::string& reason) const {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) {
        Failed(reason);
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(status.st_size);
}

std::optional<std::size_t> FileHandle::Read(char* buffer, std::size_t count, std::string& reason) {
    for (;;) {
        const ssize_t read = ::read(descriptor_, buffer, count);
        if (read >= 0) {
            return static_cast<std::size_t>(read);
        }
        // EINTR means a signal came before any byte was read, so the same read is simply repeated.
        if (errno != EINTR) {
            Failed(reason);
            return std::nullopt;
        }
    }
}

bool FileHandle::WriteAll(std::string_view bytes, std::string& reason) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            // Nothing was written before the signal, so the same bytes are tried again.
            if (errno == EINTR) {
                continue;
            }
            return Failed(reason);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool FileHandle::Sync(std::string& reason) {
    // Must come before Close: on a closed handle fsync gets -1 and fails.
    return ::fsync(descriptor_) == 0 || Failed(reason);
}

bool FileHandle::Close(std::string& reason) {
    if (descriptor_ < 0) {
        return true;
    }
    // Not retried on failure, because the number may already belong to another file.
    return ::close(std::exchange(descriptor_, -1)) == 0 || Failed(reason);
}

#endif

}  // namespace platform
