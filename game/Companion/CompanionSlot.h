#pragma once

#include <memory>

#include "platform/core/GameObject.h"

class Companion;
class CompanionPanel;

namespace platform {
class Image;
class Text;
}  // namespace platform

// A companion's card on the companion screen: its face, name and level. Tapping it opens the
// information panel or, while a party place is being chosen, puts the companion there.
class CompanionSlot : public platform::Behaviour {
public:
    platform::Ref<platform::Image> eyes;
    platform::Ref<platform::Image> beard;
    platform::Ref<platform::Image> mouth;
    platform::Ref<platform::Image> eyebrows;
    platform::Ref<platform::Image> hair;
    platform::Ref<platform::Image> ears;
    platform::Ref<platform::Image> earrings;
    platform::Ref<platform::Image> mask;
    platform::Ref<platform::Image> glasses;
    platform::Ref<platform::Image> helmet;
    // The skin the face is drawn on.
    platform::Ref<platform::Image> head;
    platform::Ref<platform::Text> companionName;
    platform::Ref<platform::Text> level;
    std::shared_ptr<Companion> companion;
    // Handed over by the panel that makes the card.
    platform::Ref<CompanionPanel> companionPanel;

    void SetCompanion(std::shared_ptr<Companion> shown);
    void UpdateSlot();
    void OnComPanionSlotClick();
};
