#include "Battle/BattleUnitSlot.h"

#include "Battle/BattleManager.h"
#include "Character/CharacterBattle.h"
#include "Companion/CompanionManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig/CharacterRig.h"
#include "platform/ui/Image.h"

namespace {

void SetLayer(const platform::Ref<platform::Image>& image, const platform::SpritePtr& sprite) {
    if (!image) {
        return;
    }
    image->sprite = sprite;
    // An empty layer stays clear instead of drawing a white square.
    image->color.a = sprite ? 1.0f : 0.0f;
}

void Tint(const platform::Ref<platform::Image>& image, platform::Color color) {
    if (image && image->sprite) {
        image->color = color;
    }
}

void Show(const platform::Ref<platform::Image>& image, bool shown) {
    if (image) {
        image->gameObject().SetActive(shown);
    }
}

}  // namespace

void BattleUnitSlot::Init() {
    if (id != 0) {
        auto companions = CompanionManager::instance;
        companion =
            companions ? companions->companionArr.at(static_cast<std::size_t>(id - 1)) : nullptr;
        if (!companion) {
            gameObject().SetActive(false);
            return;
        }
    }
    if (platform::CharacterRig* rig = Rig()) {
        SetCharacter(*rig);
    }
}

platform::CharacterRig* BattleUnitSlot::Rig() const {
    if (id == 0 && player) {
        return player.get();
    }
    // A fighter already wears its look: the hero's from equipment, a companion's from its text.
    auto manager = BattleManager::instance;
    CharacterBattle* unit = manager ? manager->RigOf(id) : nullptr;
    return unit ? unit->character.get() : nullptr;
}

void BattleUnitSlot::SetCharacter(platform::CharacterRig& rig) {
    Show(hair, true);
    Show(helmet, true);
    SetLayer(head, rig.head);
    SetLayer(eyes, rig.eyesRenderer().sprite);
    SetLayer(beard, rig.beard);
    SetLayer(mouth, rig.mouthRenderer().sprite);
    SetLayer(eyebrows, rig.eyebrowsRenderer().sprite);
    SetLayer(hair, rig.hair);
    SetLayer(ears, rig.ears);
    SetLayer(earrings, rig.earrings);
    SetLayer(mask, rig.mask);
    SetLayer(glasses, rig.glasses);
    SetLayer(helmet, rig.helmet);
    Tint(hair, rig.hairRenderer().color);
    Tint(eyes, rig.eyesRenderer().color);
    Tint(beard, rig.beardRenderer().color);
    if (!rig.showHelmet) {
        Show(helmet, false);
    } else if (!rig.fullHair) {
        Show(hair, false);
    }
}
