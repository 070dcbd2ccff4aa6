#pragma once

#include <cstdint>

namespace platform {

// The frame clock, advanced once per frame by the scene loop. Game time (`deltaTime`, `time`)
// is scaled by `timeScale` and its step is capped, so a stall does not jump the game; real time
// is never scaled or capped. Only the loop moves the clock: the readings are read-only.
class Time {
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double realtimeSinceStartup_ = 0;
    static inline std::uint64_t frameCount_ = 0;

public:
    static inline float timeScale = 1;
    static inline float maximumDeltaTime = 1.0f / 3.0f;

    static inline const float& deltaTime = deltaTime_;
    static inline const float& unscaledDeltaTime = unscaledDeltaTime_;
    static inline const double& time = time_;
    // The capped steps without the scale: it runs on at time scale 0 but does not jump after a
    // stall, unlike realtimeSinceStartup.
    static inline const double& unscaledTime = unscaledTime_;
    static inline const double& realtimeSinceStartup = realtimeSinceStartup_;
    static inline const std::uint64_t& frameCount = frameCount_;

    // Starts a frame that took `realSeconds` of real time.
    static void BeginFrame(double realSeconds);
    // Real time passes without a frame (the app asleep in the background).
    static void SkipRealtime(double realSeconds);
    static void Reset();
};

}  // namespace platform
