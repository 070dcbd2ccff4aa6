/*
 * Replaces the stored save while keeping the one it replaces, and lists and restores what was
 * kept. Store compares the games inside the two texts, pushes the current one as a numbered backup
 * if they differ, and then writes the new text with its note. Restore goes through Store, so it
 * leaves a backup in the same way. Backups rotate by number, while saves put aside are just listed
 * here. Both are found by key prefix, which ties this code to the names SaveAside builds.
 */
#include "Json/SaveBackups.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "Json/JsonUse.h"
#include "Json/SaveAside.h"
#include "Static/Deployment.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using platform::PlayerPrefs;

std::string BackupPrefix() {
    return SaveAside::KeyOf(SaveBackups::kind + "-");
}

bool IsAboutKey(const std::string& key) {
    return key.ends_with(SaveAbout::KeyBeside(""));
}

// The note of each save shares its key's prefix, so without this filter notes would be listed, and
// counted in the rotation, as saves.
std::vector<std::string> TextKeysStartingWith(const std::string& prefix) {
    auto keys = PlayerPrefs::KeysStartingWith(prefix);
    std::erase_if(keys, IsAboutKey);
    return keys;
}

// Zero padding makes text order equal number order: 9 and 10 become 0000000009 and 0000000010,
// where the bare "10" would sort before "9".
std::string BackupKey(long long number) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%010lld", number);
    return BackupPrefix() + digits;
}

// Relies on the keys coming in ascending order, so that the last one holds the highest number.
// Numbers go on rising rather than being reused: with backups 3 to 7 kept, the next is 8.
long long NextBackupNumber(const std::vector<std::string>& keys) {
    if (keys.empty()) {
        return 1;
    }
    try {
        return std::stoll(keys.back().substr(BackupPrefix().size())) + 1;
    } catch (const std::exception&) {
        // A key nobody numbered; start after the count instead of failing the save.
        return static_cast<long long>(keys.size()) + 1;
    }
}

void Remove(const std::string& key) {
    PlayerPrefs::DeleteKey(key);
    PlayerPrefs::DeleteKey(SaveAbout::KeyBeside(key));
}

void PushBackup(const std::string& text, const SaveAbout& about) {
    auto keys = TextKeysStartingWith(BackupPrefix());
    const std::string key = BackupKey(NextBackupNumber(keys));
    PlayerPrefs::SetString(key, text);
    PlayerPrefs::SetString(SaveAbout::KeyBeside(key), about.ToText());
    keys.push_back(key);
    // With five backups kept, the new one makes six: 0 + 5 < 6 removes the oldest and 1 + 5 < 6
    // ends the loop. Adding on the left avoids the unsigned wrap that size() - kept would give for
    // a short list.
    for (std::size_t oldest = 0; oldest + SaveBackups::kept < keys.size(); ++oldest) {
        Remove(keys[oldest]);
    }
}

