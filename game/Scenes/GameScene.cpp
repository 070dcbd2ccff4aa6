/*
 * Puts the whole game scene together in code: managers, camera, canvas, battlefield, menu, the
 * hero on the home screen, the offline screen and the play time limit. Later steps use what
 * earlier ones return, so the order of the calls in Build matters. The appearance manager supplies
 * the sprites that dress the fighters, and the battle supplies the hero's equipment, which the
 * power manager, the adventures' drop guarantee, the menu and the home figure then share. The
 * order in which managers start is set separately, by the StartOrder value each is given.
 */
#include "Scenes/GameScene.h"

#include "Adventure/AdventureManager.h"
#include "Art/CurrencyIcons.h"
#include "Bag/Appearance/AppearanceManager.h"
#include "Bag/BagManager.h"
#include "Bag/SceneItemContext.h"
#include "Battle/BattleManager.h"
#include "Battle/FieldSpacing.h"
#include "Character/CharacterEquipmet.h"
#include "Character/CharacterInfo.h"
#include "Companion/CompanionManager.h"
#include "Managers/GameManager.h"
#include "Managers/MusicManager.h"
#include "Managers/PlayTimeLimit.h"
#include "Managers/PowerManager.h"
#include "Managers/RemindManager.h"
#include "Scenes/BattlePrefabs.h"
#include "Scenes/BattleScreen.h"
#include "Scenes/MainMenu.h"
#include "Scenes/NotificationLayer.h"
#include "Scenes/OfflineScreen.h"
#include "Scenes/SoundObjects.h"
#include "Scenes/StartOrder.h"
#include "Scenes/StartScene.h"
#include "Services/GameServices.h"
#include "Shop/ShopManager.h"
#include "Skill/SkillManager.h"
#include "Static/Look.h"
#include "Static/SceneTags.h"
#include "UI/ButtonPanel.h"
#include "UI/HomePanel.h"
#include "UI/OfflinePanel.h"
#include "platform/art/CharacterArt.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"

namespace {

using platform::GameObject;
using platform::Scene;

// Gives the manager an object of its own and sets its place in the start order. That place is
// independent of creation order, so a call can move within Build for the sake of its dependencies
// without changing when the manager starts.
template <class Manager>
Manager& AddManager(Scene& scene, const char* name, int startOrder) {
    auto& manager = scene.CreateObject(name).AddComponent<Manager>();
    manager.SetStartOrder(startOrder);
    return manager;
}

void BuildCamera(Scene& scene) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.tag = platform::Camera::mainCameraTag;
    // Ten units back from the plane z = 0, where the fighters and the enemy area lie.
    camera.transform.localPosition = {0, 0, -10};
    camera.AddComponent<platform::Camera>().backgroundColor = Look::slate;
}

GameObject& BuildCanvas(Scene& scene) {
    GameObject& canvas = scene.CreateObject(SceneTags::uiCanvas);
    canvas.tag = SceneTags::uiCanvas;
    canvas.AddRectTransform(platform::RectTransform::Stretch());
    canvas.AddComponent<platform::Canvas>();
    NotificationLayer::Build(canvas);
    return canvas;
}

// Fighters stand at the left, enemies come in at the right: a bow reaches them from where it
// stands, a sword must walk.
constexpr platform::Vector3 kFighterPositions[] = {
    {-6.5f, 0.8f, 0}, {-6.5f, -0.6f, 0}, {-6.5f, -2.0f, 0}, {-6.5f, -3.4f, 0}};
// Indexed by fighter id together with kFighterPositions, so both arrays need the same length and
// order. Id 2, for example, is "Companion2" at (-6.5, -2.0), and the rows are 1.4 apart.
constexpr const char* kFighterNames[] = {"Player", "Companion1", "Companion2", "Companion3"};
// The two corners span 6 units across and 5 down. The left edge is 7.5 units from the fighters'
// column at -6.5.
constexpr platform::Vector3 kEnemyAreaUpLeft{1.0f, 1.0f, 0};
constexpr platform::Vector3 kEnemyAreaDownRight{7.0f, -4.0f, 0};

GameObject& CreateAt(Scene& scene, const char* name, platform::Vector3 position) {
    GameObject& object = scene.CreateObject(name);
    object.transform.localPosition = position;
    return object;
}

// The hero's fighter wears the equipment.
CharacterEquipmet& DressHero(GameObject& hero) {
    return hero.AddComponent<CharacterEquipmet>();
}

