/*
 * Reads monster looks from the JSON files in Art/Monsters and serves them by name. The first
 * look-up loads the whole folder into one table, which then stays unchanged for the life of the
 * process. Find and Names pass a loading error on to the caller, while LookOf logs it and answers
 * with a plain shape, so it is the one for code that must have something to draw. Height and
 * HalfWidth measure a look from its parts at their set positions, leaving motions out.
 */
#include "Art/MonsterLooks.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/art/ArtError.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/TextFile.h"
#include "platform/resources/Resources.h"
#include "platform/system/Utf8Path.h"

namespace {

using platform::ArtError;
using platform::Json;

using LookTable = std::map<std::string, std::shared_ptr<const platform::MonsterLook>, std::less<>>;

// A missing key quietly takes the fallback, but a key with the wrong type is an error, so a
// mistyped value is not mistaken for an absent one.
float NumberAt(const Json& object, const char* key, float fallback, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    if (!found->is_number()) {
        throw ArtError(where + ": \"" + key + "\" must be a number");
    }
    return found->get<float>();
}

// The pair is optional: without the key the result is a default Vector2. Anything other than
// exactly two numbers is refused.
platform::Vector2 PairAt(const Json& object, const char* key, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return {};
    }
    if (!found->is_array() || found->size() != 2 || !(*found)[0].is_number() ||
        !(*found)[1].is_number()) {
        throw ArtError(where + ": \"" + key + "\" must be a pair of numbers [x, y]");
    }
    return {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

std::string TextAt(const Json& object, const char* key, const std::string& where) {
    const auto found = object.find(key);
    // Missing, not a string and empty are all refused alike. The test against end must come first,
    // since the others read through the iterator.
    if (found == object.end() || !found->is_string() || found->get<std::string>().empty()) {
        throw ArtError(where + ": \"" + key + "\" must be a text");
    }
    return found->get<std::string>();
}

// Drawing order among the parts: a small whole number, never one past what an int holds.
int OrderAt(const Json& object, const std::string& where) {
    constexpr float kMostOrder = 1000;
    const float order = NumberAt(object, "order", 0, where);
    // The range is checked before the cast, because converting a float that an int cannot hold is
    // undefined. Written as a negated comparison it also refuses NaN. So -3 passes, while 2.5 and
    // 1001 are refused.
    if (!(std::abs(order) <= kMostOrder) || order != std::floor(order)) {
        throw ArtError(where + ": \"order\" must be a whole number within ±1000");
    }
    return static_cast<int>(order);
}

// The motion passed in supplies the fallbacks, so a definition needs to name only the values it
// changes. Given just "bob", the other values come back as they were.
platform::MonsterMotion ReadMotion(const Json& json, platform::MonsterMotion motion,
                                   const std::string& where) {
    if (!json.is_object()) {
        throw ArtError(where + " must be an object");
    }
    motion.seconds = NumberAt(json, "seconds", motion.seconds, where);
    // Zero, negative and NaN lengths all fail this one test.
    if (!(motion.seconds > 0)) {
        throw ArtError(where + ": \"seconds\" must be positive");
    }
    motion.bob = NumberAt(json, "bob", motion.bob, where);
    motion.squash = NumberAt(json, "squash", motion.squash, where);
    motion.lunge = NumberAt(json, "lunge", motion.lunge, where);
    motion.sway = NumberAt(json, "sway", motion.sway, where);
    motion.fall = NumberAt(json, "fall", motion.fall, where);
    motion.drop = NumberAt(json, "drop", motion.drop, where);
    motion.fade = NumberAt(json, "fade", motion.fade, where);
    return motion;
}

// Builds the table from each .json file directly inside the folder; subfolders are not entered.
// One bad file throws and abandons the whole table, not just its own monster.
LookTable LoadShippedLooks() {
    LookTable looks;
    const auto folder = platform::Resources::AssetFolder() / "Art" / "Monsters";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return looks;
    }
    const auto library = platform::ArtLibrary::Shared();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const std::string where = platform::Utf8FromPath(entry.path());
        std::string reason;
        const auto text =
            platform::TextFile::Read(entry.path(), platform::Resources::largestTextAsset, &reason);
        if (!text) {
            throw ArtError(where + ": cannot be read: " + reason);
        }
        const auto book =
            platform::ParseJsonWithin(*text, platform::Resources::deepestJsonAsset, &reason);
        if (!book) {
            throw ArtError(where + ": not valid JSON: " + reason);
        }
        // A file without a "monster" entry is skipped, so other art definitions may share the
        // folder.
        if (const auto monster = book->find("monster"); monster != book->end()) {
            auto look = std::make_shared<const platform::MonsterLook>(
                MonsterLooks::Read(*monster, *library, where));
            // The key is the name inside the definition, not the file name. If two files give the
            // same name, emplace keeps the first one met, and the order in which a directory is
            // listed is not specified.
            looks.emplace(look->name, std::move(look));
        }
    }
    return looks;
}

