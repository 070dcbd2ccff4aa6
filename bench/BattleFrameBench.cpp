// Frames and set-up of a real battle in the headless game scene: the hero and three companions
// (sword, bow, staff, great sword) against one wave of `enemies` monsters nobody can kill, so
// every unit keeps finding targets, walking, striking, shooting and showing damage numbers.
// A stage may hold only a few dozen enemies a wave, so the benchmark enters a stage of one and
// makes the rest of the wave the way the battle's set-up does.
//
// A wave holds at most 50 enemies, so 50 is the largest real battle; 100, 1000 and 2000 are
// scale checks; the fresh game's guide is skipped, as a player facing fifty is past it. Release in
// build-rel/, pinned to one CPU on a machine shared with other builds (load 6-9): best / median
// CPU time of 12 runs; instructions and misses of a 1 MB last-level cache (this machine's L2)
// per timed frame from callgrind (--toggle-collect='*TimedFrame*' --cache-sim=yes
// --LL=1048576,16,64):
//
//                      best / median     instr.   1 MB misses
//   BattleFrame/10      3.19 / 3.24 us
//   BattleFrame/50      14.7 / 14.8 us    257 k          4
//   BattleFrame/100     7.36 / 7.41 us    120 k          9
//   BattleFrame/1000    73.0 / 74.3 us    963 k       21.6 k
//   BattleFrame/2000     151 / 156 us    1972 k       44.0 k
//   BattleSetUp/100     0.40 / 0.42 ms
//   BattleSetUp/1000    3.73 / 3.75 ms
//
// Up to a wave of 50 the units of a side are kept apart as they are drawn (FieldSpacing, which
// at 50 crowded foes meets every pair): about 190 k of the 257 k instructions at 50; a field
// with a larger side is left as it stands.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Battle/BattleManager.h"
#include "Battle/BattlePanel.h"
#include "Character/CharacterBattle.h"
#include "Companion/CompanionManager.h"
#include "DataBase/Adventure.h"
#include "DataBase/Companion.h"
#include "Harness/ScratchRun.h"
#include "Managers/GameManager.h"
#include "Managers/PowerManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/GuideScreen.h"
#include "Static/SceneTags.h"
#include "UI/NewPlayerGuide.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/Resources.h"
#include "platform/rig/CharacterRig.h"

namespace {

using platform::WeaponType;

constexpr const char* kEnduring = "attack>10/defence>100/hp>1000000000/dodge>100";
constexpr int kWarmFrames = 64 * 4;

AttributeVector Enduring() {
    AttributeVector v{};
    At(v, AttributeType::attack) = 10;
    At(v, AttributeType::defence) = 100;
    At(v, AttributeType::hp) = 1e9f;
    At(v, AttributeType::dodge) = 100;
    return v;
}

// The game scene started in a data folder of its own, with a party of four that cannot fall.
class BattleWorld {
public:
    BattleWorld() : run_(1) {
        platform::SceneManager::LoadScene(GameScene::index);
        runner_.RunFrames(1);
        SkipTheGuide();
        HireParty();
    }
    BattleWorld(const BattleWorld&) = delete;
    BattleWorld& operator=(const BattleWorld&) = delete;

    BattleManager& manager() const { return *BattleManager::instance; }
    BattlePanel& panel() const { return *manager().battlePanel; }
    platform::HeadlessRunner& runner() { return runner_; }

    // A stage of one enduring enemy of the first kind of the database.
    std::shared_ptr<Adventure> Stage() const {
        auto type = std::make_shared<AdventureType>();
        type->ID = 199000001;
        type->Chapter = 1;
        type->Num = 1;
        type->StarCondition = "999";
        type->Enemys = std::to_string(FirstEnemy().ID) + "*0>1";
        type->Normal = type->Elite = type->Boss = kEnduring;
        auto save = std::make_shared<AdventureSave>();
        save->ID = type->ID;
        return std::make_shared<Adventure>(type, save);
    }

