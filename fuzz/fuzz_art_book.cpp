// A picture definition file: palettes, pictures of shapes with SVG path data, and the monster
// look that some of them carry.
#include "Art/MonsterLooks.h"
#include "FuzzInput.h"
#include "platform/art/ArtBook.h"
#include "platform/art/ArtError.h"
#include "platform/art/ArtLibrary.h"
#include "platform/resources/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = FuzzText(data, size);
    try {
        auto library = platform::ArtLibrary::Create();
        library->Add(platform::ArtBook::Parse("fuzz.json", text));
        library->Finish();
        // The monster entry is read as the game reads the shipped ones, from the same file.
        const auto book = platform::ParseJsonWithin(text, platform::Resources::deepestJsonAsset);
        if (!book) {
            return 0;
        }
        if (const auto monster = book->find("monster"); monster != book->end()) {
            MonsterLooks::Read(*monster, *library, "fuzz.json");
        }
    } catch (const platform::ArtError&) {
    }
    return 0;
}
