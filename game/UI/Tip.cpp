#include "UI/Tip.h"

#include <algorithm>

#include "Static/Settings.h"
#include "platform/core/Time.h"

void Tip::SetTip(std::shared_ptr<const platform::Sprite> sprite, const std::string& text,
                 bool isUnlock) {
    content->color = platform::Color::White();
    if (icon && sprite) {
        icon->sprite = std::move(sprite);
    }
    if (icon) {
        // Without a picture the image would draw a plain white square.
        icon->SetEnabled(icon->sprite != nullptr);
    }
    if (getText) {
        getText->text = isUnlock ? "解锁" : "获得";
    }
    content->text = text;
    showsPower_ = false;
    Begin();
}

void Tip::SetPowerTip(const std::string& text, bool isPwoerUp) {
    content->text = "战力" + text;
    content->color = isPwoerUp ? platform::Color::Green() : platform::Color::Red();
    showsPower_ = true;
    Begin();
}

platform::Routine Tip::TipEnd() {
    co_await platform::WaitForSecondsRealtime{Settings::tipShowTime};
    gameObject().SetActive(false);
}

void Tip::Begin() {
    // A tip shown again while visible starts its two seconds over instead of hiding early.
    StopAllCoroutines();
    shownAt_ = platform::Time::realtimeSinceStartup;
    showStamp_ = ++lastStamp_;
    ShowMotion(0);
    StartCoroutine(TipEnd());
}

void Tip::Update() {
    ShowMotion(static_cast<float>(platform::Time::realtimeSinceStartup - shownAt_));
}

void Tip::ShowMotion(float elapsed) {
    const float rise = std::clamp(elapsed / riseSeconds, 0.0f, 1.0f);
    if (body && body->rectTransform()) {
        // Eased out: quick at first, settling into its place.
        body->rectTransform()->anchoredPosition.y = -riseDistance * (1 - rise) * (1 - rise);
    }
    if (fade) {
        const float left = Settings::tipShowTime - elapsed;
        fade->alpha = std::clamp(left / fadeSeconds, 0.0f, 1.0f);
    }
}
