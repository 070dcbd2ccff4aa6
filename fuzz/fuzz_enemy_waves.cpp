// A stage's enemies: waves joined by ";", groups "id*kind>count" joined by "/".
#include "DataBase/ContentBounds.h"
#include "DataBase/TextSyntax.h"
#include "FuzzInput.h"
#include "Static/ContentError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ContentBounds::CheckEnemyWaves(TextSyntax::ParseEnemyWaves(FuzzText(data, size)));
    } catch (const ContentError&) {
    }
    return 0;
}
