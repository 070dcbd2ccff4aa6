// The price levels of a profession or companion: "level:cost/cost;level:costs...", and the cost
// of each level read off between them.
#include "DataBase/ContentBounds.h"
#include "DataBase/TextSyntax.h"
#include "DataBase/UpgradePrice.h"
#include "FuzzInput.h"
#include "Static/ContentError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = FuzzText(data, size);
    try {
        ContentBounds::CheckUpgradePrice(TextSyntax::ParseUpgradePrice(text));
    } catch (const ContentError&) {
    }
    try {
        const auto levels = UpgradePrice::ParseLevels(text, nullptr);
        for (const UpgradePrice& price : levels) {
            // Each level, the one just past it and the one just before it.
            for (const std::int64_t level :
                 {std::int64_t{price.level} - 1, std::int64_t{price.level},
                  std::int64_t{price.level} + 1}) {
                if (level >= INT32_MIN && level <= INT32_MAX) {
                    try {
                        UpgradePrice::NextLevelCost(levels, static_cast<std::int32_t>(level));
                    } catch (const ContentError&) {
                    }
                }
            }
        }
    } catch (const ContentError&) {
    }
    return 0;
}
