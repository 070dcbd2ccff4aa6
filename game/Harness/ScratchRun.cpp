#include "Harness/ScratchRun.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "Managers/GameManager.h"
#include "Scenes/SceneSetup.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"

namespace {

std::filesystem::path EmptyFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quillmere-run-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("no temporary folder for the run");
    }
    return pattern;
}

}  // namespace

ScratchRun::ScratchRun(std::uint32_t seed) : folder_(EmptyFolder()) {
    platform::Log::SetQuiet(true);
    platform::DataFolder::Set(folder_);
    platform::PlayerPrefs::Open(folder_);
    platform::MainThread::Adopt();
    platform::Random::Seed(seed);
    platform::Time::Reset();
    platform::SceneManager::Reset();
    GameManager::ResetProcessValues();
    SceneSetup::RegisterAll();
}

ScratchRun::~ScratchRun() {
    platform::SceneManager::Reset();
    platform::Resources::Reset();
    platform::Time::Reset();
    platform::PlayerPrefs::Close();
    platform::DataFolder::Reset();
    GameManager::ResetProcessValues();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}