// Read once: a broken definition is remembered, not read again at every look-up.
const LookTable& ShippedLooks() {
    struct Loaded {
        LookTable looks;
        std::optional<ArtError> error;
    };
    // The error is caught inside the initializer and stored, because an exception leaving it would
    // make the static count as not initialized and the next call would load everything again. The
    // language also makes other threads wait until this first load is done.
    static const Loaded loaded = [] {
        Loaded result;
        try {
            result.looks = LoadShippedLooks();
        } catch (const ArtError& error) {
            result.error = error;
        }
        return result;
    }();
    if (loaded.error) {
        // Each call throws the stored error afresh, so callers of Find and Names must expect an
        // ArtError at any time, not just at the first look-up.
        throw *loaded.error;
    }
    return loaded.looks;
}

constexpr platform::Vector2 kBlobPixels{120, 100};

// A monster that art has not drawn yet still fights, as a plain blob.
std::shared_ptr<const platform::MonsterLook> StandInLook(const std::string& path) {
    platform::Log::Warning("No monster look for \"" + path + "\"; a plain shape stands in");
    auto blob = std::make_shared<platform::Sprite>(
        "Monster/" + path, kBlobPixels,
        [] {
            const int w = static_cast<int>(kBlobPixels.x);
            const int h = static_cast<int>(kBlobPixels.y);
            // The buffer needs one value per pixel: 120 by 100 makes 12000.
            return platform::PixelImage{
                w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), 0x6A8F4AFFu)};
        },
        platform::Vector2{0.5f, 0});
    // The pivot given to the sprite above is the middle of its bottom edge, so the blob stands on
    // its origin and Height counts its full height.
    platform::MonsterLook look;
    look.name = path;
    look.parts = {{"Body", blob, {}, 1, {}, 4}};
    look.motions = platform::MonsterLook::DefaultMotions();
    return std::make_shared<const platform::MonsterLook>(std::move(look));
}

}  // namespace

