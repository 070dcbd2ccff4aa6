/*
 * Keeps one running scene and swaps it for another at points where no frame is in progress.
 * Register stores builders by index, Build turns one into a staged scene, and both loading routes
 * end in Activate. Tick first advances a background load, then serves a switch requested during
 * the previous frame, and finally runs the active scene. All state is shared by the static
 * methods, so a scene must be registered before it is loaded.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

// Frames a background load takes to reach 0.9 before its objects are built.
constexpr float kProgressPerFrame = 0.3f;
// Steps of 0.3 give 0.3, 0.6 and 0.9, so the objects are built on the third Tick and the switch
// comes on the fourth at the earliest.
constexpr float kBuiltProgress = 0.9f;

struct Entry {
    std::string name;
    SceneManager::Builder builder;
};

struct Loading {
    int index = -1;
    std::shared_ptr<AsyncOperation> operation;
    std::unique_ptr<Scene> staged;
};

std::map<int, Entry> registry_;
std::unique_ptr<Scene> active_;
int activeIndex_ = -1;
// -1 means no switch is waiting. A second LoadScene in the same frame overwrites the first, so the
// last request wins.
int pendingIndex_ = -1;
bool ticking_ = false;
Loading loading_;

}  // namespace

void SceneManager::Register(int index, std::string name, Builder builder) {
    registry_[index] = Entry{std::move(name), std::move(builder)};
}

std::unique_ptr<Scene> SceneManager::Build(int index) {
    const auto found = registry_.find(index);
    if (found == registry_.end()) {
        throw std::out_of_range("No scene is registered under index " + std::to_string(index));
    }
    auto scene = std::make_unique<Scene>(found->second.name);
    scene->Build(found->second.builder);
    return scene;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene, int index) {
    if (active_) {
        active_->Teardown();
    }
    // The new scene becomes active before EndBuilding, so code run from there already finds it
    // through ActiveScene.
    active_ = std::move(scene);
    activeIndex_ = index;
    active_->EndBuilding();
}

void SceneManager::LoadScene(int index) {
    if (ticking_) {
        pendingIndex_ = index;
        return;
    }
    // Build runs before the old scene is torn down, so a missing index or a throwing builder
    // leaves the running scene in place.
    Activate(Build(index), index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    // Checked here so that the caller gets the exception, not a later Tick.
    if (!registry_.contains(index)) {
        throw std::out_of_range("No scene is registered under index " + std::to_string(index));
    }
    loading_ = Loading{index, std::make_shared<AsyncOperation>(), nullptr};
    return loading_.operation;
}

Scene* SceneManager::ActiveScene() {
    return active_.get();
}

int SceneManager::ActiveSceneIndex() {
    return activeIndex_;
}

void SceneManager::AdvanceLoading() {
    if (!loading_.operation) {
        return;
    }
    AsyncOperation& operation = *loading_.operation;
    if (!loading_.staged) {
        operation.progress = std::min(kBuiltProgress, operation.progress + kProgressPerFrame);
        if (operation.progress >= kBuiltProgress) {
            loading_.staged = Build(loading_.index);
        }
        return;
    }
    if (operation.allowSceneActivation) {
        // Emptying loading_ first keeps a new LoadSceneAsync made during Activate from being
        // overwritten. `finished` keeps the operation alive for the two writes below.
        auto finished = std::exchange(loading_, Loading{});
        Activate(std::move(finished.staged), finished.index);
        operation.progress = 1;
        operation.isDone = true;
    }
}

void SceneManager::Tick(double realSeconds, const std::function<void()>& draw) {
    // Switching first lets the new scene start within the same frame, so that nothing (a
    // press, a script's step) reaches it before its start steps have run.
    AdvanceLoading();
    if (pendingIndex_ >= 0) {
        const int index = std::exchange(pendingIndex_, -1);
        Activate(Build(index), index);
    }
    if (active_) {
        ticking_ = true;
        try {
            active_->Tick(realSeconds, draw);
        } catch (...) {
            // Without this, a LoadScene after a failed frame would be put off instead of switching
            // at once.
            ticking_ = false;
            throw;
        }
        ticking_ = false;
    }
}

void SceneManager::SendApplicationPause(bool paused) {
    if (active_) {
        active_->SendApplicationPause(paused);
    }
}

void SceneManager::Quit() {
    if (active_) {
        active_->SendApplicationQuit();
        active_->Teardown();
        active_.reset();
    }
    loading_ = Loading{};
    activeIndex_ = -1;
}

void SceneManager::Reset() {
    loading_ = Loading{};
    if (active_) {
        active_->Teardown();
        active_.reset();
    }
    registry_.clear();
    activeIndex_ = -1;
    pendingIndex_ = -1;
    quitRequested_ = false;
}

}  // namespace platform
