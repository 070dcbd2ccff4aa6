#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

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
    // An open stage opens its information panel; a locked one tells in tips what it waits for.
    void OnAdventureSoltClick();
    void OnAdventureChanged(const std::shared_ptr<Adventure>& adventurePara);

protected:
    void Awake() override;

private:
    void ShowUnlockLevel();
    // What a locked stage waits for, then the total level it is meant for: each a tip of its own,
    // since together they would not fit on one.
    std::vector<std::string> LockedTips() const;

    platform::Subscription subscription_;
    platform::Subscription powerChanged_;
};
