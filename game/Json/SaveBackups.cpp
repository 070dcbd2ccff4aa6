#include "Json/SaveBackups.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "Json/JsonUse.h"
#include "Json/SaveAside.h"
#include "Json/SaveFile.h"
#include "Static/Deployment.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using platform::PlayerPrefs;

// What the game last stored or read, so that a save compares against it instead of reading
// the stored text back; a game of none marks a text that was unreadable and is put aside.
struct Remembered {
    std::string text;
    std::optional<platform::Json> game;
};

std::optional<Remembered>& Memory() {
    static std::optional<Remembered> memory;
    return memory;
}

// The game of a stored text as JSON without its save time; none when it cannot be read.
std::optional<platform::Json> GameOf(const std::string& text) {
    try {
        const std::string json = JsonUse::DecryptSaveText(text, Deployment::Get().saveKey);
        platform::Json game = JsonUse::ParseRecordText(json);
        // Each save carries a new time, so with it left in, two saves of an unchanged game would
        // differ and push out older backups.
        game.erase("lastSaveTime");
        return game;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Why a kept text cannot become the save again; none when it can. Its save time goes into
// `savedAt` when given.
std::optional<std::string> RestoreProblem(const std::string& text, std::string* savedAt) {
    try {
        const auto record = JsonUse::DecodeSaveText(text, Deployment::Get().saveKey);
        if (!record) {
            return "里面没有存档内容";
        }
        if (savedAt != nullptr) {
            *savedAt = record->lastSaveTime;
        }
        return JsonUse::BeyondBounds(*record);
    } catch (const SaveUnreadable& error) {
        return error.what();
    }
}

// ---- The rotating backups: "backup-" and a number, the highest the newest.

std::string BackupPrefix() {
    return SaveBackups::kind + "-";
}

// 0 for a name nobody numbered, which then goes first.
std::uint64_t NumberOf(const fs::path& file) {
    const std::string digits = SaveFile::NameOf(file).substr(BackupPrefix().size());
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

std::vector<fs::path> BackupFiles() {
    auto files = SaveFile::Named(BackupPrefix());
    std::sort(files.begin(), files.end(), [](const fs::path& one, const fs::path& other) {
        const auto oneNumber = NumberOf(one);
        const auto otherNumber = NumberOf(other);
        return oneNumber != otherNumber ? oneNumber < otherNumber : one < other;
    });
    return files;
}

fs::path BackupFile(std::uint64_t number) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%010llu", static_cast<unsigned long long>(number));
    return SaveFile::Of(BackupPrefix() + digits);
}

// In order from the oldest, so each new number is free and the order holds at every step.
void Renumber(std::vector<fs::path>& files) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        const fs::path renamed = BackupFile(i + 1);
        if (files[i] != renamed) {
            SaveFile::Rename(files[i], renamed);
            files[i] = renamed;
        }
    }
}

void KeepNewest(std::vector<fs::path>& files, std::size_t count) {
    while (files.size() > count) {
        SaveFile::Remove(files.front());
        files.erase(files.begin());
    }
}

bool Holds(const fs::path& file, const std::string& text) {
    try {
        return SaveFile::Read(file) == text;
    } catch (const std::exception&) {
        return false;
    }
}

// A crash after the copy and before the save leaves the stored save as the newest backup
// already; it is not copied twice.
void PushBackup(const std::string& text, const SaveAbout& about) {
    auto files = BackupFiles();
    if (!files.empty() && Holds(files.back(), text)) {
        return;
    }
    if (!files.empty() && NumberOf(files.back()) >= SaveBackups::mostNumber) {
        Renumber(files);
    }
    const fs::path newest = BackupFile(files.empty() ? 1 : NumberOf(files.back()) + 1);
    // One left over by a crash before the oldest went goes first, so there are never more than
    // one past those kept.
    KeepNewest(files, SaveBackups::kept);
    SaveFile::Write(newest, text, about);
    files.push_back(newest);
    KeepNewest(files, SaveBackups::kept);
}

// ---- The saves put aside: "<kind>-<moment>[-N]".

// The moment, then N, orders copies of one kind; "-N" tells copies of one second apart.
std::string AsideOrder(const SaveBackup& backup) {
    const std::string name = SaveFile::NameOf(backup.file).substr(backup.kind.size() + 1);
    const auto copyAt = name.find('-', name.find('-') + 1);
    const std::string moment = name.substr(0, copyAt);
    const std::string copy = copyAt == std::string::npos ? "" : name.substr(copyAt + 1);
    return moment + std::string(8 - std::min<std::size_t>(copy.size(), 8), '0') + copy;
}

SaveBackup Inspect(const fs::path& file, const std::string& kind) {
    SaveBackup backup{file, kind, SaveFile::AboutOf(file), false};
    try {
        std::string savedAt;
        backup.restorable = !RestoreProblem(SaveFile::Read(file), &savedAt);
        if (backup.about.savedAt.empty()) {
            backup.about.savedAt = savedAt;
        }
    } catch (const std::exception&) {
        // A file that cannot be read is listed, as one that cannot be restored.
    }
    return backup;
}

std::vector<SaveBackup> SavesAside() {
    std::vector<SaveBackup> aside;
    for (const std::string& kind : SaveAside::kinds) {
        for (const fs::path& file : SaveFile::Named(kind + "-")) {
            aside.push_back(Inspect(file, kind));
        }
    }
    std::sort(aside.begin(), aside.end(), [](const SaveBackup& one, const SaveBackup& other) {
        return AsideOrder(one) > AsideOrder(other);
    });
    return aside;
}

// ---- The kept saves of earlier versions, rows of the preference store beside the save.

