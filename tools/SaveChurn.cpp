/*
 * Stores one numbered record after another, exporting each and then reporting its number, until an
 * export fails, something throws or the process is killed. Numbering goes on from the stored save,
 * so a new run over the same folder continues the count.
 */
#include <cstdlib>
#include <exception>
#include <memory>

#include "DataBase/IdRange.h"
#include "Json/JsonUse.h"
#include "KillTest.h"
#include "Static/Deployment.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

std::int64_t StoredCount() {
    if (!platform::PlayerPrefs::HasKey(JsonUse::saveKeyName)) {
        return 0;
    }
    const auto record = JsonUse::DecodeSaveText(
        platform::PlayerPrefs::GetString(JsonUse::saveKeyName), Deployment::Get().saveKey);
    return record ? record->coin : 0;
}

// Records of changing length, so that the number of cipher lines changes too.
J_Data RecordNumbered(std::int64_t count) {
    J_Data record;
    record.coin = count;
    record.lastSaveTime = "2026/1/1 0:00:00";
    // The remainder sets the length: save 39 carries 39 items, save 40 none and save 41 one.
    for (std::int64_t item = 0; item < count % 40; ++item) {
        record.itemSave_List.push_back(
            std::make_shared<ItemSave>(static_cast<std::int32_t>(IdRange::items.first + item),
                                       static_cast<std::int32_t>(count), 1, false, item % 2 == 0));
    }
    return record;
}

}  // namespace

int RunSaveChurn(const std::filesystem::path& dataFolder, std::ostream& out, std::ostream& err) {
    try {
        platform::Log::SetQuiet(true);
        platform::DataFolder::Set(dataFolder);
        platform::PlayerPrefs::Open();
        for (std::int64_t count = StoredCount() + 1;; ++count) {
            JsonUse::StoreRecord(RecordNumbered(count));
            if (!JsonUse::Write()) {
                err << "quillmere-tool: the export failed\n";
                return 1;
            }
            // A count may appear only after both the save and its export are done. The flush
            // matters too: a killed process loses whatever still sits in its buffer.
            out << count << std::endl;
        }
    } catch (const std::exception& error) {
        err << "quillmere-tool: " << error.what() << "\n";
        return 1;
    }
}
