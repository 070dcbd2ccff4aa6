#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Bag/DropGuarantee.h"
#include "DataBase/Adventure.h"
#include "DataBase/AdventureSave.h"
#include "DataBase/DataBaseID.h"
#include "DataBase/TextSyntax.h"
#include "Managers/Manager.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

class AdventurePanel;
class Item;

// Owner of the adventure stages: their chain and stars, the idle stage and the clock of the idle
// rewards, which it pays every minute while the game runs.
class AdventureManager : public Manager<AdventureManager> {
public:
    std::shared_ptr<const DataBaseID> dataBaseID;
    std::vector<std::shared_ptr<AdventureSave>> adventureSave_List;
    std::vector<std::shared_ptr<Adventure>> adventure_List;
    std::map<std::int32_t, std::shared_ptr<Adventure>> adventure_Dic;
    // Saved stages the current content lacks, kept as they were so that content bringing the
    // stage back restores its stars.
    std::vector<std::shared_ptr<AdventureSave>> unknownAdventureSave_List;
    std::int32_t guaJiAdventureID = 0;
    // Up to when the idle rewards have been paid, in the stored date form; "" until an idle
    // stage is first chosen.
    std::string lastGainTime;
    bool isInited = false;
    // The protection against a dry spell of the idle stage's drops.
    DropGuarantee dropGuarantee;
    // The adventure screen, told when the idle stage or the guarantee changes.
    platform::Ref<AdventurePanel> adventurePanel;
    platform::Event<const std::shared_ptr<Adventure>&> OnAdventureChanged;

    // Builds the stage chain from the database and the saved stars, then restores the idle stage.
    void Init();
    // A null stage is ignored.
    void SetGuaJiAdventure(const std::shared_ptr<Adventure>& adventure);
    // Null for an id the content lacks.
    std::shared_ptr<Adventure> GetGuaJiAdventure(std::int32_t id) const;
    void AdventureChange(const std::shared_ptr<Adventure>& adventure);
    // The stage a victory on `adventure` opens; null after the last.
    std::shared_ptr<Adventure> NextAdventure(const Adventure& adventure) const;
    std::vector<std::shared_ptr<Adventure>>& GetAdventureList() { return adventure_List; }
    // Checks once a second of real time and pays the idle stage for every whole minute passed.
    platform::Routine RewardPerMin();
    // Counts the idle stage's pieces that went into the bag towards the guarantee, and adds the
    // guaranteed piece at the end of a dry spell.
    void CountStageDrops(const std::vector<std::shared_ptr<Item>>& pieces, bool needRemind);

    // What the next save writes: the stages in their order, then the unknown stages.
    std::vector<std::shared_ptr<AdventureSave>> AdventureSaves() const;

protected:
    void StartStep() override;

private:
    // One check of the routine.
    void CheckIdleReward();
    bool ShouldCheck() const;
    // The reward clock read back; a text that cannot be read is reported and the clock restarts.
    std::optional<platform::DateTime> ReadLastGainTime(const platform::DateTime& now);
    void PayRewards(const Adventure& stage, double minutes);
    void PayEntry(const TextSyntax::RewardEntry& entry, const Adventure& stage, double minutes,
                  std::int64_t wholeMinutes);
    void AddStageItem(std::int32_t id, std::int64_t count, const Adventure& stage);
    void AddGuaranteedPiece(int place, const Adventure& stage, bool needRemind);
    void ReportOnce(const std::string& message);

    std::string lastReported_;
};
