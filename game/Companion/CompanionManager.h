#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "DataBase/Companion.h"
#include "DataBase/DataBaseID.h"
#include "DataBase/ItemContext.h"
#include "DataBase/UpgradePrice.h"
#include "Managers/Manager.h"
#include "platform/core/GameObject.h"
#include "platform/rig/CharacterRig.h"

// Owner of the companions and the party of three.
class CompanionManager : public Manager<CompanionManager> {
public:
    static constexpr std::size_t partySize = 3;

    // Entry i holds the companion whose saved index is i + 1; the companion screen fills it.
    std::array<std::shared_ptr<Companion>, partySize> companionArr{};
    // Scratch rig into which companion looks are loaded to read their parts.
    platform::Ref<platform::CharacterRig> character_Default;
    std::shared_ptr<const DataBaseID> dataBaseID;
    // Where the items built here find the scene's managers; set by the scene builder.
    platform::Ref<const ItemContext> itemContext;
    std::vector<std::shared_ptr<Companion>> companion_List;
    // The save record's list as read at start.
    std::vector<std::shared_ptr<CompanionSave>> companionSave_List;
    // Saves of companions the current content lacks, written back unchanged.
    std::vector<std::shared_ptr<CompanionSave>> unclaimedCompanionSave_List;

    void UpgradeCompanion(Companion& companion);
    std::optional<UpgradePrice> UpgradePriceCal(const Companion& companion) const;
    // Back to level 0 with the profession experience and coin refunded; the party slot stays.
    void ResetCompanion(Companion& companion);
    std::vector<std::shared_ptr<Companion>>& GetCompanionList() { return companion_List; }
    // Loads a look text into the scratch rig and returns it; null without a scratch rig or a
    // wardrobe. Throws platform::LookTextError for text that is not a look, the rig unchanged.
    platform::CharacterRig* GetCharacter(std::string_view text);

    // What the next save writes: the companions in list order, then the unclaimed saves.
    std::vector<std::shared_ptr<CompanionSave>> CompanionSaves() const;

protected:
    void StartStep() override;

private:
    void BuildCompanions();
};
