#include <benchmark/benchmark.h>

#include "Battle/BattleManager.h"
#include "Battle/Enemy.h"
#include "Character/CharacterBattle.h"
#include "Scenes/BattlePrefabs.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/resources/Resources.h"

namespace {

using platform::GameObject;

constexpr double kStep = 1.0 / 64;

AttributeVector Enduring() {
    AttributeVector v{};
    At(v, AttributeType::attack) = 10;
    At(v, AttributeType::defence) = 100;
    At(v, AttributeType::hp) = 1e9f;
    At(v, AttributeType::dodge) = 100;
    return v;
}

// One battle frame of the hero and three companions against `enemies` monsters that nobody
// can kill, so every unit keeps finding, walking and striking.
void BattleFrame(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    platform::Random::Seed(1);
    platform::Time::Reset();
    BattlePrefabs::Register();
    platform::Scene scene("Battle");
    BattleManager* manager = nullptr;
    scene.Build([&](platform::Scene& s) {
        BattlePrefabs::BuildPools(s);
        GameObject& holder = s.CreateObject("BattleManager");
        holder.SetActive(false);  // only its lists are used
        manager = &holder.AddComponent<BattleManager>();
    });
    BattleManager::instance = manager;
    BattleManager::startBattle = true;
    scene.Build([&](platform::Scene& s) {
        for (int i = 0; i < 4; ++i) {
            GameObject& fighter = s.CreateObject("Fighter");
            fighter.transform.localPosition = {-6.5f, 0.8f - 1.4f * static_cast<float>(i), 0};
            manager->curCharacter_List.emplace_back(&BattlePrefabs::BuildFighter(fighter));
        }
    });
    for (const auto& unit : manager->curCharacter_List) {
        unit->Init(Enduring());
    }
    const auto count = state.range(0);
    scene.Build([&](platform::Scene&) {
        for (std::int64_t i = 0; i < count; ++i) {
            GameObject& object = platform::Resources::Instantiate("Prefabs/Enemy/Goblin Variant");
            object.transform.localPosition = {1 + static_cast<float>(i % 7),
                                              1 - static_cast<float>(i % 6), 0};
            manager->curEnemy_List.emplace_back(object.GetComponent<Enemy>());
        }
    });
    for (const auto& unit : manager->curEnemy_List) {
        unit->Init(Enduring());
    }
    for (int warm = 0; warm < 64; ++warm) {
        scene.Tick(kStep);
    }
    for (auto _ : state) {
        scene.Tick(kStep);
    }
    state.SetComplexityN(count);
    BattleManager::startBattle = false;
    BattleManager::instance = nullptr;
    scene.Teardown();
    platform::Resources::Reset();
}

BENCHMARK(BattleFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
