#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

namespace platform {

// One body part of a monster. The part turns about `pivot` (relative to the monster's origin,
// at its feet); `offset` places the sprite relative to that pivot.
struct MonsterPart {
    std::string name;
    std::shared_ptr<const Sprite> sprite;
    Vector2 offset{};
    int sortingOrder = 0;
    Vector2 pivot{};
    // Degrees the part sways to and fro during a motion that sways.
    float sway = 0;
    Color color = Color::White();
};

// How one animation moves the whole body, over `seconds` per cycle (or once). All distances in
// world units for a monster facing right; every motion starts from the rest pose.
struct MonsterMotion {
    float seconds = 1;
    float bob = 0;     // up and down, twice a cycle
    float squash = 0;  // squeezed flat and back, as a fraction of its height
    float lunge = 0;   // forward and back once
    float sway = 0;    // how much of each part's sway plays
    float fall = 0;    // degrees it tips over by the end
    float drop = 0;    // how far it sinks by the end
    float fade = 0;    // alpha lost by the end
};

// A monster's parts and how its animations move them. Animations are named "Idle", "Walk",
// "Attack", "Dead".
struct MonsterLook {
    using Motions = std::map<std::string, MonsterMotion, std::less<>>;

    std::string name;
    std::vector<MonsterPart> parts;
    Motions motions;

    // Motions that suit most monsters, for looks that do not set their own.
    static Motions DefaultMotions();
};

}  // namespace platform
