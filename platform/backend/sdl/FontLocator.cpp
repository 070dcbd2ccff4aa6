/*
 * Chooses the font file and face for Chinese texts, with one of two implementations compiled in.
 * In both, QUILLMERE_FONT wins over any search. On Windows the shipped file is then looked up and
 * checked for existence; elsewhere fontconfig is asked pattern by pattern, and an answer counts
 * only if the font declares the wanted language. When the search finds nothing, it ends in a
 * FontError whose text is meant for the player.
 */
#include "platform/backend/sdl/FontLocator.h"

#ifdef _WIN32
#include "platform/resources/ShippedFolder.h"
#else
#include <fontconfig/fontconfig.h>

#include <memory>
#include <optional>
#endif

#include "platform/system/Environment.h"
#include "platform/system/Utf8Path.h"

namespace platform {

#ifdef _WIN32

// Windows has no fontconfig, and its own fonts need not cover Chinese: the game ships its font
// in the fonts folder beside the program.
FontFile FontLocator::FindChineseFont() {
    // The chosen path is returned without a check; a wrong one shows up when FontSet opens the
    // file. Face 0 is assumed.
    if (const auto chosen = Environment::Get("QUILLMERE_FONT")) {
        return FontFile{PathFromUtf8(*chosen), 0};
    }
    constexpr const char* kShippedFont = "wqy-microhei.ttc";
    std::filesystem::path file;
    try {
        file = FindShippedFolder("fonts") / kShippedFont;
    } catch (const std::runtime_error& error) {
        // Rethrown as FontError so that callers have a single type to catch.
        throw FontError(error.what());
    }
    // With the error_code overload, a path that cannot be examined counts as missing instead of
    // throwing a filesystem error.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        throw FontError("The font " + Utf8FromPath(file) +
                        " is missing; unzip the game again, with its fonts folder.");
    }
    return FontFile{file, 0};
}

#else

namespace {

constexpr const char* kChinese = "zh-cn";

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The result points into `text` and is valid only while that string lives unchanged.
const FcChar8* FcText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// The best installed match for `name`, if it really covers the language: fontconfig always
// answers with something, often a Latin-only fallback.
std::optional<FontFile> Match(FcConfig* config, const std::string& name,
                              const std::string& language) {
    Pattern pattern(FcNameParse(FcText(name)));
    if (!pattern) {
        return std::nullopt;
    }
    // fontconfig expects both substitutions before a match: the first applies the user's
    // configuration rules, the second fills in values the pattern still lacks.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(config, pattern.get(), &result));
    if (!match || result != FcResultMatch) {
        return std::nullopt;
    }
    FcLangSet* languages = nullptr;
    // Only an exact language match passes: for zh-cn, a font listing just zh-tw yields
    // FcLangDifferentTerritory and is refused.
    if (FcPatternGetLangSet(match.get(), FC_LANG, 0, &languages) != FcResultMatch ||
        FcLangSetHasLang(languages, FcText(language)) != FcLangEqual) {
        return std::nullopt;
    }
    // The string belongs to `match`, so it is copied into the FontFile before that pattern is
    // destroyed on return.
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    int index = 0;
    // The result is not checked because `index` stays 0, the first face, when the pattern has
    // none.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return FontFile{reinterpret_cast<const char*>(file), index};
}

}  // namespace

FontFile FontLocator::FindFont(const std::vector<std::string>& patterns,
                               const std::string& language) {
    Config config(FcInitLoadConfigAndFonts());
    if (!config) {
        throw FontError("fontconfig could not load its configuration, so no font can be found");
    }
    for (const std::string& name : patterns) {
        // The family of the match is not compared, so a pattern whose own font is not installed
        // may still succeed with another font that covers the language.
        if (auto found = Match(config.get(), name, language)) {
            return *found;
        }
    }
    throw FontError("No installed font can show Chinese (" + language +
                    "). Install one, e.g. on Debian: sudo apt-get install fonts-wqy-microhei");
}

FontFile FontLocator::FindChineseFont() {
    if (const auto chosen = Environment::Get("QUILLMERE_FONT")) {
        return FontFile{PathFromUtf8(*chosen), 0};
    }
    return FindFont(
        {std::string("WenQuanYi Micro Hei:lang=") + kChinese,
         std::string("Noto Sans CJK SC:lang=") + kChinese, std::string("sans:lang=") + kChinese},
        kChinese);
}

#endif

}  // namespace platform
