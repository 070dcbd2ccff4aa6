#include "Scenes/GameScene.h"

#include "Bag/BagManager.h"
#include "Companion/CompanionManager.h"
#include "Managers/GameManager.h"
#include "Managers/MusicManager.h"
#include "Managers/PowerManager.h"
#include "Managers/RemindManager.h"
#include "Scenes/GameStartGate.h"
#include "Scenes/NotificationLayer.h"
#include "Scenes/SoundObjects.h"
#include "Scenes/StartOrder.h"
#include "Shop/ShopManager.h"
#include "Skill/SkillManager.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using platform::GameObject;
using platform::Scene;

constexpr platform::Color kSlate{0x1E / 255.0f, 0x22 / 255.0f, 0x30 / 255.0f, 1};
constexpr platform::Color kGold{252 / 255.0f, 228 / 255.0f, 132 / 255.0f, 1};

template <class Manager>
Manager& AddManager(Scene& scene, const char* name, int startOrder) {
    auto& manager = scene.CreateObject(name).AddComponent<Manager>();
    manager.SetStartOrder(startOrder);
    return manager;
}

void BuildCamera(Scene& scene) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform.localPosition = {0, 0, -10};
    camera.AddComponent<platform::Camera>().backgroundColor = kSlate;
}

// What the scene shows when no screen is open.
void BuildDefaultView(GameObject& canvas) {
    GameObject& view = canvas.CreateChild("DefaultView");
    view.AddRectTransform(platform::RectTransform::Stretch());
    view.AddComponent<platform::Image>().color = kSlate;

    GameObject& title = view.CreateChild("Title");
    auto& rect = title.AddRectTransform();
    rect.sizeDelta = {1200, 120};
    rect.anchoredPosition = {0, 120};
    auto& text = title.AddComponent<platform::Text>();
    text.text = "Quillmere · 挂机冒险";
    text.fontSize = 56;
    text.color = kGold;
    text.alignment = platform::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
}

GameObject& BuildCanvas(Scene& scene) {
    GameObject& canvas = scene.CreateObject("UI_Canvas");
    canvas.tag = "UI_Canvas";
    canvas.AddRectTransform(platform::RectTransform::Stretch());
    canvas.AddComponent<platform::Canvas>();
    BuildDefaultView(canvas);
    NotificationLayer::Build(canvas);
    return canvas;
}

void BuildWorld(Scene& scene) {
    // The hero's battle fighter; equipment and rig join it with the progression.
    GameObject& player = scene.CreateObject("Player");
    player.tag = "Player";
    player.transform.localPosition = {-6.5f, 0.8f, 0};
    scene.CreateObject("ObjectPool").tag = "ObjectPool";
}

}  // namespace

void GameScene::Build(Scene& scene) {
    // Managers first, so that whatever subscribes to them finds them.
    AddManager<GameManager>(scene, "GameManager", StartOrder::GameManager);
    AddManager<RemindManager>(scene, "RemindManager", StartOrder::RemindManager);
    SoundObjects::Build(scene).SetStartOrder(StartOrder::MusicManager);
    AddManager<BagManager>(scene, "BagManager", StartOrder::BagManager);
    AddManager<SkillManager>(scene, "SkillManager", StartOrder::SkillManager);
    AddManager<CompanionManager>(scene, "CompanionManager", StartOrder::CompanionManager);
    AddManager<PowerManager>(scene, "PowerManager", StartOrder::PowerManager);
    AddManager<ShopManager>(scene, "ShopManager", StartOrder::ShopManager);

    BuildCamera(scene);
    BuildCanvas(scene);
    BuildWorld(scene);

    AddManager<GameStartGate>(scene, "GameStartGate", StartOrder::OfflinePanel);
}
