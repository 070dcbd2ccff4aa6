// A stored save text: the version line, then one Base64 cipher line per piece of the record.
#include "FuzzInput.h"
#include "Json/JsonUse.h"
#include "Json/Utf8.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every record brought into shape warns; at millions of inputs that is the whole run.
    static const bool quiet = (platform::Log::SetQuiet(true), true);
    (void)quiet;
    // The development key, which the corpus saves are written with.
    static const std::string key = "qmDevSaveKey2024";
    const std::string text = FuzzText(data, size);
    try {
        if (const auto record = JsonUse::DecodeSaveText(text, key)) {
            const std::string saved = JsonUse::EncodeSaveText(*record, key);
            FuzzCheck(JsonUse::ToJsonText(*JsonUse::DecodeSaveText(saved, key)) ==
                          JsonUse::ToJsonText(*record),
                      "a save read and written reads back the same");
        }
    } catch (const SaveUnreadable&) {
    }
    // Mutated cipher lines rarely decrypt, so the cutting and enciphering are also tried on the
    // input as the plain text.
    if (Utf8::IsValid(text)) {
        FuzzCheck(JsonUse::DecryptPieces(JsonUse::EncryptPieces(text, key), key) == text,
                  "enciphered pieces decipher to the text");
    }
    return 0;
}
