// An item's decomposition yield: "id>count;id>count...".
#include "DataBase/ContentBounds.h"
#include "DataBase/TextSyntax.h"
#include "FuzzInput.h"
#include "Static/ContentError.h"

// A ContentError from either the parser or the bounds check is a normal refusal; other exceptions
// escape and stop the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ContentBounds::CheckPrice(TextSyntax::ParsePrice(FuzzText(data, size)));
    } catch (const ContentError&) {
    }
    return 0;
}
