#pragma once

#include "Battle/BattleUnit.h"
#include "platform/rig/WeaponType.h"

namespace platform {
class AudioSource;
class Canvas;
class CharacterRig;
class SortingGroup;
class Sprite;
}  // namespace platform

// The hero or a companion in battle, shown by its character rig. Its reach follows the weapon
// kind the rig carries at `Init`, which equipment (hero) or the companion screen sets.
class CharacterBattle : public BattleUnit {
public:
    static constexpr const char* arrowPrefab = "Prefabs/Arrow";
    static constexpr const char* staffBulletPrefab = "Prefabs/StaffBullet";
    // A canvas of the fighter hidden when the scene starts; the hp bar lives on its own canvas.
    static constexpr const char* uiCanvasName = "UICanvas";

    platform::Ref<platform::CharacterRig> character;
    platform::Ref<platform::Canvas> uiCanvas;
    platform::Ref<platform::SortingGroup> sortingGroup;
    platform::Ref<platform::GameObject> arrowPool;
    platform::Ref<platform::GameObject> staffBulletPool;
    platform::Ref<platform::GameObject> arrowPos;
    platform::Ref<platform::AudioSource> swardSound;
    float defaultVol = 1;
    // Survives Init, so slash and jab keep alternating across battles.
    bool lastSlash = false;

    static float AttackLengthOf(platform::WeaponType weapon);

    void UpdateUI(float hp) override;
    void Init(const AttributeVector& attribute_List) override;

    void FindTarget() override;
    void Attack() override;
    void Dead() override;
    void Run(platform::Vector3 targetPos) override;
    void Idle() override;
    void SetLayerSort(int index) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void Shoot(platform::GameObject* pool, const char* prefab,
               std::shared_ptr<const platform::Sprite> sprite);
    void Swing();
    void HideSwordSound();
    platform::Routine AttackDelay();
};