// Turns one "monster" object into a look, or throws an ArtError at the first problem. The message
// grows from file to monster to part or motion, so that it points to the exact place. Name, parts
// and each part's picture are required; the remaining entries have defaults.
platform::MonsterLook MonsterLooks::Read(const Json& definition,
                                         const platform::ArtLibrary& library,
                                         const std::string& where) {
    if (!definition.is_object()) {
        throw ArtError(where + ": \"monster\" must be an object");
    }
    platform::MonsterLook look;
    look.name = TextAt(definition, "name", where);
    const std::string here = where + ": monster \"" + look.name + "\"";
    const auto parts = definition.find("parts");
    if (parts == definition.end() || !parts->is_array() || parts->empty()) {
        throw ArtError(here + ": \"parts\" must list its body parts");
    }
    for (const Json& json : *parts) {
        if (!json.is_object()) {
            throw ArtError(here + ": a part must be an object");
        }
        platform::MonsterPart part;
        part.name = TextAt(json, "name", here);
        const std::string at = here + " part \"" + part.name + "\"";
        const std::string picture = TextAt(json, "picture", at);
        part.sprite = library.MakeSprite(picture);
        // Refusing a missing picture here means each part of a look that was read has a sprite.
        if (!part.sprite) {
            throw ArtError(at + ": there is no picture \"" + picture + "\"");
        }
        part.pivot = PairAt(json, "joint", at);
        part.offset = PairAt(json, "offset", at);
        part.sortingOrder = OrderAt(json, at);
        part.sway = NumberAt(json, "sway", 0, at);
        look.parts.push_back(std::move(part));
    }
    // The usual motions go in first and the definition then adjusts them, so a look has the full
    // set even when it lists none. The name must match one already there, which turns a misspelled
    // animation into an error instead of an entry that is never played.
    look.motions = platform::MonsterLook::DefaultMotions();
    if (const auto motions = definition.find("motions"); motions != definition.end()) {
        if (!motions->is_object()) {
            throw ArtError(here + ": \"motions\" must be an object of animations");
        }
        for (const auto& [name, json] : motions->items()) {
            const auto usual = look.motions.find(name);
            if (usual == look.motions.end()) {
                throw ArtError(here + ": there is no animation \"" + name +
                               "\" (Idle, Walk, Attack, Dead)");
            }
            usual->second = ReadMotion(json, usual->second, here + " motion \"" + name + "\"");
        }
    }
    return look;
}

// Null means the looks loaded but none has this name; a failed load throws instead.
std::shared_ptr<const platform::MonsterLook> MonsterLooks::Find(std::string_view path) {
    const LookTable& looks = ShippedLooks();
    const auto found = looks.find(path);
    return found == looks.end() ? nullptr : found->second;
}

std::shared_ptr<const platform::MonsterLook> MonsterLooks::LookOf(const std::string& path) {
    // A look that had to be stood in for is reported once, not at every enemy made.
    static LookTable standIns;
    if (const auto found = standIns.find(path); found != standIns.end()) {
        return found->second;
    }
    try {
        if (auto look = Find(path)) {
            return look;
        }
    } catch (const ArtError& error) {
        platform::Log::Error(error.what());
    }
    // Reached both when the look is absent and when loading failed, so the result is never null.
    return standIns.emplace(path, StandInLook(path)).first->second;
}

// The names come out sorted, as the table is an ordered map.
std::vector<std::string> MonsterLooks::Names() {
    std::vector<std::string> names;
    for (const auto& [name, look] : ShippedLooks()) {
        names.push_back(name);
    }
    return names;
}

float MonsterLooks::Height(const platform::MonsterLook& look) {
    float height = 0;
    for (const platform::MonsterPart& part : look.parts) {
        if (part.sprite) {
            // The share of the sprite above its pivot. With a pivot y of 0.25 and a height of 2 it
            // is 1.5, so a joint at y 1 with no offset puts the top at 2.5.
            const float above = (1 - part.sprite->pivot().y) * part.sprite->worldSize().y;
            height = std::max(height, part.pivot.y + part.offset.y + above);
        }
    }
    return height;
}

float MonsterLooks::HalfWidth(const platform::MonsterLook& look) {
    float half = 0;
    for (const platform::MonsterPart& part : look.parts) {
        if (part.sprite) {
            const float x = part.pivot.x + part.offset.x;
            const float width = part.sprite->worldSize().x;
            const float left = x - part.sprite->pivot().x * width;
            // The farther side counts, measured from the centre line, so a lopsided monster still
            // fits. With x at 0.5, a centred pivot and a width of 2, the edges are -0.5 and 1.5,
            // and half becomes 1.5.
            half = std::max({half, std::abs(left), std::abs(left + width)});
        }
    }
    return half;
}
