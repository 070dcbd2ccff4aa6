/*
 * Flies a pooled projectile in a straight line to a point fixed at launch. SetObject computes the
 * velocity and starts a timer, then Update moves the object each frame until arrival or the timer
 * ends the flight through DeInit, which deactivates the object for reuse. The launcher must set
 * the position before SetObject, which measures the path from it.
 */
#include "Battle/FlyObject.h"

#include <cmath>
#include <numbers>

#include "Battle/EffectVolume.h"
#include "Battle/ObjectPools.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr float kFullTurn = 360;

}  // namespace

void FlyObject::Awake() {
    if (!sound) {
        sound = gameObject().GetComponentInChildren<platform::AudioSource>(true);
    }
    if (sound) {
        defaultVol = sound->volume;
    }
    objectPool = ObjectPools::Find(gameObject().scene(),
                                   icon ? ObjectPools::arrow : ObjectPools::staffBullet);
}

void FlyObject::OnEnable() {
    if (sound) {
        ApplyEffectVolume(*sound, defaultVol);
    }
}

void FlyObject::SetObject(std::shared_ptr<const platform::Sprite> sprite, platform::Vector3 tar) {
    if (icon) {
        icon->sprite = std::move(sprite);
    }
    transform().localScale = {1, 1, 1};
    targetPos = tar + kTargetLift;
    active = true;
    if (objectPool) {
        gameObject().SetParent(objectPool.get(), true);
    }
    const platform::Vector3 flight = targetPos - transform().position();
    // Distance over 0.3 seconds: a flight of (3, 1.5) gives a velocity of (10, 5) per second.
    moveSpeed = flight * (1 / kFlightSeconds);
    const float degrees = std::atan2(flight.y, flight.x) * 180 / std::numbers::pi_v<float>;
    transform().localRotation = degrees - kFullTurn;
    StartCoroutine(FlyEnd(kFlightSeconds));
}

void FlyObject::Update() {
    if (!active) {
        return;
    }
    const platform::Vector3 position = transform().position();
    moveDir = targetPos - position;
    // A frame's step can jump past this 0.01 window on either axis; the FlyEnd timer then ends the
    // flight.
    if (std::abs(moveDir.x) <= kArrivalDistance && std::abs(moveDir.y) <= kArrivalDistance) {
        DeInit();
        return;
    }
    transform().SetPosition(position + moveSpeed * platform::Time::deltaTime);
}

void FlyObject::DeInit() {
    active = false;
    transform().localScale = {0, 0, 0};
    targetPos = moveDir = {};
    gameObject().SetActive(false);
}

platform::Routine FlyObject::FlyEnd(float sec) {
    co_await platform::WaitForSeconds{sec};
    DeInit();
}
