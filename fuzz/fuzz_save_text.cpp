// A stored save text: the version line, then one Base64 cipher line per piece of the record.
#include "FuzzInput.h"
#include "Json/JsonUse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The development key, which the corpus saves are written with.
    static const std::string key = "qmDevSaveKey2024";
    try {
        JsonUse::DecodeSaveText(FuzzText(data, size), key);
    } catch (const SaveUnreadable&) {
    }
    return 0;
}
