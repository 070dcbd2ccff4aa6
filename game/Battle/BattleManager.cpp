/*
 * Builds a battle from a stage's texts, then watches it from a coroutine that wakes once a second.
 * Init reads the stage, clears the old enemies, fields the party, creates the enemies of all waves
 * at once and starts the loop. Each pass sorts both sides for drawing and then checks for defeat,
 * a cleared wave or victory, which it reports to the battle panel. enemy_List holds what is left
 * of all waves, while curEnemy_List holds just the wave being fought. DeInit stops the loop and
 * clears the field.
 */
#include "Battle/BattleManager.h"

#include <algorithm>
#include <string>

#include "Battle/BattlePanel.h"
#include "Battle/BattleUnit.h"
#include "Battle/ObjectPools.h"
#include "Character/CharacterBattle.h"
#include "Companion/CompanionManager.h"
#include "DataBase/Adventure.h"
#include "DataBase/Companion.h"
#include "DataBase/ContentBounds.h"
#include "Managers/GameManager.h"
#include "Managers/PowerManager.h"
#include "Static/ContentError.h"
#include "Static/Saturating.h"
#include "Static/SceneTags.h"
#include "platform/core/QuitRequest.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Slider.h"

namespace {

// Enemies in one full column. SetCurEnemyPos spaces the rows by a quarter of the height, one less
// than this number, so the two must change together.
constexpr int kColumnSize = 5;
constexpr float kBossInset = 0.1f;

template <class Unit>
void SortByScreenHeight(std::vector<platform::Ref<Unit>>& units) {
    // Empty references go first because the comparison dereferences both sides. This shortens the
    // caller's own list, so CheckOutcome no longer counts them.
    std::erase_if(units, [](const platform::Ref<Unit>& unit) { return !unit; });
    // A stable sort keeps units that compare equal in their earlier order, so they do not swap
    // layers from one pass to the next.
    std::stable_sort(units.begin(), units.end(),
                     [](const platform::Ref<Unit>& a, const platform::Ref<Unit>& b) {
                         return a->CompareTo(*b) < 0;
                     });
    int order = 1;
    for (const auto& unit : units) {
        unit->SetLayerSort(order++);
    }
}

void Place(BattleUnit& unit, float x, float y) {
    unit.transform().SetPosition({x, y, 0});
}

}  // namespace

// startBattle is static and outlives this object, so it has to be cleared by hand.
void BattleManager::Release() {
    startBattle = false;
}

void BattleManager::StartStep() {
    enemyType_List = GameManager::instance->GetDataBaseID().EnemyDB;
    character_List.clear();
    if (charactersParent) {
        for (CharacterBattle* unit : charactersParent->GetComponentsInChildren<CharacterBattle>()) {
            const auto index = character_List.size();
            // initPos and rigs_ have the same four places, so one check covers both. A fifth unit
            // would still join character_List, but with no rig it could not be fielded by
            // InitCharacters.
            if (index < initPos.size()) {
                initPos[index] = unit->transform().position();
                rigs_[index] = unit;
            }
            character_List.emplace_back(unit);
        }
    }
    if (auto* canvas = gameObject().scene().FindWithTag(SceneTags::uiCanvas)) {
        battlePanel = canvas->GetComponentInChildren<BattlePanel>(true);
    }
}

// Null for an id outside 0 to 3 and for a place that no scene unit filled. Callers may pass an id
// unchecked.
CharacterBattle* BattleManager::RigOf(std::int32_t id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= rigs_.size()) {
        return nullptr;
    }
    return rigs_[static_cast<std::size_t>(id)].get();
}

std::string BattleManager::EnemyPrefabPath(const EnemyType& enemy) {
    return "Prefabs/Enemy/" + enemy.Path + " Variant";
}

