/*
 * Plays one pooled floating text. SetDamageShow fills it in, sets the trigger and starts Delay;
 * the next Update consumes the trigger and animates from wherever the text then stands. Delay
 * finally deactivates the object, which is what makes it available to the pool again.
 */
#include "Battle/DamageShow.h"

#include <algorithm>

#include "Battle/ObjectPools.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

void DamageShow::Awake() {
    if (!anim) {
        anim = GetComponent<platform::Animator>();
    }
    if (!text) {
        text = gameObject().GetComponentInChildren<platform::Text>(true);
    }
    objectPool = ObjectPools::Find(gameObject().scene(), ObjectPools::damageShow);
    fade_ = GetComponent<platform::CanvasGroup>();
}

void DamageShow::SetDamageShow(const std::string& count, bool isCritical, bool isDodge,
                               bool isCharacter) {
    // Numbers of quick hits do not cover each other exactly.
    const platform::Vector3 scatter{platform::Random::Range(-0.5f, 0.5f),
                                    platform::Random::Range(0.0f, 1.0f), 0};
    // Added to the position the caller has already set, so that must be done beforehand.
    transform().SetPosition(transform().position() + scatter);
    if (objectPool) {
        gameObject().SetParent(objectPool.get(), true);
    }
    if (text) {
        platform::Color color = normalColor;
        if (isDodge) {
            text->text = dodgeText;
            color = dodgeColor;
        } else {
            text->text = count;
            color = isCritical ? criticalColor : normalColor;
        }
        // The party colour overrides the dodge and critical colours, but a critical hit keeps its
        // larger font.
        text->color = isCharacter ? characterColor : color;
        text->fontSize = isCritical ? criticalFontSize : normalFontSize;
    }
    if (anim) {
        anim->SetTrigger(trigger);
    }
    StartCoroutine(Delay(showSeconds));
}

// The trigger's animation: the text rises and fades over its short life.
void DamageShow::Update() {
    // The start is taken here, after the scatter, and resetting the clock lets a reused object
    // play again.
    if (anim && anim->ConsumeTrigger(trigger)) {
        start_ = transform().position();
        shownSeconds_ = 0;
    }
    if (shownSeconds_ >= showSeconds) {
        return;
    }
    // Capped so that progress ends at exactly 1 and alpha never falls below 0.
    shownSeconds_ = std::min(showSeconds, shownSeconds_ + platform::Time::deltaTime);
    const float progress = shownSeconds_ / showSeconds;
    transform().SetPosition(start_ + platform::Vector3{0, riseHeight * progress, 0});
    if (fade_) {
        // The square keeps the text readable early on: halfway, at 0.15 s, it has risen 0.3 and
        // alpha is still 0.75.
        fade_->alpha = 1 - progress * progress;
    }
}

platform::Routine DamageShow::Delay(float sec) {
    co_await platform::WaitForSeconds{sec};
    gameObject().SetActive(false);
}
