#include "Json/ExportRotation.h"

#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "Static/Settings.h"

namespace {

namespace fs = std::filesystem;

void WriteWholeFile(const fs::path& file, const std::string& text) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (stream) {
        stream.write(text.data(), static_cast<std::streamsize>(text.size()));
        stream.close();
    }
    if (!stream) {
        throw std::system_error(errno, std::generic_category(),
                                "无法写入导出文件 " + file.string());
    }
}

// Renames in order and, if one fails, moves the finished ones back before passing the error on.
class UndoableRenames {
public:
    explicit UndoableRenames(const ExportRotation::Rename& rename) : rename(rename) {}

    void Move(const fs::path& from, const fs::path& to) {
        try {
            rename(from, to);
        } catch (...) {
            Undo();
            throw;
        }
        done.emplace_back(from, to);
    }

private:
    void Undo() noexcept {
        for (auto step = done.rbegin(); step != done.rend(); ++step) {
            try {
                rename(step->second, step->first);
            } catch (...) {
                // The first error is the one worth reporting; keep undoing the rest.
            }
        }
    }

    const ExportRotation::Rename& rename;
    std::vector<std::pair<fs::path, fs::path>> done;
};

}  // namespace

void ExportRotation::DefaultRename(const fs::path& from, const fs::path& to) {
    fs::rename(from, to);
}

void ExportRotation::Publish(const std::string& text, const Rename& rename) {
    const fs::path latest = Settings::jsonFile_Path;
    const fs::path previous = Settings::jsonFileTemp_Path;
    const fs::path scratch = Settings::TempTemp;
    fs::create_directories(Settings::jsonDir_Path);
    WriteWholeFile(previous, text);
    UndoableRenames renames(rename);
    if (fs::exists(latest)) {
        // A non-empty folder of that name makes this throw, which keeps it out of the rotation.
        fs::remove(scratch);
        renames.Move(latest, scratch);
        renames.Move(previous, latest);
        renames.Move(scratch, previous);
    } else {
        renames.Move(previous, latest);
    }
}
