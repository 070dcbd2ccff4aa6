/*
 * Reads whole files up to a bound and replaces files by way of a scratch copy. A replacement
 * passes through WriteScratch, a rename over the target and one flush of the folder, in that
 * order, so the target name never points at a half-written text. Failure texts gather in `why` and
 * reach the caller's optional `reason` through Fail.
 */
#include "platform/core/TextFile.h"

#include <system_error>

#include "platform/core/FileHandle.h"
#include "platform/system/MoveReplacing.h"
#include "platform/system/Utf8Path.h"

namespace platform {

namespace {

// Returns false so that a failing step can report and return in one statement.
bool Fail(std::string* reason, std::string why) {
    if (reason != nullptr) {
        *reason = std::move(why);
    }
    return false;
}

std::string TooLarge(std::uintmax_t mostBytes) {
    return "it is larger than " + std::to_string(mostBytes) + " bytes";
}

}  // namespace

std::optional<std::string> TextFile::Read(const std::filesystem::path& file,
                                          std::uintmax_t mostBytes, std::string* reason) {
    std::string why;
    FileHandle in = FileHandle::OpenToRead(file, why);
    // A failed open leaves the size empty too, so one branch handles both failures.
    const auto size = in.IsOpen() ? in.Size(why) : std::nullopt;
    if (!size) {
        Fail(reason, why);
        return std::nullopt;
    }
    if (*size > mostBytes) {
        Fail(reason, TooLarge(mostBytes));
        return std::nullopt;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(*size));
    char buffer[1 << 16];
    // A file still growing is read only as far as the bound.
    for (;;) {
        const auto count = in.Read(buffer, sizeof buffer, why);
        if (!count) {
            Fail(reason, why);
            return std::nullopt;
        }
        if (*count == 0) {
            return text;
        }
        // With a bound of 100, 90 bytes held and 20 more read make 110, refused before the append
        // even though the size passed earlier.
        if (text.size() + *count > mostBytes) {
            Fail(reason, TooLarge(mostBytes));
            return std::nullopt;
        }
        text.append(buffer, *count);
    }
}

bool TextFile::Replace(const std::filesystem::path& file, std::string_view text,
                       std::string* reason) {
    return ReplaceAll({{file, text}}, reason);
}

bool TextFile::ReplaceAll(std::initializer_list<Replacement> replacements, std::string* reason) {
    for (const Replacement& replacement : replacements) {
        const auto scratch = ScratchOf(replacement.file);
        if (!WriteScratch(scratch, replacement.text, reason, replacement.flushed)) {
            return false;
        }
        std::error_code error;
        MoveReplacing(scratch, replacement.file, error);
        if (error) {
            std::filesystem::remove(scratch, error);
            return Fail(reason, "it cannot take the place of " +
                                    Utf8FromPath(replacement.file.filename()) + ": " +
                                    error.message());
        }
    }
    // An empty list succeeds without touching a folder; otherwise the first file's folder stands
    // for all of them.
    return replacements.size() == 0 || SyncFolder(replacements.begin()->file.parent_path(), reason);
}

bool TextFile::WriteScratch(const std::filesystem::path& scratch, std::string_view text,
                            std::string* reason, bool flushed) {
    if (FileHandle::IsRegularFile(scratch)) {
        std::error_code ignored;
        std::filesystem::remove(scratch, ignored);
    }
    std::string why;
    FileHandle out = FileHandle::CreateNew(scratch, why);
    if (!out.IsOpen()) {
        return Fail(reason, "the scratch file " + Utf8FromPath(scratch) + " cannot be made (" +
                                why + "); anything in its place was left as it is");
    }
    // The order matters: flushing covers only what is already written, and a failed close counts
    // as a failed write because a system may report a delayed error only then.
    if (!out.WriteAll(text, why) || (flushed && !out.Sync(why)) || !out.Close(why)) {
        // Lets go of the handle before the removal, since Windows can refuse to delete an open
        // file.
        out = FileHandle();
        std::error_code ignored;
        std::filesystem::remove(scratch, ignored);
        return Fail(reason, why);
    }
    return true;
}

std::filesystem::path TextFile::ScratchOf(const std::filesystem::path& file) {
    std::filesystem::path scratch = file;
    // Appends to the whole name, so `a.json` gives `a.json.partial` in the same folder and the
    // rename stays on one file system.
    scratch += ".partial";
    return scratch;
}

bool TextFile::SyncFolder(const std::filesystem::path& folder, std::string* reason) {
    std::string why;
    // A bare file name has an empty parent path, which stands for the current folder.
    return FileHandle::SyncFolder(folder.empty() ? "." : folder, why) || Fail(reason, why);
}

}  // namespace platform