// Parses the waves and the three attribute texts, then checks that each enemy to be created has a
// template. An id that is not in enemyType_List raises no error here; ForcesOf and CreateEnemies
// skip such a group.
BattleManager::StagePlan BattleManager::ReadStage(const AdventureType& stage) const {
    const std::string row = std::to_string(stage.ID);
    const auto read = [&](const char* field, auto parse) {
        return ContentError::ReadAt("AdventureDB", stage.ID, field, parse);
    };
    StagePlan plan;
    plan.waves = read("Enemys", [&] {
        auto waves = TextSyntax::ParseEnemyWaves(stage.Enemys);
        ContentBounds::CheckEnemyWaves(waves);
        return waves;
    });
    plan.normal = read("Normal", [&] { return TextSyntax::ParseEnemyAttributes(stage.Normal); });
    plan.elite = read("Elite", [&] { return TextSyntax::ParseEnemyAttributes(stage.Elite); });
    plan.boss = read("Boss", [&] { return TextSyntax::ParseEnemyAttributes(stage.Boss); });
    for (const auto& wave : plan.waves) {
        for (const auto& group : wave) {
            const auto* enemy = FindEnemyType(group.id);
            // A group with a count of 0 or less creates nothing, so its template is not required.
            if (enemy && group.count > 0 &&
                !platform::Resources::HasPrefab(EnemyPrefabPath(**enemy))) {
                throw ContentError("AdventureDB", row, "Enemys",
                                   "enemy " + std::to_string(group.id) + " has no template \"" +
                                       EnemyPrefabPath(**enemy) + "\"");
            }
        }
    }
    return plan;
}

const AttributeVector& BattleManager::StagePlan::AttributesOf(std::int32_t kind) const {
    return kind == bossKind ? boss : kind == eliteKind ? elite : normal;
}

// Merges the stage's groups into one entry per enemy type and rates each wave by the summed power
// of its enemies. Waves rated 300 and 500 give a recommended power of 500, not 800.
BattleManager::StageForces BattleManager::ForcesOf(const AdventureType& stage) const {
    const StagePlan plan = ReadStage(stage);
    StageForces forces;
    for (const auto& wave : plan.waves) {
        std::int64_t wavePower = 0;
        for (const auto& group : wave) {
            const auto* enemy = FindEnemyType(group.id);
            if (!enemy || group.count <= 0) {
                continue;
            }
            // The product is taken in double because power times count could overflow 64 bits. The
            // cast back and the sum both saturate.
            const double groupPower =
                static_cast<double>(PowerManager::PowerOf(plan.AttributesOf(group.kind))) *
                group.count;
            wavePower = SaturatingAdd(wavePower, SaturatingCast<std::int64_t>(groupPower));
            // Any kind other than boss or elite counts as normal, the same rule AttributesOf uses
            // to pick the attributes.
            const auto rank = group.kind == bossKind || group.kind == eliteKind
                                  ? static_cast<EnemyKind>(group.kind)
                                  : normalKind;
            // Entries are matched by shared pointer. FindEnemyType returns the same row for the
            // same id, so three normal enemies in one wave and two elites of that type in another
            // become one entry with count 5 and rank elite.
            auto foe = std::ranges::find(forces.foes, *enemy, &StageForces::Foe::type);
            if (foe == forces.foes.end()) {
                forces.foes.push_back({*enemy, 0, rank});
                foe = std::prev(forces.foes.end());
            }
            foe->count = SaturatingAdd(foe->count, group.count);
            foe->rank = std::max(foe->rank, rank);
        }
        forces.recommendedPower = std::max(forces.recommendedPower, wavePower);
    }
    return forces;
}

void BattleManager::AttributeListInit(AttributeVector& attribute_List) {
    attribute_List.fill(0);
}

// ReadStage can throw, so it stays ahead of every change. DestroyEnemies must come before
// CreateEnemies, which appends to the enemy lists without clearing them.
void BattleManager::Init(const Adventure& adventure) {
    const StagePlan plan = ReadStage(*adventure.adventureType);
    if (bossHpSlider) {
        bossHpSlider->gameObject().SetActive(false);
    }
    curEnemyWave = 0;
    DestroyEnemies();
    InitCharacters();
    if (!CreateEnemies(plan)) {
        // The game is quitting: a battle short of its enemies must be neither fought nor won.
        startBattle = false;
        StopCoroutine(battleLoop_);
        battleLoop_ = 0;
        return;
    }
    SetCurEnemyPos();

    // Set before the loop starts, because BattleStart tests the flag first and would end at once
    // if it were false.
    startBattle = true;
    StopCoroutine(battleLoop_);
    battleLoop_ = StartCoroutine(BattleStart());
}

