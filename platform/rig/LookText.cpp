/*
 * Turns a rig's look into JSON and back. Reading runs in two phases: ReadLook checks the whole
 * text and resolves its sprite names through a Reader into a Look, then Apply copies that onto the
 * rig. Malformed text therefore throws while the rig is still untouched, while an unknown sprite
 * name leaves a gap and adds a line to the problem list that Read and the Reader share. Both
 * directions work from the same slot and weapon tables, so what Write names, Read looks for under
 * the same key.
 */
#include "platform/rig/LookText.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/SpriteCollection.h"

namespace platform {

namespace {

// One named sprite slot of the rig. The member pointer lets the same row serve Write, which reads
// the field, and Apply, which sets it.
struct Slot {
    const char* key;
    SpritePtr CharacterRig::*member;
    SpriteKind kind;
    // Searched only after `kind` has no match.
    std::optional<SpriteKind> alsoIn = std::nullopt;
};

// The keys are part of the text format: after a rename, older texts would lose that slot without
// an error, since an absent key reads as an empty slot. The main weapon may be one- or two-handed,
// hence its second kind.
const std::array<Slot, 12> kSlots = {{
    {"Head", &CharacterRig::head, SpriteKind::Head},
    {"Helmet", &CharacterRig::helmet, SpriteKind::Helmet},
    {"Shield", &CharacterRig::shield, SpriteKind::Shield},
    {"MeleeWeapon", &CharacterRig::primaryMeleeWeapon, SpriteKind::MeleeWeapon1H,
     SpriteKind::MeleeWeapon2H},
    {"SecondaryMeleeWeapon", &CharacterRig::secondaryMeleeWeapon, SpriteKind::MeleeWeapon1H},
    {"Cape", &CharacterRig::cape, SpriteKind::Cape},
    {"Hair", &CharacterRig::hair, SpriteKind::Hair},
    {"Beard", &CharacterRig::beard, SpriteKind::Beard},
    {"Ears", &CharacterRig::ears, SpriteKind::Ears},
    {"Earrings", &CharacterRig::earrings, SpriteKind::Earrings},
    {"Mask", &CharacterRig::mask, SpriteKind::Mask},
    {"Glasses", &CharacterRig::glasses, SpriteKind::Glasses},
}};

// A name's position is its WeaponType value: Write indexes by the enum and ReadWeapon casts the
// position back, so this order must follow the enum's.
constexpr std::array<std::string_view, 5> kWeaponNames = {"Melee1H", "Melee2H", "MeleePaired",
                                                          "Bow", "Firearm1H"};

// Everything a look sets, gathered before the rig is touched.
struct Look {
    // Parallel to kSlots: entry i belongs to the member in row i.
    std::array<SpritePtr, kSlots.size()> slots;
    std::array<SpritePtr, CharacterRig::kArmorCount> armor;
    std::vector<SpritePtr> bow;
    // Left empty, it makes Apply keep the expressions the rig already has.
    std::vector<FacialExpression> expressions;
    Color hairColor = Color::White();
    Color beardColor = Color::White();
    bool fullHair = false;
    bool showHelmet = true;
    WeaponType weaponType = WeaponType::Melee1H;
    int expression = 0;
};

// An empty slot becomes null, which Reader::Find reads back as an empty slot without reporting a
// problem.
Json Name(const SpritePtr& sprite) {
    return sprite ? Json(sprite->name()) : Json(nullptr);
}

Json ColorJson(Color color) {
    return Json::array({color.r, color.g, color.b, color.a});
}

// Empty entries are written as null rather than left out, because an armour or bow sprite's
// position says which piece it is.
Json Names(const auto& sprites) {
    Json names = Json::array();
    for (const SpritePtr& sprite : sprites) {
        names.push_back(Name(sprite));
    }
    return names;
}

// Resolves sprite names against the collection and gathers the names it cannot find. It holds
// references to both the collection and the list, so it must not outlive either.
class Reader {
public:
    Reader(const SpriteCollection& sprites, std::vector<std::string>& problems)
        : sprites_(sprites), problems_(problems) {}