    // Enters the stage with a first wave of `count` such enemies. A stage may hold far fewer, so
    // the rest join its one enemy as the battle's set-up makes them, and all take their places.
    void EnterCrowdedStage(const std::shared_ptr<Adventure>& stage, std::int64_t count) {
        panel().PanelInit(stage);
        BattleManager& battle = manager();
        const AttributeVector attributes = battle.ReadStage(*stage->adventureType).normal;
        const std::string prefab = BattleManager::EnemyPrefabPath(FirstEnemy());
        for (std::int64_t n = 1; n < count; ++n) {
            auto& object = platform::Resources::Instantiate(prefab, battle.enemyParent.get());
            auto& unit = *object.GetComponent<BattleUnit>();
            unit.Init(attributes);
            battle.enemy_List.emplace_back(&unit);
            battle.curEnemy_List.emplace_back(&unit);
        }
        battle.SetCurEnemyPos();
    }

    // Whether the warm-up showed every kind of work a battle frame does.
    std::string MissingWork() const {
        for (const auto& unit : manager().curCharacter_List) {
            if (!unit->target) {
                return "a fighter has no target";
            }
        }
        auto* pools = platform::SceneManager::ActiveScene()->FindWithTag("ObjectPool");
        for (const char* pool : {"DamageShowPool", "ArrowPool", "StaffBulletPool"}) {
            if (!pools || !pools->Find(pool) || pools->Find(pool)->children().empty()) {
                return std::string("nothing was struck or shot: ") + pool + " is empty";
            }
        }
        return {};
    }

private:
    // A party facing fifty is long past the new player's guide, which would look for its button
    // over the whole UI while no button of its step shows.
    static void SkipTheGuide() {
        const platform::GameObject* canvas =
            platform::SceneManager::ActiveScene()->FindWithTag(SceneTags::uiCanvas);
        canvas->Child(GuideScreen::objectName).GetComponent<NewPlayerGuide>()->OnSkipClick();
    }

    void HireParty() {
        auto& companions = *CompanionManager::instance;
        PowerManager::instance->attribute_List = Enduring();
        constexpr WeaponType kWeapons[] = {WeaponType::Melee1H, WeaponType::Bow,
                                           WeaponType::Firearm1H, WeaponType::Melee2H};
        for (std::size_t slot = 0; slot < companions.companionArr.size(); ++slot) {
            auto companion = companions.companion_List.at(slot);
            companion->attribute_List = Enduring();
            companions.companionArr[slot] = companion;
        }
        for (int id = 0; id < 4; ++id) {
            manager().RigOf(id)->character->weaponType = kWeapons[id];
        }
    }

    static const EnemyType& FirstEnemy() {
        return *GameManager::instance->GetDataBaseID().EnemyDB.front();
    }

    ScratchRun run_;
    platform::HeadlessRunner runner_;
};

// A function of its own, so that callgrind can count the timed frames alone
// (--toggle-collect='*TimedFrame*').
[[gnu::noinline]] void TimedFrame(BattleWorld& world) {
    world.runner().RunFrames(1);
}

void BattleFrame(benchmark::State& state) {
    BattleWorld world;
    world.EnterCrowdedStage(world.Stage(), state.range(0));
    world.runner().RunFrames(kWarmFrames);
    if (const std::string missing = world.MissingWork(); !missing.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    for (auto _ : state) {
        TimedFrame(world);
    }
    state.SetComplexityN(state.range(0));
}

// From entering the stage to the end of the first frame, in which the new units start.
void BattleSetUp(benchmark::State& state) {
    BattleWorld world;
    const auto stage = world.Stage();
    for (auto _ : state) {
        world.EnterCrowdedStage(stage, state.range(0));
        world.runner().RunFrames(1);
        state.PauseTiming();
        if (world.manager().curEnemy_List.size() != static_cast<std::size_t>(state.range(0))) {
            state.SkipWithError("the wave was not set up");
            return;
        }
        // The old battle's enemies are destroyed outside the measured time.
        world.panel().PanelDeInit();
        world.runner().RunFrames(2);
        state.ResumeTiming();
    }
}

BENCHMARK(BattleFrame)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
BENCHMARK(BattleSetUp)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
