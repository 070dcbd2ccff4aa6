// Frames and set-up of a real battle in the headless game scene: the hero and three companions
// (sword, bow, staff, great sword) against one wave of `enemies` monsters nobody can kill, so
// every unit keeps finding targets, walking, striking, shooting and showing damage numbers.
// A stage may hold only a few dozen enemies a wave, so the benchmark enters a stage of one and
// makes the rest of the wave the way the battle's set-up does.
//
// First pass (RelWithDebInfo in build/, on a machine shared with seven other builds, load 15-20):
//
//                      before (1 run)   after (median of 3 / of 5)
//   BattleFrame/100       62 us            21 us / 24 us
//   BattleFrame/1000     813 us           224 us / 210 us
//   BattleFrame/2000    1609 us           655 us / 692 us
//   BattleSetUp/100      3.0 ms           0.68 ms
//   BattleSetUp/1000     188 ms           7.0 ms
//
// Before, every frame walked all behaviours three times over fresh copies of the whole list,
// and every new enemy, damage number and projectile searched the whole scene for its pool. Now
// a frame walks only the behaviours that update or wait, the end-of-frame pass runs only when
// something waits for it, and the pools are found once.
//
// Second pass (Release in build-rel/, load 10-20, so wall times swing by half between runs:
// the best CPU time of 7 repetitions, and per frame from callgrind with a 1 MB last-level cache
// like this machine's L2, counted between the start and the end of the timed loop):
//
//                      before                          after
//                      best    instr.   1 MB misses    best    instr.   1 MB misses
//   BattleFrame/100    14.2 us   189 k        4        10.3 us   126 k        3
//   BattleFrame/1000    174 us  1672 k     42.7 k       124 us  1060 k     27.9 k
//   BattleFrame/2000    350 us  3335 k     88.5 k       263 us  2117 k     60.9 k
//   1000 / 100          12.3x    8.8x                   12.0x    8.4x
//   2000 / 1000          2.0x    2.0x                    2.1x    2.0x
//   BattleSetUp/1000    6.5 ms                          6.2 ms
//
// Then each monster looked its motion up by name three times a frame and rewrote every part's
// colour and turn; each world position walked the parents once for scale, once per level for
// the turn and once for the position; a pass walked all its members once more to drop leavers
// and merged joiners with a fresh buffer; pools searched their children from the first for an
// idle one, and destroying a wave took each enemy out of its parent's list one search at a
// time. Now the motion is kept when it changes, only swaying parts turn and colours are written
// only around a fade, a world pose is one walk, leavers drop out as a pass runs, a pool resumes
// past the children known to be active, and destroyed children leave their parent in one pass.
// The work per monster is linear (instructions 2000 / 1000 = 2.0x); what still makes 1000
// monsters dearer each than 100 is memory: about 28 cache lines per monster a frame (its
// behaviours, objects, part joints, routine entries and the life tokens its handles read),
// which for 1000 monsters no longer fit in the 1 MB L2 that holds 100. With the crowd made
// beside a stage of one (the same units, set-up and places), the best of 7 after: 9.9 us,
// 110 us, 242 us (11.1x, 2.2x), set-up of 1000 5.6 ms.
//
// Third pass (Release in build-rel/, load 11-20; before, the instructions and misses are the
// second pass's, of the same code; the 100 case counted over 428 frames):
//
//                      before                          after
//                      best    instr.   1 MB misses    best    instr.   1 MB misses
//   BattleFrame/100    10.5 us   126 k        3         9.6 us   111 k        2.6
//   BattleFrame/1000    120 us  1060 k     27.9 k       113 us   962 k     15.7 k
//   BattleFrame/2000    279 us  2117 k     60.9 k       264 us  1912 k     40.9 k
//   1000 / 100          11.4x    8.4x                   11.8x    8.7x
//   2000 / 1000          2.3x    2.0x                    2.3x    2.0x
//   BattleSetUp/1000    6.2 ms                          7.0 ms
//
// Before, a frame looked into every waiting routine's entry to learn that its wait was not
// over, and into each again to ask whether any was left; every handle read its object's life
// from a control block of its own; each behaviour's owner, flags and routines lay wherever the
// allocator put them, over two or three lines; a monster's animation read all its parts to turn
// the two that sway, and a fighter's per-frame fields were spread over 500 bytes. Now an owner
// keeps the moment before which none of its waits can be over and a count of its routines;
// lives are counted in slots of one table that never moves; a behaviour begins on a cache line
// that holds all a frame reads of it; the animation keeps its swaying joints apart and its
// per-frame fields in two lines, and the fighter's come first. A monster now costs about 16
// lines a frame (its two behaviours' first lines and fields, the joints it writes, its world
// position), still more than 1 MB holds for 1000 of them; the times swing by a third between
// runs on this machine, more than the change.
//
// Fourth pass (Release in build-rel/, pinned to one CPU, the two builds' runs interleaved, 24
// repetitions each: best / median; instructions and 1 MB misses per frame from callgrind over
// 512 frames of 100 and 128 of 1000 and 2000):
//
//                      before                               after
//                      best / median   instr.  1 MB misses  best / median   instr.  1 MB misses
//   BattleFrame/100     8.0 / 8.2 us    110 k       3        7.5 / 7.8 us    102 k       3
//   BattleFrame/1000   87.9 / 92.2 us   934 k    14.8 k     79.4 / 87.1 us   862 k    11.8 k
//   BattleFrame/2000    216 / 233 us   1861 k    40.5 k      200 / 227 us   1721 k    35.6 k
//   1000 / 100         11.0x / 11.2x    8.5x                10.6x / 11.2x    8.5x
//   2000 / 1000         2.5x / 2.5x     2.0x       2.7x      2.5x / 2.6x     2.0x       3.0x
//   BattleSetUp/1000    5.2 / 7.0 ms                         6.4 / 8.7 ms
//
// That was a quiet hour; in a busy one the same builds gave 10.0 / 13.8, 109 / 144 and
// 291 / 341 us before and 9.6 / 11.4, 118 / 139 and 304 / 437 us after, so the ratios move by
// more than the change. Before, a pass read each member's start order from the behaviour to
// merge joiners, every behaviour looked into its object for the destroy flag, an object's
// transform and parent lay over two lines half the time, and a damage number searched its
// components for its fade and looked its trigger up twice, every frame. Now a pass keeps the
// start order beside each member, a component is told when it leaves with its object, an object
// begins on a line that holds its transform and parent, a damage number keeps its fade, and a
// pass asks memory for the front lines of the behaviour eight places ahead and for the object of
// the one four ahead (3% at 1000). Aligned objects are dearer to allocate, which the set-up pays. A
// monster still touches about 18 lines a frame at 2000: the pass reads its two behaviours' first
// lines and the fighter's again for its routines; the animation its fields, the body and the
// swaying joints it writes and the list of them; the fighter its fields (100 to 200 bytes in, and
// its animation handle 700 in), its object and the life slot of its animation. At 1000 a third of
// them still hit the 1 MB L2, at 2000 none do, which the prefetch cannot hide for the lines
// behind pointers: what is left for 2000 / 1000 is fitting a monster in fewer lines (its
// per-frame state side by side, not spread over six objects) or visiting only the routines due.
//
// Fifth pass (Release in build-rel/, pinned to one CPU, the two builds' runs interleaved, 24
// repetitions each: best / median, while a sanitizer build ran its tests beside; instructions
// and 1 MB misses per frame from callgrind over 128 frames of each size, before and after alike):
//
//                      before                               after
//                      best / median   instr.  1 MB misses  best / median   instr.  1 MB misses
//   BattleFrame/100     8.5 / 9.2 us    121 k       0        8.2 / 9.1 us    114 k       0
//   BattleFrame/1000   89.1 / 103 us   1016 k    11.9 k     86.5 / 109 us    936 k     9.5 k
//   BattleFrame/2000    221 / 240 us   2027 k    35.5 k      218 / 265 us   1869 k    32.6 k
//   1000 / 100         10.5x / 11.3x    8.4x                10.5x / 12.0x    8.2x
//   2000 / 1000         2.5x / 2.3x     2.0x       3.0x      2.5x / 2.4x     2.0x       3.4x
//   BattleSetUp/1000    5.9 / 6.9 ms                         5.6 / 8.9 ms
//
// A second such run, busier, gave 9.3 / 9.9, 111 / 121 and 256 / 309 us before and
// 9.2 / 9.7, 108 / 118 and 248 / 286 us after (2000 / 1000: 2.3x / 2.6x before, 2.3x / 2.4x
// after): the medians move between runs by more than the change, and the goal of 10.5x and 2.1x
// is met in neither.
// Before, the routine pass read every owner of a routine each frame to learn that none of its waits
// was over, though most monsters sit in the waits of an attack cycle, and a fighter's per-frame
// fields began 16 bytes before a line and ran over three. Now an owner whose waits all lie ahead
// sleeps in a queue of each clock by the earliest moment one may be over, and joins the pass only
// then (6 to 8% fewer instructions); the fighter's per-frame fields fill the line after its
// behaviour's, with fields read only when something happens filling the gap before them, and a
// monster's attack flag and animation handle stay on one line. A monster now costs about 16 lines a
// frame at 2000: the swaying joints it writes and their list (3), the pass reading both behaviours'
// first lines (2) and its list, the animation's fields (2, and the name it compares for a third),
// the body and the unit's object, the fighter's line, its animation handle and that handle's life
// slot. With a fifth fewer misses at 1000 (1 MB holds more of the crowd) and 8% fewer at 2000, the
// ratio of misses grew to 3.4x; what is left is mostly the animation, whose joints are objects of
// their own.
//
// Sixth pass (Release in build-rel/, pinned to one CPU, the two builds' runs interleaved, 20
// repetitions each: best / median; callgrind counted over the warm-up and one timed frame, 258
// frames with the first one's starts, the same way for both builds):
//
//                      before                               after
//                      best / median   instr.  1 MB misses  best / median   instr.  1 MB misses
//   BattleFrame/100    10.5 / 15.4 us                       10.0 / 12.4 us
//   BattleFrame/1000    125 / 178 us    1305 k    11.4 k      112 / 135 us   1312 k     5.2 k
//   BattleFrame/2000    318 / 386 us    2491 k    36.2 k      277 / 323 us   2505 k    28.2 k
//   1000 / 100         11.9x / 11.6x                        11.2x / 10.8x
//   2000 / 1000         2.5x / 2.2x     1.9x       3.2x      2.5x / 2.4x     1.9x       5.4x
//   BattleSetUp/1000   9.5 to 12 ms (best, in four runs)    11 to 17 ms (the same runs)
//
// This machine ran the same builds at two thirds of the speed of the fifth pass's, and the set-up
// of 1000 moved between runs by half its time, more than either change. Before, every frame a
// fighter wrote its facing to its figure (reading that object and its handle's life), a monster's
// animation kept its swaying joints in a list of their own and the name it compares to the one a
// caller asks for on a line after its motion, and each monster held its own copy of its look. Now
// a fighter writes its facing only when it turns, the animation keeps up to four swaying joints
// on the line after its clock, and monsters of one kind share one look, in which the animation
// finds its motion and that motion's name. A monster now touches about 11 lines a frame (its two
// behaviours' first lines, their per-frame fields (three), the body and the swaying joints it
// writes, its object and its animation's life): 1000 of them fit in 1 MB and miss half as often,
// 2000 do not, so the ratio of misses grew again. What is left for 2000 / 1000 is the joints,
// objects of their own that a frame writes, and the two behaviours a monster is made of.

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

void BattleFrame(benchmark::State& state) {
    BattleWorld world;
    world.EnterCrowdedStage(world.Stage(), state.range(0));
    world.runner().RunFrames(kWarmFrames);
    if (const std::string missing = world.MissingWork(); !missing.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    for (auto _ : state) {
        world.runner().RunFrames(1);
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
    ->Arg(100)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
BENCHMARK(BattleSetUp)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
