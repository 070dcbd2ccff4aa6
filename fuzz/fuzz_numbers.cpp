// The database's single values and id lists: numbers, attribute names, profession pages, star
// conditions, "a;b;c".
#include <cmath>

#include "DataBase/TextSyntax.h"
#include "FuzzInput.h"
#include "Static/ContentError.h"

namespace {

// Swallows ContentError alone, the normal answer to a malformed text. A failed FuzzCheck aborts
// instead of throwing, so it still stops the run from in here.
template <typename Parse>
void Try(Parse parse) {
    try {
        parse();
    } catch (const ContentError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = FuzzText(data, size);
    // Called outside Try, so a malformed text has to come back as an empty result; a ContentError
    // would end the run.
    const auto lenient = TextSyntax::TryInt32(text);
    Try([&] {
        // When ParseInt32 throws, the comparison is not reached, so agreement is tested only on
        // texts it accepts.
        FuzzCheck(lenient == TextSyntax::ParseInt32(text), "TryInt32 agrees with ParseInt32");
    });
    Try([&] {
        if (lenient) {
            FuzzCheck(*lenient == TextSyntax::ParseInt64(text), "an int32 reads the same as int64");
        }
    });
    Try([&] { FuzzCheck(std::isfinite(TextSyntax::ParseFloat(text)), "floats are finite"); });
    Try([&] { TextSyntax::ParseAttributeType(text); });
    Try([&] { TextSyntax::ParseIdList(text); });
    Try([&] { TextSyntax::ParseProfessionPage(text); });
    Try([&] { TextSyntax::ParseStarCondition(text); });
    // Empty pieces have to be kept for the check below to hold: "a;;b" must give "a", "" and "b".
    const auto pieces = TextSyntax::Split(text, ';');
    std::string joined = pieces.empty() ? "" : pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        joined += ";" + pieces[i];
    }
    FuzzCheck(joined == text, "the pieces between separators make up the text");
    return 0;
}
