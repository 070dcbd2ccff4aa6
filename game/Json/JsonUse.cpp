/*
 * Turns a J_Data record into save text and back, and moves that text between the preferences, the
 * export file and the copies put aside. Going out, the record becomes JSON, the JSON is cut into
 * pieces, and each piece becomes a cipher line below the version line; coming back,
 * DecryptSaveText, ParseRecordText and the conversion to J_Data undo this in turn. PlayerSave
 * gathers its record from the running managers, while Write and Read copy save text as it stands.
 * SaveUnreadable marks bad content, and PlayerRead and Read put a save aside before giving it up
 * or replacing it.
 */
#include "Json/JsonUse.h"

#include <filesystem>

#include "Adventure/AdventureManager.h"
#include "Bag/Appearance/AppearanceManager.h"
#include "Bag/BagManager.h"
#include "Companion/CompanionManager.h"
#include "Json/ExportFolder.h"
#include "Json/ExportRotation.h"
#include "Json/SaveAside.h"
#include "Json/SaveBackups.h"
#include "Json/SaveCipher.h"
#include "Json/SaveJson.h"
#include "Json/Utf8.h"
#include "Managers/GameManager.h"
#include "Managers/PowerManager.h"
#include "Managers/RemindManager.h"
#include "Shop/ShopManager.h"
#include "Skill/SkillManager.h"
#include "Static/Deployment.h"
#include "Static/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/TextFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Utf8Path.h"

namespace {

namespace fs = std::filesystem;

// Lines are split at "\n" alone, so a file with Windows line ends leaves a "\r" on each, which is
// neither part of the version nor Base64.
std::string WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return std::string(line);
}

// Fails with std::runtime_error rather than SaveUnreadable, so Read reports a disk problem as it
// is and does not call the file a bad save.
std::string ReadWholeFile(const fs::path& file) {
    std::string reason;
    auto text = platform::TextFile::Read(file, JsonUse::largestSaveText, &reason);
    if (!text) {
        throw std::runtime_error("无法读取文件 " + platform::Utf8FromPath(file) + "：" + reason);
    }
    return std::move(*text);
}

// The record is six levels deep; far deeper is no save of ours, and reading it could
// exhaust the stack.
constexpr std::size_t deepestRecord = 32;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Editors on some systems put a byte-order mark in front of a text file.
std::string WithoutByteOrderMark(std::string text) {
    // Left in place, the mark would count as part of the version line, and a save of this very
    // version would look like one of another.
    if (std::string_view(text).starts_with(byteOrderMark)) {
        text.erase(0, byteOrderMark.size());
    }
    return text;
}

// Logs isNewVersion as it stands, so the caller sets it first.
void LogVersion(const std::string& version) {
    platform::Log::Debug(std::string("存档是否为最新版本:") +
                         (JsonUse::isNewVersion ? "True" : "False"));
    platform::Log::Debug("当前存档版本为：" + version + "当前游戏版本为：" + Settings::version);
}

// Gives "" when the time is missing or not a string, so that an odd date does not stop an import.
std::string SavedAtIn(const platform::Json& record) {
    const auto found = record.find("lastSaveTime");
    return found != record.end() && found->is_string() ? found->get<std::string>() : "";
}

// Shown to the player in a scene with notifications; the tools have none.
void ReportError(const std::string& message) {
    if (const auto remind = RemindManager::instance) {
        remind->ErrorWarning(message);
    } else {
        platform::Log::Error(message);
    }
}

}  // namespace

std::optional<std::string> JsonUse::AesEncrypt(const std::string& str, const std::string& key) {
    if (str.empty()) {
        return std::nullopt;
    }
    return SaveCipher::Encrypt(str, key);
}

std::optional<std::string> JsonUse::AesDecrypt(const std::string& str, const std::string& key) {
    if (str.empty()) {
        return std::nullopt;
    }
    return SaveCipher::Decrypt(str, key);
}

std::string JsonUse::ToJsonText(const J_Data& record) {
    return platform::Json(record).dump();
}

platform::Json JsonUse::ParseRecordText(const std::string& json) {
    std::string reason;
    auto parsed = platform::ParseJsonWithin(json, deepestRecord, &reason);
    // Well-formed JSON such as [1] is refused too, since a record is an object. The bracketed
    // reason is added only when the parser gave one.
    if (!parsed || !parsed->is_object()) {
        throw SaveUnreadable("存档内容不是有效的JSON" +
                             (reason.empty() ? "" : "（" + reason + "）"));
    }
    return std::move(*parsed);
}

