/*
 * Points the process's data folder and preferences at a fresh scratch folder and resets its shared
 * state for one run. The destructor resets that state again, closes the preferences and deletes
 * the folder. These settings belong to the whole process, so two runs must not overlap.
 */
#include "Harness/ScratchRun.h"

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
#include "platform/system/ScratchFolder.h"

ScratchRun::ScratchRun(std::uint32_t seed)
    : folder_(platform::CreateScratchFolder("quillmere-run-")) {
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
    // Closed before the folder they were opened in is deleted below.
    platform::PlayerPrefs::Close();
    platform::DataFolder::Reset();
    GameManager::ResetProcessValues();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}
