/*
 * Gives each test fresh global state and puts the defaults back afterwards. SetUp points the data
 * folder and preferences into a scratch folder, fixes the clock and the random seed, and clears
 * time, input and scenes; a test then starts its scene through LoadScene.
 */
#include "support/SceneTest.h"

#include <string>

#include "platform/core/DataFolder.h"
#include "platform/core/FrameRate.h"
#include "platform/core/MainThread.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/system/ScratchFolder.h"
#include "platform/ui/TextSize.h"
#include "platform/ui/UiInput.h"

namespace testsupport {

void SceneTest::SetUp() {
    root_ = platform::CreateScratchFolder("quillmere-scene-");
    dataFolder = root_ / "data";
    platform::DataFolder::Set(dataFolder);
    platform::PlayerPrefs::Open(dataFolder);
    platform::MainThread::Adopt();
    platform::Random::Seed(kSeed);
    platform::Clock::SetFixed(kStartMoment);
    platform::Time::Reset();
    platform::UiInput::Forget();
    platform::SceneManager::Reset();
}

// Scenes go first, while the clock, preferences and folder they ran with are still in place; the
// preferences close before their folder is deleted. The frame cap and text scale are put back too,
// in case a test changed them. A failed deletion is ignored.
void SceneTest::TearDown() {
    platform::SceneManager::Reset();
    platform::Resources::Reset();
    platform::Time::Reset();
    platform::FrameRate::cap = 0;
    platform::TextSize::scale = 1;
    platform::Clock::UseSystem();
    platform::Random::Reseed();
    platform::PlayerPrefs::Close();
    platform::DataFolder::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

platform::Scene& SceneTest::LoadScene(const std::function<void(platform::Scene&)>& builder,
                                      int index) {
    platform::SceneManager::Register(index, "Test scene " + std::to_string(index), builder);
    platform::SceneManager::LoadScene(index);
    return scene();
}

// Throws rather than dereference null, also from LoadScene when no scene became active.
platform::Scene& SceneTest::scene() const {
    platform::Scene* active = platform::SceneManager::ActiveScene();
    if (active == nullptr) {
        throw std::logic_error("No scene is running");
    }
    return *active;
}

}  // namespace testsupport