J_Data JsonUse::FromJsonText(const std::string& json) {
    return ParseRecordText(json).get<J_Data>();
}

std::string JsonUse::EncryptPieces(const std::string& json, const std::string& key) {
    const auto pieces = Utf8::CutIntoPieces(json, pieceUnits);
    std::string lines;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // AesEncrypt gives none only for an empty text, so the dereference relies on CutIntoPieces
        // giving no empty piece.
        lines += *AesEncrypt(std::string(pieces[i]), key);
        const bool last = i + 1 == pieces.size();
        // With pieces of 115 units, a JSON of 250 gives 115, 115 and 20, and the last line has no
        // break. One of 230 gives two full pieces, and both lines end with a break.
        if (!last || Utf8::Utf16Length(pieces[i]) == pieceUnits) {
            lines += '\n';
        }
    }
    return lines;
}

std::string JsonUse::DecryptPieces(std::string_view lines, const std::string& key,
                                   std::size_t firstLineNumber) {
    std::string plainText;
    std::size_t lineNumber = firstLineNumber;
    std::size_t lineStart = 0;
    // The bound is inclusive, so text ending in a line break gives one more, empty line. "A\nB\n"
    // is read as "A", "B" and "", and the empty one adds nothing.
    while (lineStart <= lines.size()) {
        auto lineEnd = lines.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) {
            lineEnd = lines.size();
        }
        const auto line = WithoutCarriageReturn(lines.substr(lineStart, lineEnd - lineStart));
        try {
            if (const auto piece = AesDecrypt(line, key)) {
                plainText += *piece;
            }
        } catch (const SaveUnreadable& error) {
            // Puts the line number in front of the cipher's message, so the player is told where
            // the text is damaged.
            throw SaveUnreadable("第" + std::to_string(lineNumber) + "行" + error.what());
        }
        lineStart = lineEnd + 1;
        // Empty lines are counted as well, so the number matches what a text editor shows.
        ++lineNumber;
    }
    return plainText;
}

std::string JsonUse::EncodeSaveText(const J_Data& record, const std::string& key) {
    return SaveTextOf(ToJsonText(record), key);
}

std::string JsonUse::SaveTextOf(const std::string& json, const std::string& key) {
    return Settings::version + "\n" + EncryptPieces(json, key);
}

// Must agree with DecryptSaveText on what the version line is: a text without a line break has
// none, and is cipher text as a whole.
std::string JsonUse::VersionOf(const std::string& text) {
    const auto lineEnd = text.find('\n');
    return lineEnd == std::string::npos ? std::string()
                                        : WithoutCarriageReturn(text.substr(0, lineEnd));
}

std::string JsonUse::DecryptSaveText(const std::string& text, const std::string& key) {
    const auto lineEnd = text.find('\n');
    const bool hasVersionLine = lineEnd != std::string::npos;
    const auto lines =
        hasVersionLine ? std::string_view(text).substr(lineEnd + 1) : std::string_view(text);
    return DecryptPieces(lines, key, hasVersionLine ? 2 : 1);
}

std::optional<J_Data> JsonUse::DecodeSaveText(const std::string& text, const std::string& key) {
    const std::string json = DecryptSaveText(text, key);
    if (json.empty()) {
        return std::nullopt;
    }
    return FromJsonText(json);
}

void JsonUse::PlayerSave() {
    const auto game = GameManager::instance;
    if (!game) {
        throw std::runtime_error("游戏管理器不存在，无法保存");
    }
    // The copy shares its lists with globalData, but below they are replaced as whole pointers or
    // vectors, never changed in place, so globalData keeps its own. Where a manager is not
    // running, its fields keep the values copied here.
    J_Data record = game->globalData;
    record.equipEnhance = GameManager::equipEnhance;
    record.adCount = GameManager::adCount;
    record.guideStep = GameManager::guideStep;
    GameManager::lastSaveTime = platform::Clock::Format(platform::Clock::Now());
    record.lastSaveTime = GameManager::lastSaveTime;
    if (const auto adventures = AdventureManager::instance) {
        record.lastGainTime = adventures->lastGainTime;
        record.guaJiAdventureID = adventures->guaJiAdventureID;
        record.adventureSave_List = adventures->AdventureSaves();
        record.dropsWithoutUpgrade = adventures->dropGuarantee.dropsWithoutUpgrade;
    }
    if (const auto power = PowerManager::instance) {
        record.coin = power->coin;
        record.gem = power->gem;
        record.energy = power->energy;
        record.professionExp = power->professionExp;
        record.skillExp = power->skillExp;
    }
    if (const auto appearances = AppearanceManager::instance) {
        // The hero's look is written to element 0, which has to exist first.
        if (record.colorCha.empty()) {
            record.colorCha.emplace_back();
        }
        record.colorCha[0] = appearances->colors;
        record.appearanceSave_List = appearances->AppearanceSaves();
    }
    if (const auto bag = BagManager::instance) {
        record.itemSave_List = bag->ItemSaves();
    }
    if (const auto skills = SkillManager::instance) {
        record.professionSave_List = skills->ProfessionSaves();
        record.skillSave_List = skills->SkillSaves();
    }
    if (const auto companions = CompanionManager::instance) {
        record.companionSave_List = companions->CompanionSaves();
    }
    if (const auto shop = ShopManager::instance) {
        record.shopSave_List = shop->ShopSaves();
    }
    // Level and power stay unset without a PowerManager, which tells "not known" apart from zero.
    SaveAbout about;
    if (const auto power = PowerManager::instance) {
        about.totalLevel = power->totalLevel;
        about.power = power->power;
    }
    StoreRecord(record, about);
}

