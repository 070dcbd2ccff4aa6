#pragma once

namespace platform {

// What the window loop knows when it plans the next frames.
struct FrameConditions {
    // The desktop's refresh rate; 0 or less when unknown.
    int displayRate = 0;
    // The game's cap (FrameRate::cap); 0 for none.
    int cap = 0;
    // False while the window is minimised or hidden.
    bool windowShown = true;
};

// How often the loop runs and whether its frames draw.
struct FramePlan {
    // A window nobody sees still ticks, so the idle income, the battle and the services'
    // answers go on, but a few times a second is enough for them.
    static constexpr int kUnseenRate = 4;
    static constexpr int kFallbackRate = 60;

    int framesPerSecond = kFallbackRate;
    bool draw = true;

    static FramePlan For(const FrameConditions& conditions);

    double period() const { return 1.0 / framesPerSecond; }
    bool operator==(const FramePlan&) const = default;
};

}  // namespace platform
