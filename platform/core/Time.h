#pragma once

#include <cstdint>

namespace platform {

// The frame clock, advanced once per frame by the scene loop. Game time (`deltaTime`, `time`)
// is scaled by `timeScale` and its step is capped, so a stall does not jump the game; real time
// is never scaled or capped.
class Time {
public:
    static inline float timeScale = 1;
    static inline float maximumDeltaTime = 1.0f / 3.0f;

    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline double time = 0;
    // The capped steps without the scale: it runs on at time scale 0 but does not jump after a
    // stall, unlike realtimeSinceStartup.
    static inline double unscaledTime = 0;
    static inline double realtimeSinceStartup = 0;
    static inline std::uint64_t frameCount = 0;

    // Starts a frame that took `realSeconds` of real time.
    static void BeginFrame(double realSeconds);
    // Real time passes without a frame (the app asleep in the background).
    static void SkipRealtime(double realSeconds);
    static void Reset();
};

}  // namespace platform
