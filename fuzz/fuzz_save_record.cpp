// The JSON of a save record, as it comes out of the cipher.
#include "FuzzInput.h"
#include "Json/JsonUse.h"
#include "Json/SaveJson.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every record brought into shape warns; at millions of inputs that is the whole run.
    static const bool quiet = (platform::Log::SetQuiet(true), true);
    (void)quiet;
    const std::string text = FuzzText(data, size);
    try {
        CheckIsSaveRecord(JsonUse::ParseRecordText(text));
    } catch (const SaveUnreadable&) {
    }
    try {
        // Reading brings any record into shape, so the record read back from its own save
        // must save the same again.
        const std::string saved = JsonUse::ToJsonText(JsonUse::FromJsonText(text));
        const std::string savedAgain = JsonUse::ToJsonText(JsonUse::FromJsonText(saved));
        FuzzCheck(saved == savedAgain, "a record read back from its save saves the same");
    } catch (const SaveUnreadable&) {
    }
    return 0;
}
