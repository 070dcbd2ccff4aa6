#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/GameObject.h"

class CharacterBattle;
class Companion;

namespace platform {
class CharacterRig;
class Image;
class Slider;
}  // namespace platform

// A party member's head on the battle screen: the head layers its rig draws, in the rig's
// order and colours, framed and scaled into the slot, with the member's hp below it; a fallen
// member's head is greyed.
class BattleUnitSlot : public platform::Behaviour {
public:
    // 0 the hero, i + 1 companion slot i.
    std::int32_t id = 0;
    platform::Ref<platform::Image> head;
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
    platform::Ref<platform::CharacterRig> player;
    std::shared_ptr<Companion> companion;
    platform::Ref<platform::Slider> hpBar;
    // Over the head once the member has fallen.
    platform::Ref<platform::GameObject> fallen;

    // Hides a companion slot that holds nobody.
    void Init();
    void SetCharacter(platform::CharacterRig& rig);

protected:
    // Follows the member's hit points while a battle runs.
    void Update() override;

private:
    CharacterBattle* Unit() const;
    platform::CharacterRig* Rig() const;
};
