#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// An open file of the operating system, closed with the object. Every call that differs between
// operating systems (open flags, file status, flushing, signals) is in this class, so a port
// changes only FileHandle.cpp. Failures give nothing or false and put the system's words for
// the cause into `reason`.
class FileHandle {
public:
    FileHandle() = default;
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    // An existing regular file, opened to read. A FIFO, a device or a folder is refused without
    // waiting on it.
    static FileHandle OpenToRead(const std::filesystem::path& file, std::string& reason);
    // A regular file opened to add to its end, created when missing; anything else is refused
    // without waiting on it.
    static FileHandle OpenToAppend(const std::filesystem::path& file, std::string& reason);
    // A file made here and now: refused when anything, a link included, already has the name.
    static FileHandle CreateNew(const std::filesystem::path& file, std::string& reason);

    // Whether a regular file, not a link to one, has the name.
    static bool IsRegularFile(const std::filesystem::path& file);
    // Flushes a folder's entries to the disk, so that a rename inside it outlives a power cut.
    static bool SyncFolder(const std::filesystem::path& folder, std::string& reason);
    // A write past the process's file-size limit then fails like any other write instead of
    // ending the process. Once, before the first write.
    static void ReportSizeLimitAsWriteError();

    bool IsOpen() const { return descriptor_ >= 0; }
    // The size of the open file as it stands.
    std::optional<std::uintmax_t> Size(std::string& reason) const;
    // Up to `count` bytes into `buffer`: how many, 0 at the end of the file.
    std::optional<std::size_t> Read(char* buffer, std::size_t count, std::string& reason);
    bool WriteAll(std::string_view bytes, std::string& reason);
    // Flushes what was written to the disk.
    bool Sync(std::string& reason);
    // Closing can report a write that failed late.
    bool Close(std::string& reason);

private:
    explicit FileHandle(int descriptor) : descriptor_(descriptor) {}

    int descriptor_ = -1;
};

}  // namespace platform
