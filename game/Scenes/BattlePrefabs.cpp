#include "Scenes/BattlePrefabs.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Art/MonsterLooks.h"
#include "Battle/BattleManager.h"
#include "Battle/DamageShow.h"
#include "Battle/Enemy.h"
#include "Battle/FlyObject.h"
#include "Battle/ObjectPools.h"
#include "Character/CharacterBattle.h"
#include "Character/CharacterInfo.h"
#include "DataBase/DataBaseID.h"
#include "Scenes/UiParts.h"
#include "Static/Look.h"
#include "Static/Settings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Animator.h"
#include "platform/render/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/MonsterAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Scene;
using platform::Vector2;
using platform::Vector3;

constexpr Vector2 kHpBarSize{120, 16};
// Wide enough for a critical hit's number.
constexpr Vector2 kDamageNumberBox{300, 60};
constexpr Color kEnemyHp{0.85f, 0.16f, 0.16f, 1};
// Bars sit just above the head: higher, they read as the bar of the unit standing above.
constexpr Vector3 kCharacterBarOffset{0, 1.9f, 0};
constexpr float kEnemyBarGap = 0.35f;
constexpr Vector3 kLaunchOffset{0.5f, 1.2f, 0};
constexpr float kUnitRadius = 0.6f;
constexpr Vector3 kShadowScale{1.4f, 1.4f, 1};
// Above the backdrop, below every unit: units sort from 1 up.
constexpr int kShadowOrder = -1;
// Scene volume of the swing and shot sounds: with the mix's gain they peak near -6 dBFS, a
// clear step above the music.
constexpr float kEffectVolume = 0.35f;

constexpr const char* kBody = "Body";
// A rig's figure is about a unit wide; its bar sits just above its head.
constexpr float kRigWidth = 1;
// Pictures leave room round what they show: a unit keeps apart from this much of its width.
constexpr float kSolidWidth = 0.6f;
constexpr float kBarGap = 0.1f;

// As wide at least as the hp bar and a gap, so that the bars of two units side by side stay two.
Vector2 FigureSize(float pictureWidth, float height) {
    return {std::max(kSolidWidth * pictureWidth,
                     kHpBarSize.x / platform::Canvas::referencePixelsPerUnit + kBarGap),
            height};
}

// Templates are put together inactive, so the creation steps see the finished object.
GameObject& Inactive(GameObject& object) {
    object.SetActive(false);
    return object;
}

GameObject& Activated(GameObject& object) {
    object.SetActive(true);
    return object;
}

// A world hp bar (a 0..1 slider) with the trailing bar behind its fill.
platform::Slider& BuildHpBar(GameObject& parent, const char* canvasName, Vector3 offset,
                             Color fill) {
    GameObject& canvasObject = parent.CreateChild(canvasName);
    canvasObject.transform.localPosition = offset;
    canvasObject.AddRectTransform().sizeDelta = kHpBarSize;
    canvasObject.AddComponent<platform::Canvas>().renderMode = platform::RenderMode::WorldSpace;
    return UiParts::AddHpBar(canvasObject, "HpBar", RectTransform::Stretch(), fill);
}

platform::AudioSource& AddSound(GameObject& object, const char* clip) {
    auto& source = object.AddComponent<platform::AudioSource>();
    source.clip = platform::Resources::LoadAudioClip(std::string("Sound/") + clip);
    source.volume = kEffectVolume;
    return source;
}

// Outside the unit's sorting group, so no unit ever stands in another one's shadow.
platform::SpriteRenderer& AddShadow(GameObject& root) {
    GameObject& shadow = root.CreateChild("Shadow");
    shadow.transform.localScale = kShadowScale;
    auto& renderer = shadow.AddComponent<platform::SpriteRenderer>();
    renderer.sprite = platform::Resources::LoadSprite("Sprites/Backdrops/Shadow");
    renderer.sortingOrder = kShadowOrder;
    return renderer;
}

GameObject& BuildFlyObject(Scene& scene, GameObject* parent, const char* name, bool withIcon,
                           const char* sprite, const char* clip) {
    GameObject& root = Inactive(scene.CreateObject(name, parent));
    GameObject& body = root.CreateChild("Icon");
    auto& renderer = body.AddComponent<platform::SpriteRenderer>();
    renderer.sprite = platform::Resources::LoadSprite(sprite);
    renderer.sortingOrder = 100;
    AddSound(root, clip);
    // The icon decides the pool; a staff bullet keeps its own look.
    auto& fly = root.AddComponent<FlyObject>();
    if (withIcon) {
        fly.icon = &renderer;
    }
    return Activated(root);
}

GameObject& BuildDamageShow(Scene& scene, GameObject* parent) {
    GameObject& root = Inactive(scene.CreateObject("DamageShow", parent));
    root.AddRectTransform().sizeDelta = kDamageNumberBox;
    auto& canvas = root.AddComponent<platform::Canvas>();
    canvas.renderMode = platform::RenderMode::WorldSpace;
    canvas.sortingOrder = 1000;
    root.AddComponent<platform::CanvasGroup>().blocksRaycasts = false;
    root.AddComponent<platform::Animator>();

    GameObject& label = root.CreateChild("Text");
    label.AddRectTransform(RectTransform::Stretch());
    auto& text = label.AddComponent<platform::Text>();
    text.fontSize = DamageShow::normalFontSize;
    text.outlineWidth = DamageShow::outlineWidth;
    text.outlineColor = DamageShow::outlineColor;
    text.alignment = platform::TextAnchor::MiddleCenter;
    text.raycastTarget = false;

    root.AddComponent<DamageShow>();
    return Activated(root);
}

