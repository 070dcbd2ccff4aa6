#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/rig/MonsterLook.h"

namespace platform {

class GameObject;
class SortingGroup;
class SpriteRenderer;
class Transform;

// Plays a monster's named animations on the parts built from its look, over game time. The
// parts live under a "Body" child, inside a SortingGroup on the monster's object. Facing: mirror
// the object's x scale.
class MonsterAnimation : public Behaviour {
public:
    // Replaces any parts built before. Monsters of one kind share their look, which holds the
    // motions a frame reads.
    void Build(std::shared_ptr<const MonsterLook> look);

    // Animates on real time, so an animation can finish while the game clock stands still;
    // game time otherwise.
    bool unscaledTime = false;

    // Asking for the animation already playing changes only the loop flag: it does not restart.
    void Play(std::string_view name, bool loop);
    const std::string& current() const { return playing_ ? playing_->first : unknown_; }
    bool loop() const { return loop_; }
    // False once a non-looping animation has reached its end (it holds its last frame).
    bool isPlaying() const;
    bool finished() const { return !isPlaying(); }
    // 0..1 through the current cycle.
    float normalizedTime() const;

    // A picture outside the figure, such as its shadow on the ground, that fades as the
    // figure does.
    void FadeAlong(SpriteRenderer& renderer);

    GameObject* Part(std::string_view name) const;
    SortingGroup& sortingGroup();

protected:
    void Update() override;

private:
    struct SwayingPart {
        Transform* joint = nullptr;
        float sway = 0;
    };
    struct BuiltPart {
        GameObject* joint = nullptr;
        SpriteRenderer* renderer = nullptr;
        Color color;
    };
    struct FadingAlong {
        Ref<SpriteRenderer> renderer;
        Color color;
    };

    void FindMotion(std::string_view name);
    const MonsterMotion& motion() const;
    void Apply();

    GameObject* body_ = nullptr;
    // In the order of the look's parts.
    std::vector<BuiltPart> parts_;
    // Kept across rebuilds: they belong to whoever set them, not to the look.
    std::vector<FadingAlong> fadingAlong_;
    bool loop_ = true;
    // Whether the parts' renderers show the parts' own colours. Nothing else sets them, so
    // until a fade they need no rewriting.
    bool coloursAtRest_ = false;
    float seconds_ = 0;
    // The current animation's name and motion in the look, found once when it changes; none
    // while the animation asked for is one the look does not have.
    const MonsterLook::Motions::value_type* playing_ = nullptr;
    // Only the parts that sway turn; the others stay as built.
    std::vector<SwayingPart> swaying_;
    std::string unknown_;
    std::shared_ptr<const MonsterLook> look_;
};

}  // namespace platform
