#pragma once

#include <functional>

namespace platform {

// Runs the active scene frame by frame without a window, at full speed. Every frame advances
// real time, game time (scaled) and the local clock by the fixed step, so a run is a whole life
// of the game: a test waits an hour in a fraction of a second. A quit asked for by the game
// (SceneManager::RequestQuit) is carried out after the frame that asked, as the window does.
class HeadlessRunner {
public:
    // Exact in binary, so that many steps add up to whole seconds without drift.
    static constexpr double kDefaultStep = 1.0 / 64;

    explicit HeadlessRunner(double step = kDefaultStep);

    double step() const { return step_; }
    // Called in the draw phase of every frame (a test that wants the draw list builds it here).
    void SetDraw(std::function<void()> draw) { draw_ = std::move(draw); }

    void RunFrames(int count);
    // Frames until game time has moved by `seconds`. Throws std::logic_error when game time
    // stands still (time scale 0) for a whole minute of real time, rather than spinning forever.
    void RunGameSeconds(double seconds);
    void RunRealSeconds(double seconds);
    // Frames until `predicate` holds (checked before each frame and after the last); whether it
    // held within `maxFrames`.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames);

    // Real time and the clock move on at once, with no frame: the app asleep in the background.
    // Waits in real time are paid at the next frame; game time does not move.
    void Skip(double seconds);
    void Pause();
    void Resume();
    // The quit path: OnApplicationQuit reaches every behaviour, then the scene is torn down.
    void Quit();
    // Whether a frame ends only once the errands handed to other threads during it are done
    // (MainThread::ErrandBegun): the default, for repeatable runs. A window's frames go on.
    void WaitForErrands(bool wait) { waitsForErrands_ = wait; }

    bool quit() const { return quit_; }

private:
    void Frame();

    double step_;
    std::function<void()> draw_;
    bool quit_ = false;
    bool waitsForErrands_ = true;
};

}  // namespace platform
