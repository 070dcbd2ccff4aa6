#include "SaveCommands.h"

#include <exception>

#include "Json/JsonUse.h"
#include "Static/Deployment.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/TextFile.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

void OpenPrefs(const std::optional<std::filesystem::path>& dataFolder) {
    platform::Log::SetQuiet(true);
    if (dataFolder) {
        platform::DataFolder::Set(*dataFolder);
    }
    platform::PlayerPrefs::Open();
}

}  // namespace

int RunSaveShow(const std::optional<std::filesystem::path>& dataFolder, std::ostream& out,
                std::ostream& err) {
    try {
        OpenPrefs(dataFolder);
        if (!platform::PlayerPrefs::HasKey(JsonUse::saveKeyName)) {
            err << "quillmere-tool: there is no stored save in " << platform::DataFolder::Get()
                << "\n";
            return 1;
        }
        const auto text = platform::PlayerPrefs::GetString(JsonUse::saveKeyName);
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
        const auto json = platform::TextFile::Read(file, &reason);
        if (!json) {
            err << "quillmere-tool: cannot read " << file.string() << ": " << reason << "\n";
            return 1;
        }
        const J_Data record = JsonUse::FromJsonText(*json);
        OpenPrefs(dataFolder);
        JsonUse::StoreRecord(record);
        out << "Stored " << file.string() << " as the save in " << platform::DataFolder::Get()
            << "\n";
        return 0;
    } catch (const std::exception& error) {
        err << "quillmere-tool: " << error.what() << "\n";
        return 1;
    }
}
