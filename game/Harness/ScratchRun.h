#pragma once

#include <cstdint>
#include <filesystem>

// A run of the game in a data folder of its own, made empty and removed afterwards, so that a
// benchmark or a simulation never touches the player's save. The process is set up as a launch
// sets it up, with `seed` for the random numbers, and put back when the run ends.
class ScratchRun {
public:
    explicit ScratchRun(std::uint32_t seed);
    ~ScratchRun();
    ScratchRun(const ScratchRun&) = delete;
    ScratchRun& operator=(const ScratchRun&) = delete;

private:
    std::filesystem::path folder_;
};
