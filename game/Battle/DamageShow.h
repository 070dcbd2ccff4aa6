#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Color.h"

namespace platform {
class Animator;
class CanvasGroup;
class Text;
}  // namespace platform

// A floating damage number, dodge word or critical number above a unit, pooled.
class DamageShow : public platform::Behaviour {
public:
    static constexpr const char* prefab = "Prefabs/DamageShow";
    static constexpr const char* trigger = "DamageShow";
    static constexpr const char* dodgeText = "闪避";
    static constexpr float showSeconds = 0.3f;
    static constexpr float riseHeight = 0.6f;
    static constexpr platform::Color dodgeColor{0, 1, 1, 1};
    static constexpr platform::Color criticalColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    static constexpr platform::Color normalColor{1, 1, 1, 1};
    // Whatever hits the party reads in one warning colour.
    static constexpr platform::Color characterColor{1, 31 / 255.0f, 0, 1};
    // Dark round every number, so that it reads over a bright sky as over the ground.
    static constexpr float outlineWidth = 3;
    static constexpr platform::Color outlineColor{0.08f, 0.06f, 0.1f, 0.9f};
    static constexpr float normalFontSize = 36;
    static constexpr float criticalFontSize = 48;

    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::GameObject> objectPool;

    void SetDamageShow(const std::string& count, bool isCritical, bool isDodge, bool isCharacter);
    platform::Routine Delay(float sec);

protected:
    void Awake() override;
    void Update() override;

private:
    // Found once: a crowd's numbers fade every frame.
    platform::Ref<platform::CanvasGroup> fade_;
    platform::Vector3 start_{};
    float shownSeconds_ = showSeconds;
};
