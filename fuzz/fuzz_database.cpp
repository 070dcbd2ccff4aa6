// The content database as a whole: every list and row, and every text in them read by the
// database check.
#include "DataBase/DataBaseCheck.h"
#include "DataBase/DataBaseID.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        CheckDataBase(DataBaseID::FromText(FuzzText(data, size), "fuzz"));
    } catch (const ContentError&) {
    }
    return 0;
}
