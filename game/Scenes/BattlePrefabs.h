#pragma once

class CharacterBattle;
struct EnemyType;

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

// The battle's templates: projectiles, damage numbers, one enemy per look of the database,
// and the pieces of a fighter that the game scene builds its party from.
class BattlePrefabs {
public:
    BattlePrefabs() = delete;

    // Registers "Prefabs/Arrow", "Prefabs/StaffBullet", "Prefabs/DamageShow" and
    // "Prefabs/Enemy/<Path> Variant" for every enemy of the shipped database.
    static void Register();
    static void RegisterEnemy(const EnemyType& enemy);

    // The object pools, tagged and named as `ObjectPools` finds them.
    static platform::GameObject& BuildPools(platform::Scene& scene);
    // A party fighter under `parent`; `id` 0 is the hero, 1 to 3 the companion slots.
    static platform::GameObject& BuildCharacter(platform::Scene& scene,
                                                platform::GameObject* parent, const char* name,
                                                int id);
    // Makes `root` a party fighter: rig, world hp bar, swing sound, launch point and collider.
    // For the scene builder, which holds the creation steps until the tree is complete.
    static CharacterBattle& BuildFighter(platform::GameObject& root);
};
