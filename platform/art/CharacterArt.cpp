/*
 * Sorts the pictures of an art library into sprite and icon entries by taking their names apart.
 * BuildCollections walks the names once: those outside the character prefix are skipped, and icons
 * and single sprites are added as they are met. Numbered pieces wait in a map keyed by kind and
 * name and are added after the walk. An unknown kind, a missing sprite name or a bad index throws
 * ArtError, and entries added before that stay in the collections.
 */
#include "platform/art/CharacterArt.h"

#include <charconv>
#include <map>
#include <vector>

#include "platform/art/ArtError.h"

namespace platform {

namespace {

// The fields are views into the picture name they were cut from, so they must not outlive that
// string.
struct PictureName {
    std::string_view kind;
    std::string_view name;
    std::string_view part;  // the list index of armour and bow pieces, else empty
};

// Cuts at the first two slashes only: "Armor/Knight/3" gives "Armor", "Knight" and "3", and any
// further slash stays inside `part`. Missing pieces are left empty.
PictureName Split(std::string_view rest) {
    PictureName parts;
    const auto first = rest.find('/');
    parts.kind = rest.substr(0, first);
    if (first == std::string_view::npos) {
        return parts;
    }
    rest.remove_prefix(first + 1);
    const auto second = rest.find('/');
    parts.name = rest.substr(0, second);
    if (second != std::string_view::npos) {
        parts.part = rest.substr(second + 1);
    }
    return parts;
}

// The whole text must be digits, so "", "-1" and "3a" are refused. The bound of 32 also limits how
// far a name can make the caller's list grow.
std::size_t ListIndex(std::string_view text, const std::string& picture) {
    std::size_t index = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (error != std::errc() || end != text.data() + text.size() || index >= 32) {
        throw ArtError("picture \"" + picture + "\": \"" + std::string(text) +
                       "\" is not a list index");
    }
    return index;
}

}  // namespace

std::string CharacterArt::IconId(std::string_view marker, std::string_view name) {
    return "Character." + std::string(marker) + "." + std::string(name);
}

void CharacterArt::BuildCollections(const ArtLibrary& library, SpriteCollection& sprites,
                                    IconCollection& icons) {
    // Listed sprites are gathered first so that each entry gets its whole list at once.
    std::map<std::pair<SpriteKind, std::string>, std::vector<std::shared_ptr<const Sprite>>> lists;
    for (const std::string& picture : library.Names()) {
        if (!picture.starts_with(kPrefix)) {
            continue;
        }
        if (picture.starts_with(kIconPrefix)) {
            const PictureName icon = Split(std::string_view(picture).substr(kIconPrefix.size()));
            // "None" has no second slash and so no name; its entry is named after the empty choice
            // and gets the id "Character.None.".
            if (icon.kind == IconCollection::kNoneName && icon.name.empty()) {
                icons.Add({std::string(IconCollection::kNoneName), IconId("None", ""), picture,
                           library.MakeSprite(picture)});
            } else {
                icons.Add({std::string(icon.name), IconId(icon.kind, icon.name), picture,
                           library.MakeSprite(picture)});
            }
            continue;
        }
        const PictureName part = Split(std::string_view(picture).substr(kPrefix.size()));
        const auto kind = SpriteCollection::KindFromName(part.kind);
        if (!kind || part.name.empty()) {
            throw ArtError("picture \"" + picture + "\": \"" + std::string(part.kind) +
                           "\" is no kind of character sprite");
        }
        if (part.part.empty()) {
            sprites.Add(*kind, {std::string(part.name), library.MakeSprite(picture), {}});
            continue;
        }
        auto& list = lists[{*kind, std::string(part.name)}];
        const std::size_t index = ListIndex(part.part, picture);
        // In name order "10" comes before "2", so indices do not arrive ascending. The list grows
        // to the highest one seen, and an index with no picture stays null.
        if (list.size() <= index) {
            list.resize(index + 1);
        }
        list[index] = library.MakeSprite(picture);
    }
    // A listed entry carries no single sprite, only its list.
    for (auto& [key, list] : lists) {
        sprites.Add(key.first, {key.second, nullptr, std::move(list)});
    }
}

void CharacterArt::BuildCollections(SpriteCollection& sprites, IconCollection& icons) {
    BuildCollections(*ArtLibrary::Shared(), sprites, icons);
}

}  // namespace platform