    // `index` picks from an entry's sprite list; without it the main sprite.
    SpritePtr Find(const Json& name, const std::string& field, SpriteKind kind,
                   std::optional<SpriteKind> alsoIn = std::nullopt,
                   std::optional<std::size_t> index = std::nullopt) {
        if (name.is_null()) {
            return nullptr;
        }
        // A value of the wrong type means the text is no look and throws; a well-formed name that
        // is not found is merely reported further down.
        if (!name.is_string()) {
            throw LookTextError("look text: " + field + " must be a sprite name or null");
        }
        const auto& text = name.get_ref<const std::string&>();
        if (SpritePtr found = Search(kind, text, index)) {
            return found;
        }
        if (alsoIn) {
            if (SpritePtr found = Search(*alsoIn, text, index)) {
                return found;
            }
        }
        // The message names the first kind even when `alsoIn` was searched too.
        problems_.push_back(field + ": no sprite \"" + text + "\" among " +
                            std::string(SpriteCollection::KindName(kind)));
        return nullptr;
    }

private:
    SpritePtr Search(SpriteKind kind, const std::string& name,
                     std::optional<std::size_t> index) const {
        // The first match in the collection's order wins, so of two entries sharing a name the
        // earlier one is used.
        for (const SpriteEntry& entry : sprites_.Entries(kind)) {
            SpritePtr sprite = entry.sprite;
            if (index) {
                // An entry whose list is too short gives null and is passed over: index 7 skips an
                // entry with five sprites, and the search goes on to the next.
                sprite = *index < entry.sprites.size() ? entry.sprites[*index] : nullptr;
            }
            // Either name matches. Write stores the sprite's own name, while a text may also use
            // the entry's name: the same entry name at armour positions 2 and 3 then picks that
            // entry's sprites 2 and 3.
            if (sprite && (entry.name == name || sprite->name() == name)) {
                return sprite;
            }
        }
        return nullptr;
    }

