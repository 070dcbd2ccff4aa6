#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/render/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// A short self-dismissing notice: a plain tip, a combat-power notice or a gain notice.
class Tip : public platform::Behaviour {
public:
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> getText;
    platform::Ref<platform::Text> content;
    // The part that slides up and the group that fades it; a tip without them just stands still.
    platform::Ref<platform::GameObject> body;
    platform::Ref<platform::CanvasGroup> fade;

    void SetTip(std::shared_ptr<const platform::Sprite> sprite, const std::string& text,
                bool isUnlock);
    void SetPowerTip(const std::string& text, bool isPwoerUp);
    platform::Routine TipEnd();

    // Rises with every show, so the pool can tell which visible tip came first.
    std::uint64_t showStamp() const { return showStamp_; }
    bool showsPower() const { return showsPower_; }

    // A tip rises this far into its place as it appears, and fades out over its last moments;
    // it counts real time, so a paused battle does not freeze it on the screen.
    static constexpr float riseDistance = 12;
    static constexpr float riseSeconds = 0.25f;
    static constexpr float fadeSeconds = 0.4f;

protected:
    void Update() override;

private:
    void Begin();
    void ShowMotion(float elapsed);

    double shownAt_ = 0;
    std::uint64_t showStamp_ = 0;
    bool showsPower_ = false;
    static inline std::uint64_t lastStamp_ = 0;
};
