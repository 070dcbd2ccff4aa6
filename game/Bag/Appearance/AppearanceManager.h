#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Bag/Appearance/ColorCha.h"
#include "DataBase/Appearance.h"
#include "DataBase/AppearanceSave.h"
#include "DataBase/DataBaseID.h"
#include "DataBase/SpriteRef.h"
#include "Managers/Manager.h"
#include "Static/AppearanceEnum.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/render/Color.h"
#include "platform/rig/IconCollection.h"
#include "platform/rig/SpriteCollection.h"
#include "platform/rig/WeaponType.h"

// What a look change carries: a part for codes 0 and 6, a colour for codes 3 to 5.
using AppearanceObject =
    std::variant<std::monostate, std::shared_ptr<Appearance>, platform::Color32>;

// The change codes of OnAppearanceChanged.
enum class AppearanceChange : std::int32_t {
    Part = 0,
    FullHair = 1,
    HideHelmet = 2,
    HairColor = 3,
    EyesColor = 4,
    BeardColor = 5,
    SecondHandWeapon = 6,
};

// Owner of the cosmetic parts, their unlocks and the hero's chosen look.
class AppearanceManager : public Manager<AppearanceManager> {
public:
    // The hero's rig id in OnAppearanceChanged.
    static constexpr std::int32_t heroID = 0;

    // Given by the scene builder before the scene runs.
    std::shared_ptr<const platform::SpriteCollection> spriteCollection =
        std::make_shared<platform::SpriteCollection>();
    std::shared_ptr<const platform::IconCollection> iconCollection =
        std::make_shared<platform::IconCollection>();
    // Set instead of the collections when they could not be built; the start step reports it.
    std::string collectionsError;

    ColorCha colors;
    std::vector<std::shared_ptr<AppearanceSave>> appearanceSave_List;
    std::vector<std::shared_ptr<Appearance>> appearance_List;
    std::map<std::int32_t, std::shared_ptr<Appearance>> appearance_Dic;
    // Saved records of parts the content lacks, kept so that content bringing them back
    // finds them owned.
    std::vector<std::shared_ptr<AppearanceSave>> unknownAppearanceSave_List;
    std::shared_ptr<const DataBaseID> dataBaseID;

    static inline bool needToInitAppearance = false;
    platform::Event<std::int32_t, std::int32_t, const AppearanceObject&> OnAppearanceChanged;
    platform::Event<const std::shared_ptr<Appearance>&> OnAppearanceUnlock;

    void Init();
    void AppearanceInit();
    void AppearanceUpdate(std::int32_t type, const AppearanceObject& obj);
    void LockedAppearanceUpdate(std::int32_t type, const AppearanceObject& obj);
    void WeaponUpdate(platform::WeaponType kind);
    void UnlockAppearance(std::int32_t id, bool needRemind);
    bool AppearanceIsUnlock(std::int32_t id) const;
    // Whether the hero's stored look wears the part `id` as its `kind` (a one-handed weapon
    // may be worn in the second hand).
    bool Wears(AppearanceEnum kind, std::int32_t id) const;
    std::shared_ptr<Appearance> GetNewAppearance(std::int32_t id) const;
    std::vector<std::shared_ptr<Appearance>>& GetAppearanceList() { return appearance_List; }
    const platform::IconCollection& GetIconCollection() const { return *iconCollection; }
    // An equipment piece's icon: the first of the icon collection whose name equals `name`,
    // whose id text contains `idPart` and whose path contains "/Icons/"; null when none does.
    SpriteRef FindItemIcon(const std::string& name, const std::string& idPart) const;

    // The id a kind wears until the player chooses one.
    static std::int32_t DefaultID(AppearanceEnum kind);
    // What the next save writes: one record per owned part, then the unknown ones.
    std::vector<std::shared_ptr<AppearanceSave>> AppearanceSaves() const;

protected:
    void StartStep() override;

private:
    void BuildPart(const std::shared_ptr<const AppearanceType>& row);
    void BuildArmorPieces(const std::shared_ptr<Appearance>& set);
    std::shared_ptr<AppearanceSave> SaveOf(std::int32_t id) const;
    void KeepUnclaimedSaves();
    void Announce(AppearanceChange change, const AppearanceObject& obj = {});
    void AnnouncePart(AppearanceChange change, std::int32_t id);
    std::shared_ptr<Appearance> Find(std::int32_t id) const;
};