// Hides all rigs, then brings back the hero and the companions that fill a slot. The number
// fielded becomes battleCharacterNum, which CharacterAllAlive later compares with the units still
// listed.
void BattleManager::InitCharacters() {
    curCharacter_List.clear();
    for (const auto& unit : character_List) {
        if (unit) {
            unit->gameObject().SetActive(false);
        }
    }
    const auto enter = [&](std::size_t place, const AttributeVector& attributes) {
        // RigOf's range check also protects the initPos index below. A place without a rig is
        // skipped and not counted as a fighter.
        CharacterBattle* unit = RigOf(static_cast<std::int32_t>(place));
        if (!unit) {
            return;
        }
        unit->gameObject().SetActive(true);
        unit->Init(attributes);
        unit->transform().SetPosition(initPos[place]);
        curCharacter_List.emplace_back(unit);
    };
    if (auto power = PowerManager::instance) {
        enter(0, power->attribute_List);
    }
    if (auto companions = CompanionManager::instance) {
        // Place 0 is the hero's, so companion slot 0 uses rig 1 and slot 2 uses rig 3. An empty
        // slot leaves its rig hidden.
        for (std::size_t slot = 0; slot < companions->companionArr.size(); ++slot) {
            if (const auto& companion = companions->companionArr[slot]) {
                enter(slot + 1, companion->attribute_List);
            }
        }
    }
    battleCharacterNum = static_cast<std::int32_t>(curCharacter_List.size());
}

// The result points into enemyType_List, so it is valid only until that list changes. Null means
// no row has the id; with duplicate ids the first row wins.
const std::shared_ptr<const EnemyType>* BattleManager::FindEnemyType(std::int32_t id) const {
    const auto found = std::ranges::find(enemyType_List, id, &EnemyType::ID);
    return found == enemyType_List.end() ? nullptr : &*found;
}

// Creates the enemies of every wave up front, but leaves only the first wave active and listed in
// curEnemy_List. NextWave later switches on the others by their wave number.
bool BattleManager::CreateEnemies(const StagePlan& plan) {
    for (std::size_t w = 0; w < plan.waves.size(); ++w) {
        for (const auto& group : plan.waves[w]) {
            const auto* enemy = FindEnemyType(group.id);
            for (std::int32_t n = 0; enemy && n < group.count; ++n) {
                // Checked before each unit, so a quit can stop the work in the middle of a group.
                // Units already made stay in enemy_List for DestroyEnemies to clear.
                if (platform::QuitRequest::Raised()) {
                    return false;
                }
                BattleUnit& unit = CreateEnemy(**enemy, group.kind, plan);
                unit.wave = static_cast<std::int32_t>(w);
                enemy_List.emplace_back(&unit);
                if (w == 0) {
                    curEnemy_List.emplace_back(&unit);
                } else {
                    unit.gameObject().SetActive(false);
                }
            }
        }
    }
    return true;
}

BattleUnit& BattleManager::CreateEnemy(const EnemyType& enemy, std::int32_t kind,
                                       const StagePlan& plan) {
    auto& object = platform::Resources::Instantiate(EnemyPrefabPath(enemy), enemyParent.get());
    auto& unit = *object.GetComponent<BattleUnit>();
    if (kind == bossKind && bossHpSlider) {
        unit.SetBoss(*bossHpSlider, enemy.Name);
    }
    unit.Init(plan.AttributesOf(kind));
    return unit;
}

void BattleManager::DestroyEnemies() {
    for (const auto& unit : enemy_List) {
        if (unit) {
            // Out of play at once: destruction waits for the end of the frame.
            unit->gameObject().SetActive(false);
            platform::Destroy(unit->gameObject());
        }
    }
    enemy_List.clear();
    curEnemy_List.clear();
}

// Lays the current wave out in columns of five from the left, with the remainder in a last column
// and the boss apart on the right. Without both corner markers the units stay where they are.
void BattleManager::SetCurEnemyPos() {
    if (!enemyPos_UpLeft || !enemyPos_DownRight) {
        return;
    }
    const platform::Vector3 upLeft = enemyPos_UpLeft->transform.position();
    const platform::Vector3 downRight = enemyPos_DownRight->transform.position();
    const float width = std::abs(upLeft.x - downRight.x);
    const float height = upLeft.y - downRight.y;

    platform::Ref<BattleUnit> boss;
    // The boss leaves the list while the grid is worked out, so it takes no place among the
    // others. It is put back at the end.
    if (auto found =
            std::ranges::find_if(curEnemy_List, [](const auto& u) { return u && u->isBoss; });
        found != curEnemy_List.end()) {
        boss = *found;
        curEnemy_List.erase(found);
    }

    const int n = static_cast<int>(curEnemy_List.size());
    // Seven enemies give one full column and a rest of 2. With a width of 4 the spacing is 4 / 2 =
    // 2, so the full column stands at the left edge and the other two stand 2 to its right.
    const int columns = n / kColumnSize;
    const int rest = n % kColumnSize;
    const float spacing = width / static_cast<float>(columns + 1);
    for (int k = 0; k < columns; ++k) {
        for (int row = 0; row < kColumnSize; ++row) {
            Place(*curEnemy_List[static_cast<std::size_t>(k * kColumnSize + row)],
                  upLeft.x + spacing * static_cast<float>(k),
                  upLeft.y - height * static_cast<float>(row) / 4);
        }
    }
    const float lastX = upLeft.x + spacing * static_cast<float>(columns);
    for (int i = 0; i < rest; ++i) {
        // A single leftover stands at mid-height, which also avoids dividing by rest - 1 = 0. Two
        // leftovers take the bottom and the top, and three add the middle.
        const float y =
            rest == 1 ? downRight.y + height / 2
                      : downRight.y + height * static_cast<float>(i) / static_cast<float>(rest - 1);
        Place(*curEnemy_List[static_cast<std::size_t>(n - 1 - i)], lastX, y);
    }

    if (boss) {
        curEnemy_List.push_back(boss);
        Place(*boss, downRight.x + kBossInset, downRight.y + height / 2);
    }
}

