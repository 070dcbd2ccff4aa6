#include "Json/ExportRotation.h"

#include <stdexcept>
#include <system_error>

#include "Json/JsonUse.h"
#include "Static/Settings.h"
#include "platform/core/TextFile.h"
#include "platform/system/MoveReplacing.h"
#include "platform/system/Utf8Path.h"

namespace {

namespace fs = std::filesystem;

void WriteScratch(const fs::path& file, const std::string& text) {
    std::string reason;
    if (!platform::TextFile::WriteScratch(file, text, &reason)) {
        throw std::runtime_error("无法写入导出文件 " + platform::Utf8FromPath(file) + "：" +
                                 reason);
    }
}

void SyncFolder(const fs::path& folder) {
    std::string reason;
    if (!platform::TextFile::SyncFolder(folder, &reason)) {
        throw std::runtime_error("无法写入导出文件夹 " + platform::Utf8FromPath(folder) + "：" +
                                 reason);
    }
}

// Each file changes only by a rename of a finished, flushed copy over it, so at any moment it
// holds either its old text or its new one, whole.
void ReplaceThroughScratch(const fs::path& file, const std::string& text, const fs::path& scratch,
                           const ExportRotation::Rename& rename) {
    WriteScratch(scratch, text);
    rename(scratch, file);
    SyncFolder(file.parent_path());
}

}  // namespace

void ExportRotation::DefaultRename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    platform::MoveReplacing(from, to, error);
    if (error) {
        throw fs::filesystem_error("the export cannot take its place", from, to, error);
    }
}

void ExportRotation::Publish(const std::string& text, const Rename& rename) {
    const fs::path latest = platform::PathFromUtf8(Settings::jsonFile_Path);
    const fs::path previous = platform::PathFromUtf8(Settings::jsonFileTemp_Path);
    const fs::path scratch = platform::PathFromUtf8(Settings::TempTemp);
    fs::create_directories(platform::PathFromUtf8(Settings::jsonDir_Path));
    try {
        // A folder of that name is nobody's export: it makes the rotation fail, not vanish.
        if (fs::exists(latest)) {
            std::string reason;
            const auto last = platform::TextFile::Read(latest, JsonUse::largestSaveText, &reason);
            if (!last) {
                throw std::runtime_error("无法读取上次的导出文件 " +
                                         platform::Utf8FromPath(latest) + "：" + reason);
            }
            ReplaceThroughScratch(previous, *last, scratch, rename);
        }
        ReplaceThroughScratch(latest, text, scratch, rename);
    } catch (...) {
        // Only a scratch file of ours goes: a link or a folder found there is nobody's export.
        std::error_code ignored;
        if (fs::symlink_status(scratch, ignored).type() == fs::file_type::regular) {
            fs::remove(scratch, ignored);
        }
        throw;
    }
}
