#pragma once

#include <array>
#include <cstdint>

#include "Bag/Appearance/AppearanceManager.h"
#include "DataBase/Appearance.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/render/Color.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/WeaponType.h"

// Puts the look that AppearanceManager announces onto one character rig.
class CharacterInfo : public platform::Behaviour {
public:
    // 0 for the hero's rigs, 1 to 3 for the companions' battle rigs.
    std::int32_t id = 0;
    platform::Ref<platform::CharacterRig> character;
    // The current eyebrows, eyes and mouth, which expressions are rebuilt from.
    std::array<platform::SpritePtr, 3> sprites{};

    void OnAppearanceChanged(std::int32_t changedID, std::int32_t type,
                             const AppearanceObject& obj);
    void SetCharacterAppearance(const Appearance& appearance);
    void SetHair();
    void ShowHelmet();
    void SetHairColor(platform::Color32 color);
    void SetEyesColor(platform::Color32 color);
    void SetBeardColor(platform::Color32 color);
    platform::Color32 GetHairColor();
    void InitCharacter();
    void SetCharacterWeaponType(platform::WeaponType kind);
    std::int32_t GetID() const { return id; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetArmorPiece(AppearanceEnum piece, const Appearance& appearance);
    void SetFace(int index, platform::SpriteRenderer& renderer, const Appearance& appearance);

    platform::Subscription subscription_;
};
