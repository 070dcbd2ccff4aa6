/*
 * Builds a part record with art, icon and save record from the appearance rows of the game data,
 * and keeps the hero's chosen id per kind in `colors`. The start step takes over the saved state,
 * builds the parts and then announces the whole look through OnAppearanceChanged. Later changes
 * enter through AppearanceUpdate, which stores them before raising the same event. Parts are found
 * by id in appearance_Dic, while appearance_List also holds the single armour pieces, which share
 * the id and save record of their set.
 */
#include "Bag/Appearance/AppearanceManager.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <utility>

#include "DataBase/Item.h"
#include "Managers/GameManager.h"
#include "Managers/RemindManager.h"
#include "Static/ContentError.h"
#include "platform/core/Log.h"

namespace {

using platform::WeaponType;

// A row with this path may lack a sprite: BuildPart then makes a part with empty art instead of
// skipping the row.
constexpr std::string_view kNone = platform::IconCollection::kNoneName;
const std::string kNotFound = "AppearanceManager未找到";

// One piece cut from an armour set: the kind it is offered as, and the text added to the set's
// name to tell it apart.
struct ArmorPiece {
    AppearanceEnum kind;
    const char* nameSuffix;
};

// Used in two places that must agree: BuildArmorPieces makes a part for each entry, and
// AppearanceUpdate writes a whole set's id into each entry's slot.
constexpr std::array<ArmorPiece, 5> kArmorPieces{{
    {AppearanceEnum::Vest, "(衣)"},
    {AppearanceEnum::Pauldrons, "(肩甲)"},
    {AppearanceEnum::Gloves, "(手套)"},
    {AppearanceEnum::Belt, "(腰带)"},
    {AppearanceEnum::Boots, "(鞋)"},
}};

// The kinds AppearanceInit puts on; weapons and shield follow the weapon kind instead, and
// single armour pieces give way to the whole set.
constexpr std::array kPutOnAtInit{
    AppearanceEnum::Helmet, AppearanceEnum::Armor,    AppearanceEnum::Cape,    AppearanceEnum::Hair,
    AppearanceEnum::Beard,  AppearanceEnum::Eyebrows, AppearanceEnum::Eyes,    AppearanceEnum::Ears,
    AppearanceEnum::Mouth,  AppearanceEnum::Mask,     AppearanceEnum::Glasses,
};

// The log gets every message; the on-screen reminder is skipped while its manager does not exist.
void Warn(const std::string& text) {
    platform::Log::Error(text);
    if (const auto remind = RemindManager::instance) {
        remind->ErrorWarning(text);
    }
}

// The rig's art is never changed through a part; the game's records hold it unqualified.
SpriteRef Shared(const std::shared_ptr<const platform::Sprite>& sprite) {
    // Only the const is dropped: the result shares ownership of the same sprite, so writing
    // through it would change the rig's art.
    return std::const_pointer_cast<platform::Sprite>(sprite);
}

std::vector<SpriteRef> Shared(const std::vector<std::shared_ptr<const platform::Sprite>>& list) {
    std::vector<SpriteRef> shared;
    shared.reserve(list.size());
    for (const auto& sprite : list) {
        shared.push_back(Shared(sprite));
    }
    return shared;
}

// Slot of a kind in colors.appearanceID. The start step sizes that list to the value of None, so
// None itself is one past the end and must not be used as an index.
std::size_t Index(AppearanceEnum kind) {
    return static_cast<std::size_t>(kind);
}

// Read from the row's text, so an armour piece gives its own kind, such as Vest, although its id
// is that of the set.
AppearanceEnum KindOf(const Appearance& part) {
    return ParseAppearanceEnum(part.appearanceType->Type);
}

}  // namespace

// Asked while the bag builds its items, before this manager starts: the collections are given
// at build time.
SpriteRef AppearanceManager::FindItemIcon(const std::string& name,
                                          const std::string& idPart) const {
    const auto* entry = iconCollection->Find(name, idPart);
    return entry ? Shared(entry->sprite) : SpriteRef{};
}

void AppearanceManager::StartStep() {
    // Checked before anything is built, as the collections still hold their empty defaults in this
    // case and no art could be matched.
    if (!collectionsError.empty()) {
        throw std::runtime_error("角色外观素材无法读取：" + collectionsError);
    }
    auto& game = *GameManager::instance;
    dataBaseID = game.dataBaseID;
    // The list is copied but its records are shared, so an unlock noted on a part reaches the
    // record the game data holds.
    appearanceSave_List = game.globalData.appearanceSave_List;
    const auto& saved = game.globalData.colorCha;
    colors = saved.empty() ? ColorCha{} : saved.front();
    // A record written by another version may hold fewer kinds.
    colors.appearanceID.resize(Index(AppearanceEnum::None));
    // The order matters: AppearanceInit finds parts in the dictionary Init fills, and WeaponUpdate
    // reads the chosen ids as they stand, so AppearanceInit must first have replaced the zeros
    // with defaults.
    Init();
    AppearanceInit();
    WeaponUpdate(WeaponType::Melee1H);
}