GameObject& BuildEnemy(Scene& scene, GameObject* parent, const std::string& path) {
    GameObject& root = Inactive(scene.CreateObject(path, parent));
    GameObject& body = root.CreateChild(kBody);
    platform::SpriteRenderer& shadow = AddShadow(body);
    GameObject& monster = body.CreateChild("Monster");
    const auto look = MonsterLooks::LookOf(path);
    auto& animation = monster.AddComponent<platform::MonsterAnimation>();
    animation.Build(look);
    // A monster that fades away on falling takes its shadow with it.
    animation.FadeAlong(shadow);
    const float height = MonsterLooks::Height(*look);
    platform::Slider& bar = BuildHpBar(body, "UICanvas", {0, height + kEnemyBarGap, 0}, kEnemyHp);
    root.AddComponent<platform::CircleCollider2D>().radius = kUnitRadius;
    // Last, so its creation step finds the monster and the canvas.
    auto& enemy = root.AddComponent<Enemy>();
    enemy.hp_Slider = &bar;
    enemy.hpBarCanvas = bar.gameObject().parent();
    enemy.body = &body;
    enemy.figureSize = FigureSize(2 * MonsterLooks::HalfWidth(*look), height);
    return Activated(root);
}

}  // namespace

void BattlePrefabs::Register() {
    platform::Resources::RegisterPrefab(
        CharacterBattle::arrowPrefab, [](Scene& s, GameObject* p) -> GameObject& {
            return BuildFlyObject(s, p, "Arrow", true, "Sprites/Projectiles/Arrow", "BowShot");
        });
    platform::Resources::RegisterPrefab(
        CharacterBattle::staffBulletPrefab, [](Scene& s, GameObject* p) -> GameObject& {
            return BuildFlyObject(s, p, "StaffBullet", false, "Sprites/Projectiles/StaffBullet",
                                  "StaffShot");
        });
    platform::Resources::RegisterPrefab(DamageShow::prefab, BuildDamageShow);
    try {
        const auto database = DataBaseID::LoadFile(platform::Resources::AssetFolder() /
                                                   (Settings::dataBaseID_Path + ".json"));
        for (const auto& enemy : database.EnemyDB) {
            RegisterEnemy(*enemy);
        }
    } catch (const std::exception& error) {
        // The game manager reports an unreadable database to the player; stages then find no
        // enemy template and say so.
        platform::Log::Error(std::string("Enemy templates not registered: ") + error.what());
    }
}

void BattlePrefabs::RegisterEnemy(const EnemyType& enemy) {
    platform::Resources::RegisterPrefab(
        BattleManager::EnemyPrefabPath(enemy),
        [name = enemy.Path](Scene& s, GameObject* p) -> GameObject& {
            return BuildEnemy(s, p, name);
        });
}

GameObject& BattlePrefabs::BuildPools(Scene& scene) {
    GameObject& pools = scene.CreateObject(ObjectPools::tag);
    pools.tag = ObjectPools::tag;
    for (const char* name :
         {ObjectPools::arrow, ObjectPools::staffBullet, ObjectPools::damageShow}) {
        pools.CreateChild(name);
    }
    return pools;
}

CharacterBattle& BattlePrefabs::BuildFighter(GameObject& root) {
    GameObject& body = root.CreateChild(kBody);
    AddShadow(body);
    GameObject& rig = body.CreateChild("Character");
    rig.AddComponent<platform::CharacterRig>();
    platform::Slider& bar = BuildHpBar(body, "HpCanvas", kCharacterBarOffset, Look::partyHp);
    GameObject& launch = body.CreateChild("ArrowPos");
    launch.transform.localPosition = kLaunchOffset;
    // Hidden until a swing shows it: its sound plays whenever the object becomes active, and a
    // fighter built active would swing four blades at once as the scene opens.
    GameObject& sound = Inactive(root.CreateChild("SwordSound"));
    AddSound(sound, "SwordSwing");
    root.AddComponent<platform::CircleCollider2D>().radius = kUnitRadius;
    auto& unit = root.AddComponent<CharacterBattle>();
    unit.hp_Slider = &bar;
    unit.hpBarCanvas = bar.gameObject().parent();
    unit.arrowPos = &launch;
    unit.body = &body;
    unit.figureSize = FigureSize(kRigWidth, kCharacterBarOffset.y);
    return unit;
}

GameObject& BattlePrefabs::BuildCharacter(Scene& scene, GameObject* parent, const char* name,
                                          int id) {
    GameObject& root = scene.CreateObject(name, parent);
    CharacterBattle& unit = BuildFighter(root);
    auto& info = root.AddComponent<CharacterInfo>();
    info.id = id;
    info.character = unit.character;
    return root;
}
