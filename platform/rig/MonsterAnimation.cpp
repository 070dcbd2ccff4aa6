/*
 * Builds a monster's body from its look and poses it from a motion and a clock. Build, Update and
 * a Play that changes the motion set the look, motion or time and then call Apply, which works the
 * whole pose out afresh. No pose builds on the one before it, so calling Apply again at the same
 * time changes nothing.
 */
#include "platform/rig/MonsterAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

const MonsterMotion kStill{};

}  // namespace

void MonsterAnimation::Build(std::shared_ptr<const MonsterLook> look) {
    // The animation playing goes on in the new look.
    const std::string playing = current();
    // The playing name was copied first because playing_ points into the old look's motions, which
    // this may free. Until FindMotion runs below, playing_ must not be read.
    look_ = std::move(look);
    if (body_) {
        body_->SetActive(false);
        Destroy(*body_);
    }
    // Both lists point into the old body and have to be emptied before the new parts go in.
    parts_.clear();
    swaying_.clear();
    sortingGroup();
    body_ = &gameObject().CreateChild("Body");
    for (const MonsterPart& part : look_->parts) {
        // The joint sits at the pivot and the picture hangs from it by the offset, so turning the
        // joint swings the picture about the pivot.
        GameObject& joint = body_->CreateChild(part.name);
        joint.transform.localPosition = {part.pivot.x, part.pivot.y, 0};
        GameObject& picture = joint.CreateChild("Sprite");
        picture.transform.localPosition = {part.offset.x, part.offset.y, 0};
        auto& renderer = picture.AddComponent<SpriteRenderer>();
        renderer.sprite = part.sprite;
        renderer.sortingOrder = part.sortingOrder;
        renderer.color = part.color;
        // One entry per look part in the same order, which Part() relies on.
        parts_.push_back({&joint, &renderer, part.color});
        if (part.sway != 0) {
            swaying_.push_back({&joint.transform, part.sway});
        }
    }
    // Makes Apply write colours once, which also restores renderers fading along that the former
    // motion left faded.
    coloursAtRest_ = false;
    FindMotion(playing);
    seconds_ = 0;
    Apply();
}

void MonsterAnimation::Play(std::string_view name, bool loop) {
    // Set before the early return: playing the same name again can switch looping without
    // restarting the motion.
    loop_ = loop;
    if (current() == name) {
        return;
    }
    FindMotion(name);
    seconds_ = 0;
    Apply();
}

bool MonsterAnimation::isPlaying() const {
    return !current().empty() && (loop_ || seconds_ < motion().seconds);
}

float MonsterAnimation::normalizedTime() const {
    const float length = motion().seconds;
    // A motion without length counts as finished, which also avoids dividing by zero.
    if (length <= 0) {
        return 1;
    }
    if (loop_) {
        // With a length of 2 and 5 seconds on the clock, a looping motion stands at 0.5; one
        // played once stays at 1.
        return std::fmod(seconds_, length) / length;
    }
    return std::min(seconds_ / length, 1.0f);
}

void MonsterAnimation::FadeAlong(SpriteRenderer& renderer) {
    // The colour at this moment is kept as the unfaded one, and later fades start from it.
    fadingAlong_.push_back({&renderer, renderer.color});
    coloursAtRest_ = false;
    Apply();
}

GameObject* MonsterAnimation::Part(std::string_view name) const {
    if (!look_) {
        return nullptr;
    }
    const auto& parts = look_->parts;
    auto found = std::find_if(parts.begin(), parts.end(),
                              [&](const MonsterPart& part) { return part.name == name; });
    return found == parts.end() ? nullptr
                                : parts_[static_cast<std::size_t>(found - parts.begin())].joint;
}

SortingGroup& MonsterAnimation::sortingGroup() {
    if (auto* group = gameObject().GetComponent<SortingGroup>()) {
        return *group;
    }
    return gameObject().AddComponent<SortingGroup>();
}

void MonsterAnimation::FindMotion(std::string_view name) {
    playing_ = nullptr;
    // Holds the name while no motion matches it; once one does, playing_ points at the map entry,
    // whose key carries the name.
    unknown_ = name;
    if (!look_) {
        return;
    }
    if (const auto found = look_->motions.find(name); found != look_->motions.end()) {
        playing_ = &*found;
        unknown_.clear();
    }
}

const MonsterMotion& MonsterAnimation::motion() const {
    return playing_ ? playing_->second : kStill;
}

void MonsterAnimation::Update() {
    // A motion played once stops its clock at the end, and Apply below keeps holding its last
    // pose.
    if (isPlaying()) {
        seconds_ += unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
        // A looping clock stays small so the cycle keeps its float precision.
        if (const float length = motion().seconds; loop_ && length > 0) {
            seconds_ = std::fmod(seconds_, length);
        }
    }
    Apply();
}

void MonsterAnimation::Apply() {
    if (!body_) {
        return;
    }
    const MonsterMotion& motion = this->motion();
    const float u = normalizedTime();
    // `once` rises and returns over the motion, `cycle` swings both ways, and squash peaks
    // halfway. At u = 0.25 they are about 0.71, 1 and half of motion.squash; at 0.5 they are 1, 0
    // and all of it.
    const float once = std::sin(std::numbers::pi_v<float> * u);
    const float cycle = std::sin(kTau * u);
    const float squash = motion.squash * (1 - std::cos(kTau * u)) / 2;
    // The absolute value gives two upward bobs per cycle. Drop, like the fall below, grows evenly
    // with u and stays in full when a motion played once ends.
    body_->transform.localPosition = {motion.lunge * once,
                                      motion.bob * std::abs(cycle) - motion.drop * u, 0};
    body_->transform.localScale = {1 + squash, 1 - squash, 1};
    body_->transform.localRotation = -motion.fall * u;
    for (const SwayingPart& part : swaying_) {
        part.joint->localRotation = part.sway * motion.sway * cycle;
    }
    // Unfaded parts keep their own colours, so those are written only after a fade.
    const bool fading = motion.fade != 0;
    if (fading || !coloursAtRest_) {
        // Applied to the stored colours, not the current ones, so opacity does not compound from
        // frame to frame: a fade of 1 at u = 0.25 takes an alpha of 0.8 to 0.6.
        const float opacity = 1 - motion.fade * u;
        for (const BuiltPart& built : parts_) {
            built.renderer->color = built.color;
            built.renderer->color.a *= opacity;
        }
        for (const FadingAlong& along : fadingAlong_) {
            if (along.renderer) {
                along.renderer->color = along.color;
                along.renderer->color.a *= opacity;
            }
        }
    }
    // The first pass without a fade writes the full colours back; later ones skip the loops until
    // another fade or a reset of this flag.
    coloursAtRest_ = !fading;
}

}  // namespace platform
