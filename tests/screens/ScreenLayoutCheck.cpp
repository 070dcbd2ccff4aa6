// Reads the layout files a walk wrote and names every fault a player's eye would catch:
// quillmere_layout_check FILE.json... Exits 1 when there is any.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/TextFile.h"
#include "support/LayoutCheck.h"

namespace {

// Overlaps that are meant, each with its reason. Keep it short: a fault mended is better than
// a line here.
const std::vector<testsupport::LayoutCheck::AllowedOverlap> kAllowedOverlaps = {
    {"*/Stars/Socket*", "*/Stars/Star*", "a star earned is drawn over its empty socket"},
    {"*/Stars/Socket*/Empty", "*/Stars/Socket*/Star*", "a star earned is drawn over its empty one"},
    {"ObjectPool/DamageShowPool/*", "UI_Canvas/BattlePanel/*",
     "a damage number rises from its unit over whatever is above it, the battle's banner and bars "
     "too, and is gone in 0.3 s"},
    {"UI_Canvas/RemindPanel/TipPanel/*", "UI_Canvas/UpBarPanel/*",
     "a tip shows for two seconds in the band along the top that no window reaches, over the top "
     "bar"},
    {"UI_Canvas/RemindPanel/GetItemPanel/*", "UI_Canvas/UpBarPanel/*",
     "a gain shows for two seconds in the band along the top, over the top bar"},
    {"UI_Canvas/RemindPanel/HintView/*", "*",
     "the hint of what the pointer rests on lies just under it, over its neighbours, until the "
     "pointer moves"},
    {"*/CompanionPanel/ScreenDim/Shade/Hint", "*/CompanionPanel/Party/*",
     "while a place waits for a card, the hint is written across the party it dims"},
};

// The deepest nesting a layout file has: the list of widgets and a rectangle in each.
constexpr std::size_t kLayoutDepth = 4;
// Thousands of widgets of a few hundred bytes each.
constexpr std::uintmax_t kLargestLayout = 16 * 1024 * 1024;

int Check(const std::filesystem::path& file, const testsupport::LayoutCheck& check) {
    std::string reason;
    const auto text = platform::TextFile::Read(file, kLargestLayout, &reason);
    const auto json = text ? platform::ParseJsonWithin(*text, kLayoutDepth, &reason) : std::nullopt;
    if (!json) {
        std::cout << file.string() << ": cannot be read: " << reason << "\n";
        return 1;
    }
    const auto layout = platform::LayoutSnapshot::FromJson(*json);
    const std::string state = file.stem().string() + " at " + std::to_string(layout.windowWidth) +
                              "x" + std::to_string(layout.windowHeight);
    const auto faults = check.Faults(layout);
    for (const std::string& fault : faults) {
        std::cout << state << ": " << fault << "\n";
    }
    return faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: quillmere_layout_check FILE.json...\n";
        return 2;
    }
    const testsupport::LayoutCheck check(kAllowedOverlaps);
    int failed = 0;
    for (int index = 1; index < argc; ++index) {
        try {
            failed |= Check(argv[index], check);
        } catch (const std::exception& error) {
            std::cout << argv[index] << ": " << error.what() << "\n";
            failed = 1;
        }
    }
    return failed;
}
