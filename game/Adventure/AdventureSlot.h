#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/render/Color.h"

class Adventure;
class AdventurePanel;

namespace platform {
class Text;
}

// One stage on the adventure screen: its number, its stars and, while locked, what it waits for
// and the total level it is meant for. A victory on the stage before it opens it.
class AdventureSlot : public platform::Behaviour {
public:
    static constexpr platform::Color reachedLevel{0, 1, 0, 1};
    static constexpr platform::Color missingLevel{1, 0, 0, 1};
    static constexpr const char* waitText = "需通关上一关";

    std::shared_ptr<Adventure> adventure;
    platform::Ref<platform::Text> chapterNum;
    std::array<platform::Ref<platform::GameObject>, 3> stars;
    // The stars with their empty sockets, hidden while the stage is locked.
    platform::Ref<platform::GameObject> starRow;
    platform::Ref<platform::GameObject> lockMask;
    platform::Ref<platform::Text> unlockLevel;
    platform::Ref<AdventurePanel> adventurePanel;

    void SetAdventure(std::shared_ptr<Adventure> shown);
    void UpdateSlot();
    // An open stage opens its information panel; a locked one tells in a tip what it waits for.
    void OnAdventureSoltClick();
    void OnAdventureChanged(const std::shared_ptr<Adventure>& adventurePara);

protected:
    void Awake() override;

private:
    void ShowUnlockLevel();
    std::string LockedTip() const;

    platform::Subscription subscription_;
    platform::Subscription powerChanged_;
};