    const SpriteCollection& sprites_;
    std::vector<std::string>& problems_;
};

// Gives a shared null for an absent key, so callers treat absent and null alike. A found value is
// returned by reference and lives only as long as `object`.
const Json& Member(const Json& object, const char* key) {
    static const Json kAbsent;
    auto found = object.find(key);
    return found == object.end() ? kAbsent : *found;
}

bool Flag(const Json& look, const char* key, bool fallback) {
    const Json& value = Member(look, key);
    if (value.is_null()) {
        return fallback;
    }
    if (!value.is_boolean()) {
        throw LookTextError(std::string("look text: ") + key + " must be true or false");
    }
    return value.get<bool>();
}

Color ReadColor(const Json& value, const std::string& field) {
    if (value.is_null()) {
        return Color::White();
    }
    // The size is checked before the channels, and one channel out of range refuses the whole
    // colour: [1, 0.5, 0, 1] passes, [255, 128, 0, 255] does not.
    const bool fourNumbers =
        value.is_array() && value.size() == 4 &&
        std::all_of(value.begin(), value.end(), [](const Json& channel) {
            return channel.is_number() && channel.get<float>() >= 0 && channel.get<float>() <= 1;
        });
    if (!fourNumbers) {
        throw LookTextError("look text: " + field + " must be four numbers from 0 to 1");
    }
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
            value[3].get<float>()};
}

WeaponType ReadWeapon(const Json& value) {
    if (value.is_null()) {
        return WeaponType::Melee1H;
    }
    if (value.is_number_integer()) {
        // Read as 64 bits so that a large number cannot wrap into range: 4294967297 cut to 32 bits
        // would be 1 and pass as Melee2H.
        const auto number = value.get<std::int64_t>();
        if (number >= 0 && number < static_cast<std::int64_t>(kWeaponNames.size())) {
            return static_cast<WeaponType>(number);
        }
    } else if (value.is_string()) {
        auto found = std::find(kWeaponNames.begin(), kWeaponNames.end(),
                               value.get_ref<const std::string&>());
        if (found != kWeaponNames.end()) {
            // The distance from the start is the enum value: "Bow" is at position 3.
            return static_cast<WeaponType>(found - kWeaponNames.begin());
        }
    }
    throw LookTextError(
        "look text: weaponType must be one of Melee1H, Melee2H, MeleePaired, "
        "Bow, Firearm1H (or 0 to 4)");
}

// Passes null through for an absent list, so callers test for it before they index.
const Json& List(const Json& look, const char* key) {
    const Json& value = Member(look, key);
    if (!value.is_null() && !value.is_array()) {
        throw LookTextError(std::string("look text: ") + key + " must be a list");
    }
    return value;
}

std::vector<FacialExpression> ReadExpressions(const Json& list, Reader& reader) {
    std::vector<FacialExpression> expressions;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& item = list[i];
        // Goes in front of each part's name, so a message can point at "expressions[1].eyes".
        const std::string field = "expressions[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            throw LookTextError("look text: " + field + " must be an object");
        }
        FacialExpression face;
        const Json& name = Member(item, "name");
        // A name that is missing or not a string becomes empty instead of an error.
        face.name = name.is_string() ? name.get<std::string>() : "";
        face.eyebrows =
            reader.Find(Member(item, "eyebrows"), field + ".eyebrows", SpriteKind::Eyebrows);
        face.eyes = reader.Find(Member(item, "eyes"), field + ".eyes", SpriteKind::Eyes);
        face.mouth = reader.Find(Member(item, "mouth"), field + ".mouth", SpriteKind::Mouth);
        face.eyeColor = ReadColor(Member(item, "eyeColor"), field + ".eyeColor");
        expressions.push_back(std::move(face));
    }
    return expressions;
}

Look ReadLook(const Json& look, Reader& reader) {
    if (!look.is_object()) {
        throw LookTextError("look text: expected an object");
    }
    Look read;
    const Json& parts = Member(look, "parts");
    if (!parts.is_null() && !parts.is_object()) {
        throw LookTextError("look text: parts must be an object");
    }
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        const Slot& slot = kSlots[i];
        // Without a parts object its null stands for each name, so all the named slots come out
        // empty.
        const Json& name = parts.is_null() ? parts : Member(parts, slot.key);
        read.slots[i] = reader.Find(name, slot.key, slot.kind, slot.alsoIn);
    }
    const Json& armor = List(look, "armor");
    // Checked before the loop, which would otherwise write past the fixed array. A shorter list is
    // fine: its remaining pieces stay empty.
    if (!armor.is_null() && armor.size() > read.armor.size()) {
        throw LookTextError("look text: armor has more than 12 entries");
    }
    for (std::size_t i = 0; !armor.is_null() && i < armor.size(); ++i) {
        // The position is passed as the sprite index, so entry 7 takes sprite 7 of the named
        // armour.
        read.armor[i] = reader.Find(armor[i], "armor[" + std::to_string(i) + "]", SpriteKind::Armor,
                                    std::nullopt, i);
    }
    const Json& bow = List(look, "bow");
    for (std::size_t i = 0; !bow.is_null() && i < bow.size(); ++i) {
        // An unknown name still adds a null, so the entries after it keep their positions.
        read.bow.push_back(reader.Find(bow[i], "bow[" + std::to_string(i) + "]", SpriteKind::Bow,
                                       std::nullopt, i));
    }
    const Json& expressions = List(look, "expressions");
    if (!expressions.is_null()) {
        read.expressions = ReadExpressions(expressions, reader);
    }
    read.hairColor = ReadColor(Member(look, "hairColor"), "hairColor");
    read.beardColor = ReadColor(Member(look, "beardColor"), "beardColor");
    // A text without these switches gets the same values a new rig starts with: full hair off,
    // helmet shown.
    read.fullHair = Flag(look, "fullHair", false);
    read.showHelmet = Flag(look, "showHelmet", true);
    read.weaponType = ReadWeapon(Member(look, "weaponType"));
    const Json& expression = Member(look, "expression");
    if (!expression.is_null() && !expression.is_number_integer()) {
        throw LookTextError("look text: expression must be a whole number");
    }
    read.expression = expression.is_null() ? 0 : expression.get<int>();
    return read;
}

