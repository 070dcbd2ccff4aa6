#pragma once

#include <cstddef>
#include <vector>

#include "DataBase/ContentBounds.h"
#include "platform/core/GameObject.h"

class BattleManager;
class BattleUnit;

// Keeps the living units of each side apart as they are drawn, so that none hides another:
// each frame, two units of one side standing closer than their figures allow step aside along
// the field, and drift back once there is room. Only their bodies move; where a unit stands for
// the rules (its range, its target's slots, the draw order by height) stays its own. Then an hp
// bar that would touch a lower one, as a foe's may when it stands at its target, rises above it.
class FieldSpacing : public platform::Behaviour {
public:
    // Units whose feet are closer in height than this share of the lower one's figure stand
    // side by side: the lower one would cover the other.
    static constexpr float coverShare = 0.8f;
    // How far a body steps aside at most, in world units, and how fast it moves there.
    static constexpr float mostAside = 1.5f;
    static constexpr float stepSpeed = 4;
    // The share of a step aside that fades each second once it is no longer needed.
    static constexpr float returnRate = 1.5f;
    // A field with a side of more than a wave holds is left as it stands: there is no room to
    // keep so many apart, nor their bars.
    static constexpr std::size_t mostSpaced = ContentBounds::maxEnemiesPerWave;
    // The least room between two hp bars, in world units.
    static constexpr float barGap = 0.06f;

    platform::Ref<BattleManager> manager;

protected:
    void Update() override;

private:
    // A unit's place and figure read once a frame, and where its body would stand.
    struct Stand {
        std::size_t unit = 0;  // its place in its side's list
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        float wanted = 0;
    };

    // An hp bar over a figure as drawn, and how far it should rise.
    struct Bar {
        platform::Ref<BattleUnit> unit;
        float x = 0;
        float bottom = 0;
        float width = 0;
        float height = 0;
        float lift = 0;
    };

    // One frame of `seconds` for the units of one side.
    template <class Unit>
    void Spread(const std::vector<platform::Ref<Unit>>& side, float seconds);
    // One pass over the pairs, the stands lowest first; false when none had to move.
    bool PushApart();
    template <class Unit>
    void AddBars(const std::vector<platform::Ref<Unit>>& side);
    // Lowest first, each bar rises over the lower ones it would touch.
    void LiftBars(float seconds);

    // Kept between frames, so that a frame allocates nothing.
    std::vector<Stand> stands_;
    std::vector<Bar> bars_;
};
