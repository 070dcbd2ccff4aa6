/*
 * Hands the scenes' build functions to the platform under their indices and has the prefab and art
 * providers register themselves, so this must run before a scene is loaded.
 */
#include "Scenes/SceneSetup.h"

#include "Art/ArtProviders.h"
#include "Scenes/AdventureScreen.h"
#include "Scenes/BattlePrefabs.h"
#include "Scenes/CompanionScreen.h"
#include "Scenes/GameScene.h"
#include "Scenes/NotificationLayer.h"
#include "Scenes/SlotPrefabs.h"
#include "Scenes/StartScene.h"
#include "platform/core/SceneManager.h"

void SceneSetup::RegisterAll() {
    platform::SceneManager::Register(StartScene::index, "Start", StartScene::Build);
    platform::SceneManager::Register(GameScene::index, "Game", GameScene::Build);
    NotificationLayer::RegisterPrefabs();
    BattlePrefabs::Register();
    SlotPrefabs::Register();
    AdventureScreen::RegisterPrefabs();
    CompanionScreen::RegisterPrefabs();
    ArtProviders::Register();
}

int SceneSetup::FirstScene() {
    // The same index the start scene is registered under above.
    return StartScene::index;
}