// The wardrobe has no head to choose: every fighter starts with the first one, which a
// companion's look may replace.
platform::SpritePtr DefaultHead(const platform::SpriteCollection& sprites) {
    const auto& heads = sprites.Entries(platform::SpriteKind::Head);
    // The list is empty when the character art could not be loaded. The rig then gets a null head,
    // since front() on an empty container is undefined.
    return heads.empty() ? nullptr : heads.front().sprite;
}

// `id` 0 is the hero, 1 to 3 the companion slots.
GameObject& AddFighter(Scene& scene, GameObject& fighters, int id,
                       const platform::SpriteCollection& sprites) {
    // `id` must be 0 to 3, as it indexes both arrays without a check. The rig is found below the
    // fighter and used directly, so BuildCharacter has to have made one.
    GameObject& fighter = BattlePrefabs::BuildCharacter(scene, &fighters, kFighterNames[id], id);
    fighter.transform.localPosition = kFighterPositions[id];
    fighter.GetComponentInChildren<platform::CharacterRig>()->head = DefaultHead(sprites);
    return fighter;
}

// What Build needs from the battle later on. The members are references to objects the scene
// holds, so the struct can be returned by value but not assigned to.
struct BattleParts {
    BattleScreen::Parts screen;
    CharacterEquipmet& heroEquipment;
};

BattleParts BuildBattle(Scene& scene, GameObject& canvas,
                        const platform::SpriteCollection& sprites) {
    BattlePrefabs::BuildPools(scene);
    GameObject& fighters = scene.CreateObject("Characters");
    // The hero is added first and the companions follow in id order, so the children of
    // "Characters" are created in the order of their ids. The hero alone gets the player tag.
    GameObject& hero = AddFighter(scene, fighters, 0, sprites);
    for (int id = 1; id < 4; ++id) {
        AddFighter(scene, fighters, id, sprites);
    }
    hero.tag = SceneTags::player;
    CharacterEquipmet& equipment = DressHero(hero);

    auto& manager = AddManager<BattleManager>(scene, "BattleManager", StartOrder::BattleManager);
    manager.charactersParent = &fighters;
    manager.enemyParent = &scene.CreateObject("Enemies");
    manager.enemyPos_UpLeft = &CreateAt(scene, "EnemyPos_UpLeft", kEnemyAreaUpLeft);
    manager.enemyPos_DownRight = &CreateAt(scene, "EnemyPos_DownRight", kEnemyAreaDownRight);
    // The spacing component sits on the manager's own object and is given the manager to work
    // with.
    manager.gameObject().AddComponent<FieldSpacing>().manager = &manager;
    const BattleScreen::Parts screen = BattleScreen::Build(canvas);
    // bossBar is a reference, so this is the address of the slider itself and not of something in
    // the local struct; it stays valid after the function returns.
    manager.bossHpSlider = &screen.bossBar;
    return {screen, equipment};
}

// The hero as the home screen shows it: a rig of its own that follows the hero's looks and
// weapons, standing large at the left of the screen.
constexpr platform::Vector3 kHomeFigurePosition{-4.6f, -3.3f, 0};
constexpr float kHomeFigureScale = 2.6f;

GameObject& BuildHomeFigure(Scene& scene, CharacterEquipmet& heroEquipment,
                            const platform::SpriteCollection& sprites) {
    GameObject& figure = CreateAt(scene, "HomeHero", kHomeFigurePosition);
    // The scale is set on the parent and the rig is its child, so the whole figure grows together.
    // Depth stays at 1.
    figure.transform.localScale = {kHomeFigureScale, kHomeFigureScale, 1};
    figure.CreateChild("Character").AddComponent<platform::CharacterRig>().head =
        DefaultHead(sprites);
    // Joining the equipment's list is what ties this figure to the hero: its CharacterInfo is one
    // more entry beside whatever the list already holds.
    heroEquipment.characterInfos.push_back(&figure.AddComponent<CharacterInfo>());
    return figure;
}

// Companion looks are loaded into the scratch rig to read their parts; it is never drawn.
void AddCompanionManager(Scene& scene, const ItemContext& items) {
    auto& manager =
        AddManager<CompanionManager>(scene, "CompanionManager", StartOrder::CompanionManager);
    manager.itemContext = items;
    GameObject& scratch = manager.gameObject().CreateChild("Character_Default");
    manager.character_Default = &scratch.AddComponent<platform::CharacterRig>();
    scratch.SetActive(false);
}