// The record's JSON is built once: written as the save, and without its save time kept to tell
// the next save whether anything changed.
void JsonUse::StoreRecord(const J_Data& record, SaveAbout about) {
    platform::Json game = record;
    const std::string text = SaveTextOf(game.dump(), Deployment::Get().saveKey);
    // Erased only after the save text has been built, because the save itself must carry the time.
    // Every save has a new time, so left in, it would make two otherwise equal records differ.
    game.erase("lastSaveTime");
    // A date given by the caller wins over the record's own.
    if (about.savedAt.empty()) {
        about.savedAt = record.lastSaveTime;
    }
    SaveBackups::Store(text, std::move(game), about);
}

std::optional<std::string> JsonUse::BeyondBounds(const J_Data& record) {
    // Exactly mostSavedItems entries are still within bounds; one more is beyond.
    if (record.itemSave_List.size() > mostSavedItems) {
        return "背包里有" + std::to_string(record.itemSave_List.size()) + "件物品，超过存档能有的" +
               std::to_string(mostSavedItems) + "件";
    }
    return std::nullopt;
}

std::optional<J_Data> JsonUse::PlayerRead(std::string* notice) {
    const auto stored = platform::PlayerPrefs::GetRaw(saveKeyName);
    if (!stored) {
        return std::nullopt;
    }
    try {
        if (!stored->isString) {
            // Thrown inside the try so that a value of the wrong type is put aside by the same
            // handler as a damaged text.
            throw SaveUnreadable("存档不是文本");
        }
        // Saves imported before the mark was dropped on import still carry it.
        const std::string text = WithoutByteOrderMark(stored->bytes);
        // An empty text has no version to compare, so isNewVersion keeps its value.
        if (!text.empty()) {
            const std::string version = VersionOf(text);
            isNewVersion = version == Settings::version;
            LogVersion(version);
        }
        const std::string json = DecryptSaveText(text, Deployment::Get().saveKey);
        // Reached by an empty text and by a version line with nothing below it. The result is a
        // new record rather than none, since none means that no save is stored.
        if (json.empty()) {
            SaveBackups::RememberStored(stored->bytes, std::nullopt);
            return J_Data{};
        }
        platform::Json game = ParseRecordText(json);
        J_Data record = game.get<J_Data>();
        // The record is built before this, so it still has its save time. What remains has the
        // same form as the JSON StoreRecord keeps for comparison.
        game.erase("lastSaveTime");
        if (const auto beyond = BeyondBounds(record)) {
            CutDown(record, stored->bytes, *beyond, notice);
            // No JSON is handed over here: `game` still lists every item, while the record has
            // just been cut, so the two no longer match.
            SaveBackups::RememberStored(stored->bytes, std::nullopt);
        } else {
            SaveBackups::RememberStored(stored->bytes, std::move(game));
        }
        return record;
    } catch (const SaveUnreadable& error) {
        // Nothing read from it can be trusted, so it is dated when put aside.
        SaveAbout about;
        about.reason = error.what();
        // Keeps the raw bytes, byte-order mark included. If the copy cannot be made, that error
        // leaves instead of the message below, which names the copy's path.
        const auto copy = SaveAside::Keep(SaveAside::unreadable, stored->bytes, about);
        SaveBackups::RememberStored(stored->bytes, std::nullopt);
        throw SaveUnreadable("存档无法读取：" + std::string(error.what()) + "，已另存为" +
                             platform::Utf8FromPath(copy) + "。游戏将从新存档开始。");
    }
}

