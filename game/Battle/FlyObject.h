#pragma once

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Vector.h"

namespace platform {
class AudioSource;
class Sprite;
class SpriteRenderer;
}  // namespace platform

// An arrow or staff bullet: only shown, it flies to the target in the time the hit takes to
// land and goes back to its pool. The damage never depends on it.
class FlyObject : public platform::Behaviour {
public:
    static constexpr float kFlightSeconds = 0.3f;
    static constexpr float kArrivalDistance = 0.01f;
    // Aim at the body, not the feet.
    static constexpr platform::Vector3 kTargetLift{0, 1.5f, 0};

    platform::Ref<platform::AudioSource> sound;
    platform::Ref<platform::SpriteRenderer> icon;
    platform::Ref<platform::GameObject> objectPool;
    platform::Vector3 targetPos{};
    platform::Vector3 moveDir{};
    platform::Vector3 moveSpeed{};
    bool active = false;
    float defaultVol = 1;

    void SetObject(std::shared_ptr<const platform::Sprite> sprite, platform::Vector3 tar);
    void DeInit();
    platform::Routine FlyEnd(float sec);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
