/*
 * Carries out the commands that show, replace, list and restore the stored save. Each opens the
 * preferences of the chosen folder, works through JsonUse or SaveBackups, and returns 0, or 1 with
 * a message on the error stream. Listing and restoring both number the result of
 * SaveBackups::List, so a printed number holds only until the list changes, as it can with another
 * save or restore.
 */
#include "SaveCommands.h"

#include <charconv>
#include <exception>

#include "Json/JsonUse.h"
#include "Json/SaveBackups.h"
#include "Static/Deployment.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/TextFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Utf8Path.h"

namespace {

// The folder has to be set before Open, which is given none here; without one the DataFolder
// setting stays as it was.
void OpenPrefs(const std::optional<std::filesystem::path>& dataFolder) {
    platform::Log::SetQuiet(true);
    if (dataFolder) {
        platform::DataFolder::Set(*dataFolder);
    }
    platform::PlayerPrefs::Open();
}

// The 1-based position in the list, or nothing for anything else.
std::optional<std::size_t> ListNumber(const std::string& text, std::size_t count) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one number in range: "1x" stops before the end, "-1" does not parse
    // as unsigned, and "0" parses but lies below the first entry. With an empty list the count is
    // 0, so every number is refused.
    if (error != std::errc() || end != text.data() + text.size() || number < 1 || number > count) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

int RunSaveShow(const std::optional<std::filesystem::path>& dataFolder, std::ostream& out,
                std::ostream& err) {
    try {
        OpenPrefs(dataFolder);
        if (!platform::PlayerPrefs::HasKey(JsonUse::saveKeyName)) {
            err << "quillmere-tool: there is no stored save in "
                << platform::Utf8FromPath(platform::DataFolder::Get()) << "\n";
            return 1;
        }
        const auto text = platform::PlayerPrefs::GetString(JsonUse::saveKeyName);
        // Unreadable text throws and ends in the handler below, while a decode that yields no
        // record prints a default J_Data.
        const auto record = JsonUse::DecodeSaveText(text, Deployment::Get().saveKey);
        out << JsonUse::ToJsonText(record.value_or(J_Data{})) << "\n";
        return 0;
    } catch (const std::exception& error) {
        err << "quillmere-tool: " << error.what() << "\n";
        return 1;
    }
}

int RunSavePut(const std::filesystem::path& file,
               const std::optional<std::filesystem::path>& dataFolder, std::ostream& out,
               std::ostream& err) {
    try {
        std::string reason;
        const auto json = platform::TextFile::Read(file, JsonUse::largestSaveText, &reason);
        if (!json) {
            err << "quillmere-tool: cannot read " << platform::Utf8FromPath(file) << ": " << reason
                << "\n";
            return 1;
        }
        // The JSON is parsed before the preferences are opened, so a file that does not parse
        // leaves the stored save untouched.
        const J_Data record = JsonUse::FromJsonText(*json);
        OpenPrefs(dataFolder);
        JsonUse::StoreRecord(record);
        out << "Stored " << platform::Utf8FromPath(file) << " as the save in "
            << platform::Utf8FromPath(platform::DataFolder::Get()) << "\n";
        return 0;
    } catch (const std::exception& error) {
        err << "quillmere-tool: " << error.what() << "\n";
        return 1;
    }
}

int RunSaveBackups(const std::optional<std::filesystem::path>& dataFolder, std::ostream& out,
                   std::ostream& err) {
    try {
        OpenPrefs(dataFolder);
        const auto backups = SaveBackups::List();
        if (backups.empty()) {
            out << "No kept saves in " << platform::Utf8FromPath(platform::DataFolder::Get())
                << "\n";
        }
        // Positions are printed from 1; RunSaveRestore takes the 1 off again to index the same
        // list.
        for (std::size_t i = 0; i < backups.size(); ++i) {
            out << i + 1 << "  " << backups[i].Describe() << "  ("
                << platform::Utf8FromPath(backups[i].file) << ")\n";
        }
        return 0;
    } catch (const std::exception& error) {
        err << "quillmere-tool: " << error.what() << "\n";
        return 1;
    }
}

int RunSaveRestore(const std::string& number,
                   const std::optional<std::filesystem::path>& dataFolder, std::ostream& out,
                   std::ostream& err) {
    try {
        OpenPrefs(dataFolder);
        const auto backups = SaveBackups::List();
        const auto chosen = ListNumber(number, backups.size());
        if (!chosen) {
            err << "quillmere-tool: no kept save numbered " << number << " (there are "
                << backups.size() << "; see save backups)\n";
            return 1;
        }
        const SaveBackup& backup = backups[*chosen - 1];
        // The result tells whether the replaced save was kept as a backup. Only then is there an
        // undo to offer, and it is number 1 because the newest backup leads the list.
        const bool keptCurrent = SaveBackups::Restore(backup);
        out << "Restored " << backup.Describe() << "\n"
            << (keptCurrent ? "The save it replaced is now backup 1 (save restore 1 undoes this).\n"
                            : "It holds the same game as the save it replaced.\n");
        return 0;
    } catch (const std::exception& error) {
        err << "quillmere-tool: " << error.what() << "\n";
        return 1;
    }
}
