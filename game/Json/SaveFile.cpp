/*
 * Keeps each save as a pair of files in the data folder, the text and its about, and finds, reads,
 * renames and removes the two together. Callers pass the text file's path, and the about's path is
 * worked out from it. Losing the text is an error that throws, while a missing about only means
 * that nothing is known.
 */
#include "Json/SaveFile.h"

#include <stdexcept>
#include <system_error>

#include "Json/JsonUse.h"
#include "platform/core/DataFolder.h"
#include "platform/core/TextFile.h"
#include "platform/system/Utf8Path.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* textExtension = ".txt";
constexpr const char* aboutExtension = ".about.json";
// A few fields of text.
constexpr std::uintmax_t largestAbout = 64u << 10;

// Swaps the whole ending: backup-0000000001.txt has backup-0000000001.about.json beside it.
fs::path AboutFile(const fs::path& file) {
    return file.parent_path() / (SaveFile::NameOf(file) + aboutExtension);
}

void RenameOne(const fs::path& file, const fs::path& to) {
    std::error_code error;
    fs::rename(file, to, error);
    if (error) {
        throw std::runtime_error("无法重命名存档文件 " + platform::Utf8FromPath(file) + "：" +
                                 error.message());
    }
}

}  // namespace

fs::path SaveFile::Of(const std::string& name) {
    return platform::DataFolder::Get() / (name + textExtension);
}

std::vector<fs::path> SaveFile::Named(const std::string& prefix) {
    std::vector<fs::path> files;
    std::error_code error;
    // With an error code given, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(platform::DataFolder::Get(), error)) {
        const fs::path& file = entry.path();
        // An about file ends in .json, so it is never listed as a save of its own.
        if (file.extension() == textExtension && NameOf(file).starts_with(prefix) &&
            entry.is_regular_file(error)) {
            files.push_back(file);
        }
    }
    return files;
}

std::string SaveFile::NameOf(const fs::path& file) {
    return platform::Utf8FromPath(file.stem());
}

void SaveFile::Write(const fs::path& file, const std::string& text, const SaveAbout& about) {
    std::string reason;
    const std::string aboutText = about.ToText();
    // What is known of a save only describes it: after a power cut it may be lost, the save not.
    if (!platform::TextFile::ReplaceAll({{AboutFile(file), aboutText, false}, {file, text}},
                                        &reason)) {
        throw std::runtime_error("无法写入存档文件 " + platform::Utf8FromPath(file) + "：" +
                                 reason);
    }
}

std::string SaveFile::Read(const fs::path& file) {
    std::string reason;
    auto text = platform::TextFile::Read(file, JsonUse::largestSaveText, &reason);
    if (!text) {
        throw std::runtime_error("无法读取存档文件 " + platform::Utf8FromPath(file) + "：" +
                                 reason);
    }
    return std::move(*text);
}

SaveAbout SaveFile::AboutOf(const fs::path& file) {
    const auto text = platform::TextFile::Read(AboutFile(file), largestAbout);
    return text ? SaveAbout::FromText(*text) : SaveAbout{};
}

void SaveFile::Remove(const fs::path& file) {
    // Removing a file that is already gone sets no error, so it does not throw.
    std::error_code error;
    fs::remove(file, error);
    if (error) {
        throw std::runtime_error("无法删除存档文件 " + platform::Utf8FromPath(file) + "：" +
                                 error.message());
    }
    // A failure here is let go: an about left without its text is not found by Named.
    fs::remove(AboutFile(file), error);
}

void SaveFile::Rename(const fs::path& file, const fs::path& to) {
    std::error_code error;
    // The about moves first, so a text seen under its new name already has it there. A save
    // without one skips this step.
    if (fs::exists(AboutFile(file), error)) {
        RenameOne(AboutFile(file), AboutFile(to));
    }
    RenameOne(file, to);
}