void AppearanceManager::Init() {
    for (const auto& row : dataBaseID->AppearanceDB) {
        BuildPart(row);
    }
    // Sorted only once all parts are in, because armour pieces are appended right behind their
    // set. The panel creates its slots in this order.
    std::sort(appearance_List.begin(), appearance_List.end(),
              [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    // Needs the finished dictionary; run earlier, it would take records of parts not yet built for
    // unknown ones.
    KeepUnclaimedSaves();
}

// Makes the part of one row, with its save record, art and icon. Missing art drops the row with a
// warning, a missing icon only warns, and a repeated id stops the build.
void AppearanceManager::BuildPart(const std::shared_ptr<const AppearanceType>& row) {
    const AppearanceEnum kind = ParseAppearanceEnum(row->Type);
    const std::string kindName = AppearanceEnumName(kind);
    const auto match = spriteCollection->FindPart(kindName, row->Path);
    // The row is left out of the dictionary, so a saved record for it is later kept by
    // KeepUnclaimedSaves and not lost.
    if (!match && row->Path != kNone) {
        Warn(kNotFound + row->Path + "的Sprite");
        return;
    }
    if (appearance_Dic.contains(row->ID)) {
        throw ContentError("AppearanceDB", std::to_string(row->ID), "ID", "the id appears twice");
    }
    auto part = std::make_shared<Appearance>(row, SaveOf(row->ID));
    if (match) {
        part->sprite = Shared(match->entry->sprite);
        part->sprites = Shared(match->entry->sprites);
    }
    appearance_Dic.emplace(row->ID, part);
    appearance_List.push_back(part);
    // Must follow the sprite assignment above, since each piece copies the set's sprites.
    if (kind == AppearanceEnum::Armor) {
        BuildArmorPieces(part);
    }
    // The marker tells icons of the same path apart; without a sprite match it is derived from the
    // kind alone.
    const std::string marker =
        match ? match->iconMarker : platform::IconCollection::KindMarker(kindName);
    if (const auto* icon = iconCollection->FindPart(row->Path, marker)) {
        part->icon = Shared(icon->sprite);
    } else {
        Warn(kNotFound + row->Path + "的Icon");
    }
}

// Adds five more choices for one set. They go into appearance_List only: all carry the set's id,
// so Find on that id returns the whole set, never a piece.
void AppearanceManager::BuildArmorPieces(const std::shared_ptr<Appearance>& set) {
    const AppearanceType& setRow = *set->appearanceType;
    for (const ArmorPiece& piece : kArmorPieces) {
        // A copy of the row, so that the new type and name do not alter the set's own.
        auto row = std::make_shared<AppearanceType>(setRow);
        row->Type = AppearanceEnumName(piece.kind);
        row->Name = setRow.Name + piece.nameSuffix;
        // Sharing the record means that unlocking the set unlocks its pieces as well.
        auto part = std::make_shared<Appearance>(row, set->appearanceSave);
        part->sprites = set->sprites;
        // A piece without its icon stays choosable; each missing one is named once.
        if (const auto* icon = iconCollection->FindArmorPiece(setRow.Path, row->Type)) {
            part->icon = Shared(icon->sprite);
        } else {
            Warn(kNotFound + setRow.Path + "的" + row->Type + "Icon");
        }
        appearance_List.push_back(std::move(part));
    }
}

// Gives the first saved record with this id, skipping null entries. A part never saved before gets
// a new record, which reaches the next save through the part itself, as it is not added to
// appearanceSave_List.
std::shared_ptr<AppearanceSave> AppearanceManager::SaveOf(std::int32_t id) const {
    const auto found = std::find_if(appearanceSave_List.begin(), appearanceSave_List.end(),
                                    [id](const auto& save) { return save && save->ID == id; });
    if (found != appearanceSave_List.end()) {
        return *found;
    }
    auto save = std::make_shared<AppearanceSave>();
    save->ID = id;
    return save;
}

void AppearanceManager::KeepUnclaimedSaves() {
    std::set<std::int32_t> kept;
    for (const auto& save : appearanceSave_List) {
        // The insert comes last, so only unclaimed ids enter `kept`; of several records with one
        // id the first is kept.
        if (save && !appearance_Dic.contains(save->ID) && kept.insert(save->ID).second) {
            unknownAppearanceSave_List.push_back(save);
        }
    }
}

// Puts the stored look on the hero again, at the start and when the panel closes after parts were
// tried on.
void AppearanceManager::AppearanceInit() {
    for (std::size_t k = 0; k < colors.appearanceID.size(); ++k) {
        // Zero means nothing chosen: a hair slot of 0 becomes 102000014. An id the content lacks
        // is left as it is, and the loop below then announces nothing for that kind.
        if (colors.appearanceID[k] == 0) {
            colors.appearanceID[k] = DefaultID(static_cast<AppearanceEnum>(k));
        }
    }
    for (const AppearanceEnum kind : kPutOnAtInit) {
        if (const auto part = Find(colors.appearanceID[Index(kind)])) {
            part->appearanceSave->isEquiped = true;
            Announce(AppearanceChange::Part, part);
        }
    }
    // Raised directly, because going through AppearanceUpdate would flip both stored flags each
    // time the look is put on.
    Announce(AppearanceChange::FullHair);
    Announce(AppearanceChange::HideHelmet);
    Announce(AppearanceChange::HairColor, colors.hairColor);
    Announce(AppearanceChange::EyesColor, colors.eyesColor);
    Announce(AppearanceChange::BeardColor, colors.beardColor);
    // The look is back to the stored one, which settles the request made by
    // LockedAppearanceUpdate.
    needToInitAppearance = false;
}

// Stores the change first and raises the event last, so a listener that asks Wears already gets
// the new answer.
void AppearanceManager::AppearanceUpdate(std::int32_t type, const AppearanceObject& obj) {
    const auto* part = std::get_if<std::shared_ptr<Appearance>>(&obj);
    // The object may hold another alternative or a null part; either way nothing is stored, but
    // the event is still raised.
    const bool hasPart = part && *part;
    switch (static_cast<AppearanceChange>(type)) {
        case AppearanceChange::Part:
            if (hasPart && KindOf(**part) != AppearanceEnum::None) {
                const AppearanceEnum kind = KindOf(**part);
                const std::int32_t id = (*part)->appearanceType->ID;
                colors.appearanceID[Index(kind)] = id;
                // A set fills six slots: armour 102000002 is written for Armor, Vest, Pauldrons,
                // Gloves, Belt and Boots. A single piece changes just its own slot, so pieces of
                // different sets can be mixed.
                if (kind == AppearanceEnum::Armor) {
                    for (const ArmorPiece& piece : kArmorPieces) {
                        colors.appearanceID[Index(piece.kind)] = id;
                    }
                }
            }
            break;
        case AppearanceChange::SecondHandWeapon:
            if (hasPart) {
                // Stored by the change code and not by the part's type, as the same one-handed
                // weapon can be worn in either hand.
                colors.appearanceID[Index(AppearanceEnum::Melee1H_2)] = (*part)->appearanceType->ID;
            }
            break;
        case AppearanceChange::FullHair:
            // The object is ignored: each call flips the flag, so callers send this code once per
            // click.
            colors.isFullHair = !colors.isFullHair;
            break;
        case AppearanceChange::HideHelmet:
            colors.isHideHelmet = !colors.isHideHelmet;
            break;
        default:
            break;  // colours are stored when the player confirms them on the screen
    }
    OnAppearanceChanged.Raise(heroID, type, obj);
}

// Shows a change on the hero without storing it. The flag makes PanelDeInit restore the stored
// look.
void AppearanceManager::LockedAppearanceUpdate(std::int32_t type, const AppearanceObject& obj) {
    OnAppearanceChanged.Raise(heroID, type, obj);
    needToInitAppearance = true;
}

// Announces the stored weapons for a weapon kind and stores nothing. Paired weapons use the
// second-hand code for the Melee1H_2 slot, and Firearm1H takes its part from the Staff slot.
void AppearanceManager::WeaponUpdate(WeaponType kind) {
    const auto chosen = [this](AppearanceEnum k) { return colors.appearanceID[Index(k)]; };
    switch (kind) {
        case WeaponType::Melee1H:
            AnnouncePart(AppearanceChange::Part, chosen(AppearanceEnum::Shield));
            AnnouncePart(AppearanceChange::Part, chosen(AppearanceEnum::Melee1H));
            break;
        case WeaponType::Melee2H:
            AnnouncePart(AppearanceChange::Part, chosen(AppearanceEnum::Melee2H));
            break;
        case WeaponType::MeleePaired:
            AnnouncePart(AppearanceChange::SecondHandWeapon, chosen(AppearanceEnum::Melee1H_2));
            AnnouncePart(AppearanceChange::Part, chosen(AppearanceEnum::Melee1H));
            break;
        case WeaponType::Bow:
            AnnouncePart(AppearanceChange::Part, chosen(AppearanceEnum::Bow));
            break;
        case WeaponType::Firearm1H:
            AnnouncePart(AppearanceChange::Part, chosen(AppearanceEnum::Staff));
            break;
    }
}

// An unknown id or a part already unlocked returns early, so the event and the tip come once per
// part.
void AppearanceManager::UnlockAppearance(std::int32_t id, bool needRemind) {
    const auto part = Find(id);
    if (!part || part->appearanceSave->isUnlock) {
        return;
    }
    part->appearanceSave->isUnlock = true;
    OnAppearanceUnlock.Raise(part);
    if (needRemind) {
        if (const auto remind = RemindManager::instance) {
            remind->GetItemTipShow(part->icon, 1, true);
        }
    }
}

// An id without a part counts as locked.
bool AppearanceManager::AppearanceIsUnlock(std::int32_t id) const {
    const auto part = Find(id);
    return part && part->appearanceSave->isUnlock;
}

// A detached copy with a save record of its own, so changes to that record do not touch the owned
// part. It takes over the row, the unlock flag and the icon, but no sprites.
std::shared_ptr<Appearance> AppearanceManager::GetNewAppearance(std::int32_t id) const {
    const auto part = Find(id);
    if (!part) {
        return nullptr;
    }
    auto save = std::make_shared<AppearanceSave>();
    save->isUnlock = part->appearanceSave->isUnlock;
    auto copy = std::make_shared<Appearance>(part->appearanceType, std::move(save));
    copy->icon = part->icon;
    return copy;
}

bool AppearanceManager::Wears(AppearanceEnum kind, std::int32_t id) const {
    const std::size_t index = Index(kind);
    // Guards against None and against a list shorter than the kinds.
    if (index >= colors.appearanceID.size()) {
        return false;
    }
    // Nothing chosen yet: the kind wears its default.
    const std::int32_t worn = colors.appearanceID[index];
    return (worn != 0 ? worn : DefaultID(kind)) == id;
}

// The armour kinds share one id because pieces carry the id of their set, and both hands start
// with the same weapon. None gives 0, which Find treats as no part.
std::int32_t AppearanceManager::DefaultID(AppearanceEnum kind) {
    switch (kind) {
        case AppearanceEnum::Helmet:
            return 102000001;
        case AppearanceEnum::Armor:
        case AppearanceEnum::Vest:
        case AppearanceEnum::Pauldrons:
        case AppearanceEnum::Gloves:
        case AppearanceEnum::Belt:
        case AppearanceEnum::Boots:
            return 102000002;
        case AppearanceEnum::Shield:
            return 102000003;
        case AppearanceEnum::Melee1H:
        case AppearanceEnum::Melee1H_2:
            return 102000004;
        case AppearanceEnum::Melee2H:
            return 102000005;
        case AppearanceEnum::Staff:
            return 102000006;
        case AppearanceEnum::Bow:
            return 102000007;
        case AppearanceEnum::Cape:
            return 102000009;
        case AppearanceEnum::Hair:
            return 102000014;
        case AppearanceEnum::Beard:
            return 102000010;
        case AppearanceEnum::Eyebrows:
            return 102000021;
        case AppearanceEnum::Eyes:
            return 102000026;
        case AppearanceEnum::Ears:
            return 102000029;
        case AppearanceEnum::Mouth:
            return 102000031;
        case AppearanceEnum::Mask:
            return 102000011;
        case AppearanceEnum::Glasses:
            return 102000012;
        case AppearanceEnum::None:
            break;
    }
    return 0;
}

std::vector<std::shared_ptr<AppearanceSave>> AppearanceManager::AppearanceSaves() const {
    std::vector<std::shared_ptr<AppearanceSave>> saves;
    // An armour set and its pieces share one record; it is written once.
    std::set<const AppearanceSave*> written;
    // Goes through the list and compares records by address: a set and its five pieces are six
    // entries but yield one record.
    for (const auto& part : appearance_List) {
        if (written.insert(part->appearanceSave.get()).second) {
            saves.push_back(part->appearanceSave);
        }
    }
    // These ids are absent from the dictionary, so they cannot repeat one written above.
    saves.insert(saves.end(), unknownAppearanceSave_List.begin(), unknownAppearanceSave_List.end());
    return saves;
}

// Raises the event for the hero's rig without storing anything.
void AppearanceManager::Announce(AppearanceChange change, const AppearanceObject& obj) {
    OnAppearanceChanged.Raise(heroID, static_cast<std::int32_t>(change), obj);
}

// Does nothing for 0 or an id the content lacks, so the rig keeps what it shows.
void AppearanceManager::AnnouncePart(AppearanceChange change, std::int32_t id) {
    if (const auto part = Find(id)) {
        Announce(change, part);
    }
}

// The lookup by id behind the other methods; callers must expect null.
std::shared_ptr<Appearance> AppearanceManager::Find(std::int32_t id) const {
    if (id == 0) {
        return nullptr;
    }
    const auto found = appearance_Dic.find(id);
    return found == appearance_Dic.end() ? nullptr : found->second;
}