bool BattleManager::CharacterAllAlive() const {
    return static_cast<std::int32_t>(curCharacter_List.size()) >= battleCharacterNum;
}

void BattleManager::SortLayers() {
    SortByScreenHeight(character_List);
    SortByScreenHeight(curEnemy_List);
}

// Removes the finished wave, moves the counter on and activates the enemies of the next one. After
// the last wave enemy_List is empty, which CheckOutcome takes as victory.
void BattleManager::NextWave() {
    for (const auto& unit : enemy_List) {
        if (unit && unit->wave == curEnemyWave) {
            unit->gameObject().SetActive(false);
            platform::Destroy(unit->gameObject());
        }
    }
    // Destruction waits for the end of the frame, so these references may still be set and must be
    // dropped by wave number now. The loop below relies on no empty reference being left.
    std::erase_if(enemy_List,
                  [&](const auto& unit) { return !unit || unit->wave == curEnemyWave; });
    ++curEnemyWave;
    if (battlePanel) {
        battlePanel->EnemyWaveChange(curEnemyWave);
    }
    for (const auto& unit : enemy_List) {
        if (unit->wave == curEnemyWave) {
            unit->gameObject().SetActive(true);
            curEnemy_List.push_back(unit);
        }
    }
    SetCurEnemyPos();
}

// Defeat is tested first, so if both sides are gone in the same pass the battle is lost.
bool BattleManager::CheckOutcome() {
    if (curCharacter_List.empty()) {
        RecallDamageNumbers();
        if (battlePanel) {
            battlePanel->BattleFail();
        }
        return true;
    }
    if (!curEnemy_List.empty()) {
        return false;
    }
    NextWave();
    // Enemies of a later wave remain. If the wave just opened has none, because its ids were
    // unknown, the next pass moves on again.
    if (!enemy_List.empty()) {
        return false;
    }
    RecallDamageNumbers();
    if (battlePanel) {
        battlePanel->BattleSuccess();
    }
    return true;
}

void BattleManager::RecallDamageNumbers() const {
    ObjectPools::Recall(gameObject().scene(), ObjectPools::damageShow);
}

// The first check comes before any wait. SortLayers must precede CheckOutcome because it removes
// the empty references that would make a beaten wave look alive. A decided battle leaves
// startBattle set until DeInit clears it.
platform::Routine BattleManager::BattleStart() {
    while (startBattle) {
        SortLayers();
        // A decided battle is reported once; leaving or fighting again replaces this loop.
        if (CheckOutcome()) {
            co_return;
        }
        co_await platform::WaitForSeconds{1};
    }
}

// The flag falls and the loop stops before the field is cleared; otherwise a pass of the loop
// could take the emptied lists for a defeat.
void BattleManager::DeInit() {
    startBattle = false;
    StopCoroutine(battleLoop_);
    battleLoop_ = 0;
    StartCoroutine(BattleDeInit());
}

platform::Routine BattleManager::BattleDeInit() {
    // Fallen rigs go too, so a lost battle leaves nobody lying on the field.
    for (const auto& unit : character_List) {
        if (unit) {
            unit->gameObject().SetActive(false);
        }
    }
    curCharacter_List.clear();
    DestroyEnemies();
    RecallDamageNumbers();
    // The clearing above is done before this wait. The co_await is also what makes this function a
    // coroutine.
    co_await platform::NextFrame{};
}
