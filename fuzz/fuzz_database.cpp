// The content database as a whole: every list and row, and every text in them read by the
// database check.
#include "DataBase/DataBaseCheck.h"
#include "DataBase/DataBaseID.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The JSON as DataBaseID::LoadFile reads it from the file.
    const auto json = platform::Json::parse(FuzzText(data, size), nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    try {
        CheckDataBase(DataBaseID::FromJson(json));
    } catch (const ContentError&) {
    }
    return 0;
}