// Takes the look by value so that its lists can be moved into the rig. Nothing in here reads JSON,
// so format errors are over by now.
void Apply(Look look, CharacterRig& rig) {
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        rig.*kSlots[i].member = look.slots[i];
    }
    rig.armor = look.armor;
    rig.bow = std::move(look.bow);
    // A look with no expressions, or an empty list, leaves the rig's own in place.
    if (!look.expressions.empty()) {
        rig.expressions = std::move(look.expressions);
    }
    rig.fullHair = look.fullHair;
    rig.showHelmet = look.showHelmet;
    rig.weaponType = look.weaponType;
    // Comes after the fields, which it puts onto the layers, and before the renderer colours,
    // which are not among those settings and have to be set on the layers directly.
    rig.Initialize();
    // The index refers to the list assigned above, so it has to follow that assignment.
    rig.SetExpression(look.expression);
    rig.hairRenderer().color = look.hairColor;
    rig.beardRenderer().color = look.beardColor;
}

}  // namespace

// Hair and beard colours come from the layers, since the rig has no fields for them; a rig whose
// layers are not built yet writes white for both. The weapon is written by name, although
// ReadWeapon takes its number as well.
std::string LookText::Write(const CharacterRig& rig) {
    Json parts = Json::object();
    for (const Slot& slot : kSlots) {
        parts[slot.key] = Name(rig.*slot.member);
    }
    Json expressions = Json::array();
    for (const FacialExpression& face : rig.expressions) {
        expressions.push_back({{"name", face.name},
                               {"eyebrows", Name(face.eyebrows)},
                               {"eyes", Name(face.eyes)},
                               {"mouth", Name(face.mouth)},
                               {"eyeColor", ColorJson(face.eyeColor)}});
    }
    Json look = {
        {"weaponType", kWeaponNames[static_cast<std::size_t>(rig.weaponType)]},
        {"fullHair", rig.fullHair},
        {"showHelmet", rig.showHelmet},
        {"expression", rig.expression()},
        {"hairColor", ColorJson(rig.LayerColor("Hair"))},
        {"beardColor", ColorJson(rig.LayerColor("Beard"))},
        {"parts", parts},
        {"armor", Names(rig.armor)},
        {"bow", Names(rig.bow)},
        {"expressions", expressions},
    };
    return look.dump(2);
}

std::vector<std::string> LookText::Read(std::string_view text, CharacterRig& rig,
                                        const SpriteCollection& sprites) {
    std::string reason;
    // The nesting limit is part of parsing, so text that nests too deeply is refused here like any
    // other text that is not JSON.
    auto parsed = ParseJsonWithin(text, Resources::deepestJsonAsset, &reason);
    if (!parsed) {
        throw LookTextError("look text is not JSON: " + reason);
    }
    const Json look = std::move(*parsed);
    // Declared before the Reader, which keeps a reference to it and fills it during ReadLook.
    std::vector<std::string> problems;
    Reader reader(sprites, problems);
    // ReadLook finishes before Apply begins, being its argument; a LookTextError thrown inside it
    // leaves the rig as it was.
    Apply(ReadLook(look, reader), rig);
    if (!problems.empty()) {
        // All problems go into a single warning, so one bad look makes one log line.
        std::string line = "look text names sprites that do not exist:";
        for (const std::string& problem : problems) {
            line += " " + problem + ";";
        }
        Log::Warning(line);
    }
    return problems;
}

}  // namespace platform
