#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"

namespace testsupport {

// A game world of its own for each test: an empty data folder with its preference store, a
// seeded random source, a clock stopped at a known moment, fresh frame time, and a runner that
// ticks the scenes with a fixed step. Everything global is put back afterwards.
class SceneTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t kSeed = 12345;
    // A Monday morning, far from any daylight-saving change.
    static constexpr platform::DateTime kStartMoment{2026, 1, 5, 9, 0, 0};

    void SetUp() override;
    void TearDown() override;

    // Registers `builder` under `index` and makes it the running scene.
    platform::Scene& LoadScene(const std::function<void(platform::Scene&)>& builder, int index = 0);
    platform::Scene& scene() const;

    std::filesystem::path dataFolder;
    platform::HeadlessRunner runner;

private:
    std::filesystem::path root_;
};

}  // namespace testsupport
