#include "Scenes/GameStartGate.h"

#include <cstdint>

#include "Adventure/AdventureManager.h"
#include "Bag/Appearance/AppearanceManager.h"
#include "Json/JsonUse.h"
#include "Managers/GameManager.h"

namespace {

constexpr std::int32_t kFirstStarterPart = 102000001;
constexpr std::int32_t kLastStarterPart = 102000032;

// A player who has never had an idle stage, or whose save came from another version, owns
// the starter parts.
void UnlockStarterParts() {
    const auto appearances = AppearanceManager::instance;
    if (!appearances) {
        return;
    }
    const auto adventures = AdventureManager::instance;
    const bool neverIdled = !adventures || adventures->lastGainTime.empty();
    if (!neverIdled && JsonUse::isNewVersion) {
        return;
    }
    for (std::int32_t id = kFirstStarterPart; id <= kLastStarterPart; ++id) {
        appearances->UnlockAppearance(id, false);
    }
}

}  // namespace

void GameStartGate::Start() {
    UnlockStarterParts();
    GameManager::gameStart = true;
}
