#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DataBase/EnemyType.h"
#include "DataBase/TextSyntax.h"
#include "Managers/Manager.h"
#include "Static/AttributeType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector.h"

class Adventure;
struct AdventureType;
class BattlePanel;
class BattleUnit;
class CharacterBattle;

namespace platform {
class Slider;
}

// Sets a battle up from a stage, runs the once-a-second battle loop (draw order, defeat, waves,
// victory) and tears the battle down. The units do the fighting themselves.
class BattleManager : public Manager<BattleManager> {
public:
    // A stage's texts, read before anything of a battle changes, so a malformed stage starts
    // nothing.
    struct StagePlan {
        std::vector<std::vector<TextSyntax::EnemyGroup>> waves;
        AttributeVector normal{};
        AttributeVector elite{};
        AttributeVector boss{};

        // Kind 2 a boss's, 1 an elite's, any other a normal enemy's.
        const AttributeVector& AttributesOf(std::int32_t kind) const;
    };
    enum EnemyKind : std::int32_t { normalKind = 0, eliteKind = 1, bossKind = 2 };
    // What a stage fields, as the player is shown it before the fight.
    struct StageForces {
        // One kind of enemy, in the order the stage first fields it.
        struct Foe {
            std::shared_ptr<const EnemyType> type;
            std::int32_t count = 0;
            // The strongest rank it comes in: a boss over an elite over a normal enemy.
            EnemyKind rank = normalKind;
        };
        std::vector<Foe> foes;
        // The power of its strongest wave, each enemy rated as the hero's power is: the party
        // meets one wave at a time.
        std::int64_t recommendedPower = 0;
    };

    std::vector<std::shared_ptr<const EnemyType>> enemyType_List;
    std::vector<platform::Ref<BattleUnit>> enemy_List;
    std::vector<platform::Ref<CharacterBattle>> character_List;
    std::vector<platform::Ref<BattleUnit>> curEnemy_List;
    std::vector<platform::Ref<CharacterBattle>> curCharacter_List;
    // Units act only while a battle runs.
    static inline bool startBattle = false;
    std::int32_t battleCharacterNum = 0;
    std::int32_t curEnemyWave = 0;
    platform::Ref<BattlePanel> battlePanel;
    platform::Ref<platform::GameObject> charactersParent;
    platform::Ref<platform::GameObject> enemyParent;
    platform::Ref<platform::Slider> bossHpSlider;
    platform::Ref<platform::GameObject> enemyPos_UpLeft;
    platform::Ref<platform::GameObject> enemyPos_DownRight;
    // Where the hero (0) and companion slot i (i + 1) stand at the start of a battle.
    std::array<platform::Vector3, 4> initPos{};

    // A ContentError naming the stage and the field when a text cannot be read or names an
    // enemy without a template.
    StagePlan ReadStage(const AdventureType& stage) const;
    // The same errors as ReadStage.
    StageForces ForcesOf(const AdventureType& stage) const;

    // Set-up of a battle and start of its loop; a loop of an earlier battle ends here.
    void Init(const Adventure& adventure);
    void DeInit();
    static void AttributeListInit(AttributeVector& attribute_List);
    void SetCurEnemyPos();
    bool CharacterAllAlive() const;
    const std::vector<platform::Ref<CharacterBattle>>& GetCharacterList() const {
        return character_List;
    }

    static std::string EnemyPrefabPath(const EnemyType& enemy);
    // The fighter of the hero (0) or of companion slot id - 1, whatever the draw order.
    CharacterBattle* RigOf(std::int32_t id) const;

protected:
    void StartStep() override;
    void Release() override;

private:
    void InitCharacters();
    // False when a quit request stopped it part way.
    bool CreateEnemies(const StagePlan& plan);
    BattleUnit& CreateEnemy(const EnemyType& enemy, std::int32_t kind, const StagePlan& plan);
    const std::shared_ptr<const EnemyType>* FindEnemyType(std::int32_t id) const;
    void DestroyEnemies();
    void SortLayers();
    // True when the battle was decided in this pass.
    bool CheckOutcome();
    // Numbers still rising when the fight is decided or left would hang, frozen with game time,
    // over the outcome or the next screen.
    void RecallDamageNumbers() const;
    void NextWave();
    platform::Routine BattleStart();
    platform::Routine BattleDeInit();

    // The character units in scene order: character_List is re-sorted for drawing.
    std::array<platform::Ref<CharacterBattle>, 4> rigs_{};
    platform::RoutineRunner::Id battleLoop_ = 0;
};
