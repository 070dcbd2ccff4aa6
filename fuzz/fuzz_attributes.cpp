// Attribute lists "name>value/name>value...": the upgrade of a profession (whole numbers) or a
// companion (fractions), and the attributes of a stage's enemies.
#include "DataBase/TextSyntax.h"
#include "FuzzInput.h"
#include "Static/ContentError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = FuzzText(data, size);
    for (const bool allowFraction : {false, true}) {
        try {
            TextSyntax::ParseUpgrade(text, allowFraction);
        } catch (const ContentError&) {
        }
    }
    try {
        TextSyntax::ParseEnemyAttributes(text);
    } catch (const ContentError&) {
    }
    return 0;
}
