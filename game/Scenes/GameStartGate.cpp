#include "Scenes/GameStartGate.h"

#include "Managers/GameManager.h"

void GameStartGate::Start() {
    GameManager::gameStart = true;
}