PowerManager& AddPowerManager(Scene& scene) {
    auto& manager = AddManager<PowerManager>(scene, "PowerManager", StartOrder::PowerManager);
    manager.professionExp_Icon = CurrencyIcons::Of(CountType::professionExp);
    manager.skillExp_Icon = CurrencyIcons::Of(CountType::skillExp);
    manager.coin_Icon = CurrencyIcons::Of(CountType::coin);
    manager.gem_Icon = CurrencyIcons::Of(CountType::gem);
    return manager;
}

// The rig's wardrobe goes in before the managers wake: items built at the bag's start look
// their icons up in it.
AppearanceManager& AddAppearanceManager(Scene& scene) {
    // Art that fails to load does not stop the scene. The error is logged and kept in
    // collectionsError, and the collections are handed over with whatever they hold by then,
    // possibly nothing. Build dereferences spriteCollection straight afterwards, so it must be set
    // on this path too.
    auto& manager =
        AddManager<AppearanceManager>(scene, "AppearanceManager", StartOrder::AppearanceManager);
    auto sprites = std::make_shared<platform::SpriteCollection>();
    auto icons = std::make_shared<platform::IconCollection>();
    try {
        platform::CharacterArt::BuildCollections(*sprites, *icons);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Character art not loaded: ") + error.what());
        manager.collectionsError = error.what();
    }
    manager.spriteCollection = std::move(sprites);
    manager.iconCollection = std::move(icons);
    return manager;
}

// If the services cannot be had, the error is logged and the component stays in the scene with its
// services unassigned, while the rest of the scene is built as usual.
void AddPlayTimeLimit(Scene& scene) {
    auto& limit = scene.CreateObject("PlayTimeLimit").AddComponent<PlayTimeLimit>();
    limit.startSceneIndex = StartScene::index;
    try {
        limit.services = GameServices::Get();
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Play time is not watched: ") + error.what());
    }
}

}  // namespace

void GameScene::Build(Scene& scene) {
    // Managers first, so that whatever subscribes to them finds them.
    AddManager<GameManager>(scene, "GameManager", StartOrder::GameManager);
    AddManager<RemindManager>(scene, "RemindManager", StartOrder::RemindManager);
    SoundObjects::Build(scene).SetStartOrder(StartOrder::MusicManager);
    // What the items of this scene ask of its managers.
    auto& items = scene.CreateObject("ItemContext").AddComponent<SceneItemContext>();
    auto& bag = AddManager<BagManager>(scene, "BagManager", StartOrder::BagManager);
    bag.itemContext = items;
    AddManager<SkillManager>(scene, "SkillManager", StartOrder::SkillManager).itemContext = items;
    AddCompanionManager(scene, items);
    PowerManager& power = AddPowerManager(scene);
    auto& adventures =
        AddManager<AdventureManager>(scene, "AdventureManager", StartOrder::AdventureManager);
    AddManager<ShopManager>(scene, "ShopManager", StartOrder::ShopManager);
    AppearanceManager& appearances = AddAppearanceManager(scene);
    // The context was handed to the bag, skill and companion managers before these three were set.
    // They can only be filled in here, once the managers they name exist.
    items.bag = bag;
    items.appearances = appearances;
    items.power = power;
    // A reference into the collection the appearance manager shares ownership of, so that manager
    // must keep it for as long as the steps below use it.
    const platform::SpriteCollection& sprites = *appearances.spriteCollection;

    BuildCamera(scene);
    GameObject& canvas = BuildCanvas(scene);
    const BattleParts battle = BuildBattle(scene, canvas, sprites);
    // The equipment comes into being with the hero's fighter, so the managers made earlier receive
    // it only now.
    power.characterEquipmet = battle.heroEquipment;
    adventures.dropGuarantee.hero = &battle.heroEquipment;
    ButtonPanel& menu = MainMenu::Build(canvas, battle.screen, adventures, battle.heroEquipment);
    // Needs MainMenu::Build to have set home_Panel, which is used here without a check.
    menu.home_Panel->heroFigure = &BuildHomeFigure(scene, battle.heroEquipment, sprites);

    OfflineScreen::Build(canvas).SetStartOrder(StartOrder::OfflinePanel);
    AddPlayTimeLimit(scene);
}