SaveAbout AboutOf(const std::string& key) {
    return SaveAbout::FromText(PlayerPrefs::GetString(SaveAbout::KeyBeside(key)));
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

std::string SavedAtOf(const std::string& text) {
    try {
        const auto record = JsonUse::DecodeSaveText(text, Deployment::Get().saveKey);
        return record ? record->lastSaveTime : "";
    } catch (const std::exception&) {
        return "";
    }
}

// A save broken in place may still have what was known of it before; only its date holds.
SaveAbout AboutKept(const std::string& current) {
    SaveAbout about = SaveBackups::AboutCurrent();
    if (!GameOf(current)) {
        about.totalLevel.reset();
        about.power.reset();
        about.reason = "存档无法读取";
    }
    return about;
}

// A put-aside copy is named after its kind and the moment, "-N" telling copies of one second
// apart; the moment, then N, orders them.
std::string AsideOrder(const SaveBackup& backup) {
    // The kind contains dashes of its own, so it is cut off by length; the first dash left is the
    // one between date and time, and a second one starts the copy number.
    const std::string name =
        backup.key.substr(SaveAside::keyPrefix.size() + backup.kind.size() + 1);
    const auto copyAt = name.find('-', name.find('-') + 1);
    const std::string moment = name.substr(0, copyAt);
    const std::string copy = copyAt == std::string::npos ? "" : name.substr(copyAt + 1);
    // The number is padded to eight digits, so no number, 2 and 10 give 00000000, 00000002 and
    // 00000010 and sort in that order. The min keeps the subtraction from wrapping for a longer
    // one.
    return moment + std::string(8 - std::min<std::size_t>(copy.size(), 8), '0') + copy;
}

std::vector<SaveBackup> SavesAside() {
    std::vector<SaveBackup> aside;
    // A new SaveAside kind has to be added here to be listed.
    for (const std::string& kind : {SaveAside::unreadable, SaveAside::replacedByImport}) {
        for (const std::string& key : TextKeysStartingWith(SaveAside::KeyOf(kind + "-"))) {
            aside.push_back({key, kind, AboutOf(key)});
        }
    }
    // Sorted by moment across both kinds, since the keys themselves group by kind.
    std::sort(aside.begin(), aside.end(), [](const SaveBackup& one, const SaveBackup& other) {
        return AsideOrder(one) > AsideOrder(other);
    });
    return aside;
}

}  // namespace

bool SaveBackups::Store(const std::string& text, const SaveAbout& about) {
    const std::string& saveKey = JsonUse::saveKeyName;
    bool keptCurrent = false;
    PlayerPrefs::InOneWrite([&] {
        const std::string current = PlayerPrefs::GetString(saveKey);
        // A missing or empty save is not worth a backup. An unreadable one is kept unless the new
        // text is identical to it.
        keptCurrent = !current.empty() && !SameGame(current, text);
        if (keptCurrent) {
            PushBackup(current, AboutKept(current));
        }
        // Written even when the game is the same, so the save time and the note stay current.
        PlayerPrefs::SetString(saveKey, text);
        PlayerPrefs::SetString(SaveAbout::KeyBeside(saveKey), about.ToText());
    });
    return keptCurrent;
}

std::vector<SaveBackup> SaveBackups::List() {
    std::vector<SaveBackup> backups;
    const auto keys = TextKeysStartingWith(BackupPrefix());
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        backups.push_back({*key, kind, AboutOf(*key)});
    }
    const auto aside = SavesAside();
    backups.insert(backups.end(), aside.begin(), aside.end());
    return backups;
}

bool SaveBackups::Restore(const SaveBackup& backup) {
    bool keptCurrent = false;
    PlayerPrefs::InOneWrite([&] {
        if (!PlayerPrefs::HasKey(backup.key)) {
            throw std::runtime_error("这份存档已不存在");
        }
        // The text becomes an ordinary save again; a reason left in its note would follow it into
        // later backups.
        SaveAbout about = backup.about;
        about.reason.clear();
        // Store runs inside this write, so the check, the backup and the replacement hold
        // together. Restoring the oldest of five backups can rotate its own key out, its text
        // having become the stored save.
        keptCurrent = Store(PlayerPrefs::GetString(backup.key), about);
    });
    return keptCurrent;
}

SaveAbout SaveBackups::AboutCurrent() {
    const std::string& saveKey = JsonUse::saveKeyName;
    if (PlayerPrefs::HasKey(SaveAbout::KeyBeside(saveKey))) {
        return AboutOf(saveKey);
    }
    // A save without a note has to be decrypted for its date; level and power stay unknown, and a
    // text that cannot be read gives no date.
    SaveAbout about;
    about.savedAt = SavedAtOf(PlayerPrefs::GetString(saveKey));
    return about;
}

bool SaveBackups::SameGame(const std::string& one, const std::string& other) {
    // Spares the decryption and also makes two identical unreadable texts count as the same game.
    if (one == other) {
        return true;
    }
    const auto oneGame = GameOf(one);
    const auto otherGame = GameOf(other);
    // Two different texts are never the same game if either cannot be read. The version line plays
    // no part, as GameOf drops it.
    return oneGame && otherGame && *oneGame == *otherGame;
}
