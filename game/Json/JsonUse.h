#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Json/J_Data.h"
#include "Json/SaveAbout.h"
#include "Json/SaveUnreadable.h"
#include "platform/core/Json.h"

// The save codec and the export and import of the stored save. Main thread only.
class JsonUse {
public:
    JsonUse() = delete;

    static inline const std::string saveKeyName = "PlayerSave";
    static constexpr std::size_t pieceUnits = 115;
    // A save of the most the game can hold stays far below it; a file beyond is no save.
    static constexpr std::uintmax_t largestSaveText = 16u << 20;
    // The most inventory entries a save holds. Play reaches about 1,200 (a bag of 200 and one
    // payment past it of at most 1,000 pieces, BagManager::mostPiecesAtOnce); more can only
    // come from elsewhere, and would make every start crawl.
    static constexpr std::size_t mostSavedItems = 10000;

    // Whether the stored save was written by this version. Starts true and only PlayerRead
    // changes it, so it stays true when there is no save.
    static inline bool isNewVersion = true;
    // None for an empty text. Otherwise the Base64 of the AES encryption of its UTF-8 bytes.
    static std::optional<std::string> AesEncrypt(const std::string& str, const std::string& key);
    // None for an empty text. Throws SaveUnreadable when `str` is not Base64, does not decrypt
    // under `key` or does not decrypt to UTF-8.
    static std::optional<std::string> AesDecrypt(const std::string& str, const std::string& key);

    // The JSON text of a record, as the save stores it.
    static std::string ToJsonText(const J_Data& record);
    // Throws SaveUnreadable when `json` is not a JSON object or nests far deeper than a record.
    static platform::Json ParseRecordText(const std::string& json);
    // The record of a JSON text, brought into shape; throws as ParseRecordText.
    static J_Data FromJsonText(const std::string& json);

    // The JSON cut into pieces of pieceUnits UTF-16 units, one Base64 cipher line each; every
    // line but a short last one ends with a line break.
    static std::string EncryptPieces(const std::string& json, const std::string& key);
    // The concatenated plain text of the cipher lines; empty lines give nothing. Throws
    // SaveUnreadable naming the line (counting from `firstLineNumber`).
    static std::string DecryptPieces(std::string_view lines, const std::string& key,
                                     std::size_t firstLineNumber = 1);

    // The version line followed by the encrypted pieces of the record's JSON.
    static std::string EncodeSaveText(const J_Data& record, const std::string& key);
    static std::string SaveTextOf(const std::string& json, const std::string& key);
    // The JSON of a stored save text; "" when it holds no cipher lines. Throws as DecryptPieces.
    static std::string DecryptSaveText(const std::string& text, const std::string& key);
    // The record of a stored save text; none when it holds no cipher lines. Throws
    // SaveUnreadable, naming the line, when any part of it cannot be read.
    static std::optional<J_Data> DecodeSaveText(const std::string& text, const std::string& key);
    // Everything before the first line break; "" when there is none.
    static std::string VersionOf(const std::string& text);

    // Builds the record from the running managers and stores it. What no running manager owns
    // is carried over from the record read at start. Any failure propagates and leaves the
    // stored save as it was.
    static void PlayerSave();
    // Serialises, encrypts and stores the record as the save, the save it replaces becoming a
    // backup (SaveBackups); `about` is dated with the record's save time when it has no date.
    // Throws std::runtime_error when a copy of the replaced save cannot be made.
    // Any failure propagates and leaves the stored save as it was.
    static void StoreRecord(const J_Data& record, SaveAbout about = {});
    // What a record holds beyond what the game can produce, for the player; none when nothing.
    static std::optional<std::string> BeyondBounds(const J_Data& record);
    // The stored save: none when there is none, a new record when it is empty. An unreadable
    // save (a value that is not text included) is first put aside (SaveAside) under a name of
    // its own; then SaveUnreadable is thrown with a message for the player, who starts from a
    // new record. A save beyond the bounds is put aside whole and read as far as they go; then
    // `notice`, when given, tells the player. Throws std::runtime_error when the copy cannot be
    // made.
    static std::optional<J_Data> PlayerRead(std::string* notice = nullptr);

    enum class StoredSave { missing, readable, unreadable };
    // What PlayerRead would find, without putting anything aside; an empty save is missing.
    static StoredSave CheckStoredSave();

    // Copies the stored save to the export file, keeping the previous export. False when
    // there is no save or the files could not be written (shown in an error panel).
    static bool Write();
    // Replaces the stored save with the export file once it has been read in full and found to
    // be a save record within the bounds; the save it replaces is put aside (SaveAside) first.
    // False when there is no file, or it is not a save this game can read (shown in an error
    // panel); the stored save is then untouched.
    static bool Read();

private:
    static void CutDown(J_Data& record, const std::string& stored, const std::string& beyond,
                        std::string* notice);
};
