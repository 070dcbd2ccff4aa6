#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/rig/MonsterLook.h"

namespace platform {

class GameObject;
class SortingGroup;
class SpriteRenderer;

// Plays a monster's named animations on the parts built from its look, over game time. The
// parts live under a "Body" child, inside a SortingGroup on the monster's object. Facing: mirror
// the object's x scale.
class MonsterAnimation : public Behaviour {
public:
    // Replaces any parts built before.
    void Build(const MonsterLook& look);

    // Animates on real time, so an animation can finish while the game clock stands still;
    // game time otherwise.
    bool unscaledTime = false;

    // Asking for the animation already playing changes only the loop flag: it does not restart.
    void Play(std::string_view name, bool loop);
    const std::string& current() const { return current_; }
    bool loop() const { return loop_; }
    // False once a non-looping animation has reached its end (it holds its last frame).
    bool isPlaying() const;
    bool finished() const { return !isPlaying(); }
    // 0..1 through the current cycle.
    float normalizedTime() const;

    GameObject* Part(std::string_view name) const;
    SortingGroup& sortingGroup();

protected:
    void Update() override;

private:
    // Only what a pose needs, so that posing many monsters reads little memory.
    struct BuiltPart {
        GameObject* joint = nullptr;
        SpriteRenderer* renderer = nullptr;
        float sway = 0;
        Color color;
    };

    void FindMotion();
    void Apply();

    MonsterLook look_;
    GameObject* body_ = nullptr;
    // In the order of the look's parts.
    std::vector<BuiltPart> parts_;
    std::string current_;
    // The current animation's motion, looked up once when it changes rather than every frame.
    MonsterMotion motion_;
    // Whether the parts' renderers show the parts' own colours. Nothing else sets them, so
    // until a fade they need no rewriting.
    bool coloursAtRest_ = false;
    bool loop_ = true;
    float seconds_ = 0;
};

}  // namespace platform