std::string RowPrefix() {
    return JsonUse::saveKeyName + ".";
}

// A row's own name when it is a plain one; never one that would reach out of the data folder.
std::string FileNameOfRow(const std::string& key) {
    const std::string name = key.substr(RowPrefix().size());
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
    return plain ? name : "moved-row";
}

// A file that already holds the same text (an earlier version wrote both) is the row's own.
fs::path FileForRow(const std::string& key, const std::string& text) {
    const std::string name = FileNameOfRow(key);
    fs::path file = SaveFile::Of(name);
    std::error_code error;
    for (int copy = 2; fs::exists(fs::symlink_status(file, error)); ++copy) {
        if (Holds(file, text)) {
            return file;
        }
        file = SaveFile::Of(name + "-" + std::to_string(copy));
    }
    return file;
}

void MoveRowsToFiles() {
    auto keys = PlayerPrefs::KeysStartingWith(RowPrefix());
    std::erase_if(keys,
                  [](const std::string& key) { return key.ends_with(SaveAbout::KeyBeside("")); });
    if (keys.empty()) {
        return;
    }
    for (const std::string& key : keys) {
        if (const auto row = PlayerPrefs::GetRaw(key)) {
            SaveFile::Write(FileForRow(key, row->bytes), row->bytes,
                            SaveAbout::FromText(PlayerPrefs::GetString(SaveAbout::KeyBeside(key))));
        }
    }
    PlayerPrefs::InOneWrite([&] {
        for (const std::string& key : keys) {
            PlayerPrefs::DeleteKey(key);
            PlayerPrefs::DeleteKey(SaveAbout::KeyBeside(key));
        }
    });
}

// ---- The stored save.

SaveAbout AboutStored() {
    return SaveAbout::FromText(PlayerPrefs::GetString(SaveAbout::KeyBeside(JsonUse::saveKeyName)));
}

// Only its date holds for a save broken in place.
SaveAbout AboutUnreadable(const std::string& reason) {
    SaveAbout about;
    about.savedAt = AboutStored().savedAt;
    about.reason = reason;
    return about;
}

// Keeps the stored save before a save of `game` replaces it: as the newest backup when it holds
// another game, put aside when it cannot be read. True when it became a backup.
bool KeepCurrent(const platform::Json& game) {
    const auto current = PlayerPrefs::GetRaw(JsonUse::saveKeyName);
    if (!current || current->bytes.empty()) {
        return false;
    }
    if (!current->isString) {
        SaveAside::Keep(SaveAside::unreadable, current->bytes, AboutUnreadable("存档不是文本"));
        return false;
    }
    const auto& memory = Memory();
    const bool known = memory && memory->text == current->bytes;
    if (known && !memory->game) {
        return false;  // put aside when it was read
    }
    std::optional<platform::Json> read;
    if (!known) {
        read = GameOf(current->bytes);
        if (!read) {
            SaveAside::Keep(SaveAside::unreadable, current->bytes, AboutUnreadable("存档无法读取"));
            return false;
        }
    }
    if ((known ? *memory->game : *read) == game) {
        return false;
    }
    PushBackup(current->bytes, SaveBackups::AboutCurrent());
    return true;
}

}  // namespace

bool SaveBackups::Store(const std::string& text, platform::Json game, const SaveAbout& about) {
    MoveRowsToFiles();
    const bool keptCurrent = KeepCurrent(game);
    const std::string& saveKey = JsonUse::saveKeyName;
    PlayerPrefs::InOneWrite([&] {
        PlayerPrefs::SetString(saveKey, text);
        PlayerPrefs::SetString(SaveAbout::KeyBeside(saveKey), about.ToText());
    });
    RememberStored(text, std::move(game));
    return keptCurrent;
}

void SaveBackups::RememberStored(const std::string& text, std::optional<platform::Json> game) {
    Memory() = Remembered{text, std::move(game)};
}

std::vector<SaveBackup> SaveBackups::List() {
    MoveRowsToFiles();
    std::vector<SaveBackup> backups;
    const auto files = BackupFiles();
    for (auto file = files.rbegin(); file != files.rend(); ++file) {
        backups.push_back(Inspect(*file, kind));
    }
    const auto aside = SavesAside();
    backups.insert(backups.end(), aside.begin(), aside.end());
    return backups;
}

std::optional<SaveBackup> SaveBackups::NewestRestorable() {
    for (SaveBackup& backup : List()) {
        if (backup.kind == kind && backup.restorable) {
            return std::move(backup);
        }
    }
    return std::nullopt;
}

bool SaveBackups::Restore(const SaveBackup& backup) {
    std::error_code error;
    if (!fs::exists(backup.file, error)) {
        throw std::runtime_error("这份存档已不存在");
    }
    const std::string text = SaveFile::Read(backup.file);
    if (const auto problem = RestoreProblem(text, nullptr)) {
        throw SaveUnreadable("这份存档不能恢复：" + *problem);
    }
    SaveAbout about = backup.about;
    about.reason.clear();
    return Store(text, *GameOf(text), about);
}

SaveAbout SaveBackups::AboutCurrent() {
    const std::string& saveKey = JsonUse::saveKeyName;
    if (PlayerPrefs::HasKey(SaveAbout::KeyBeside(saveKey))) {
        return AboutStored();
    }
    SaveAbout about;
    try {
        const auto record =
            JsonUse::DecodeSaveText(PlayerPrefs::GetString(saveKey), Deployment::Get().saveKey);
        about.savedAt = record ? record->lastSaveTime : "";
    } catch (const std::exception&) {
    }
    return about;
}