// The whole save is put aside first, so the next save, of what was read, loses nothing.
void JsonUse::CutDown(J_Data& record, const std::string& stored, const std::string& beyond,
                      std::string* notice) {
    SaveAbout about = SaveBackups::AboutCurrent();
    about.reason = beyond;
    const auto copy = SaveAside::Keep(SaveAside::cutDown, stored, about);
    // Keeps the front of the list: of 10,050 entries the last 50 go, and remain only in the copy
    // put aside above. Keep must therefore come first; if it throws, the record is still whole.
    record.itemSave_List.resize(mostSavedItems);
    if (notice != nullptr) {
        *notice = "存档" + beyond + "，只读入了前" + std::to_string(mostSavedItems) +
                  "件。完整的存档已另存为" + platform::Utf8FromPath(copy) + "。";
    }
}

// Decodes the save as PlayerRead does, but leaves isNewVersion and SaveBackups alone. The item
// bound is not checked, so a save that PlayerRead would cut down counts as readable.
JsonUse::StoredSave JsonUse::CheckStoredSave() {
    const auto stored = platform::PlayerPrefs::GetRaw(saveKeyName);
    if (!stored) {
        return StoredSave::missing;
    }
    try {
        if (!stored->isString) {
            return StoredSave::unreadable;
        }
        const auto record =
            DecodeSaveText(WithoutByteOrderMark(stored->bytes), Deployment::Get().saveKey);
        return record ? StoredSave::readable : StoredSave::missing;
    } catch (const SaveUnreadable&) {
        return StoredSave::unreadable;
    }
}

// Exports the save text as stored, still encrypted. Progress since the last PlayerSave is not in
// it.
bool JsonUse::Write() {
    if (!platform::PlayerPrefs::HasKey(saveKeyName)) {
        return false;
    }
    const std::string text = platform::PlayerPrefs::GetString(saveKeyName);
    try {
        // Publish takes its paths from Settings, so they are set first.
        ExportFolder::ApplyToSettings();
        ExportRotation::Publish(text);
        return true;
    } catch (const std::exception& error) {
        ReportError(error.what());
        return false;
    }
}

// Each check of the file comes before the first change to the preferences, so a refused file
// leaves the stored save alone. The running managers are not touched; PlayerRead is what turns the
// imported text into a record.
bool JsonUse::Read() {
    try {
        ExportFolder::ApplyToSettings();
        // The folder is made even when there is no file in it to import yet.
        fs::create_directories(platform::PathFromUtf8(Settings::jsonDir_Path));
        if (!fs::exists(platform::PathFromUtf8(Settings::jsonFile_Path))) {
            return false;
        }
        const std::string text =
            WithoutByteOrderMark(ReadWholeFile(platform::PathFromUtf8(Settings::jsonFile_Path)));
        const std::string json = DecryptSaveText(text, Deployment::Get().saveKey);
        if (json.empty()) {
            throw SaveUnreadable("文件里没有存档内容");
        }
        const platform::Json record = ParseRecordText(json);
        CheckIsSaveRecord(record);
        // This record serves only the bounds check and is then dropped; what gets stored is the
        // file's own text. An import beyond the bounds is refused, not cut down as PlayerRead does
        // with a stored save.
        if (const auto beyond = BeyondBounds(record.get<J_Data>())) {
            throw SaveUnreadable(*beyond);
        }
        SaveAbout imported;
        imported.savedAt = SavedAtIn(record);
        // Read raw, so a stored value that is not text is kept as well. If the copy fails, the
        // exception ends the import before the old save is overwritten.
        if (const auto replaced = platform::PlayerPrefs::GetRaw(saveKeyName)) {
            SaveAbout about = SaveBackups::AboutCurrent();
            about.reason = "被导入的存档替换";
            SaveAside::Keep(SaveAside::replacedByImport, replaced->bytes, about);
        }
        // The save and its description change in one write, so that the old save's date and level
        // are not left beside the new text.
        platform::PlayerPrefs::InOneWrite([&] {
            platform::PlayerPrefs::SetString(saveKeyName, text);
            platform::PlayerPrefs::SetString(SaveAbout::KeyBeside(saveKeyName), imported.ToText());
        });
        return true;
    } catch (const SaveUnreadable& error) {
        // Bad content gets a lead-in saying the file is not a save the game can read; other
        // failures, such as a folder that cannot be made, are shown in their own words.
        ReportError("导入的文件不是本游戏可以读取的存档：" + std::string(error.what()));
        return false;
    } catch (const std::exception& error) {
        ReportError(error.what());
        return false;
    }
}
