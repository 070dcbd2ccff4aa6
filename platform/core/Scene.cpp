/*
 * Carries a tree of game objects and their behaviours from creation to destruction. Behaviours
 * enter through Register, and Wake calls Awake and OnEnable at once or, while the scene is being
 * built, holds them back until EndBuilding. Tick then drives a frame: posted work, pending Starts,
 * updates, routines, destruction, drawing and end-of-frame waits. Destruction has two steps:
 * QueueDestroy only flags and queues, then FlushDestroyed hands the doomed to Remove, which calls
 * their handlers, drops them from the scene's lists and frees them last. Teardown sends the whole
 * tree through the same Remove.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/MainThread.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace platform {

namespace {

Scene* currentScene = nullptr;

// Makes a scene current for the duration of a build or a frame.
class CurrentSceneGuard {
public:
    explicit CurrentSceneGuard(Scene& scene) : previous_(std::exchange(currentScene, &scene)) {}
    ~CurrentSceneGuard() { currentScene = previous_; }
    CurrentSceneGuard(const CurrentSceneGuard&) = delete;
    CurrentSceneGuard& operator=(const CurrentSceneGuard&) = delete;

private:
    Scene* previous_;
};

// The visits never change the tree.
template <class Visit>
void VisitTree(const std::vector<GameObject*>& roots, const Visit& visit) {
    for (GameObject* root : roots) {
        visit(*root);
        VisitTree(root->children(), visit);
    }
}

// Inactive and doomed objects hide their whole subtree.
GameObject* FindTagged(const std::vector<GameObject*>& objects, std::string_view tag) {
    for (GameObject* object : objects) {
        if (!object->activeInHierarchy() || object->destroyRequested()) {
            continue;
        }
        if (object->tag == tag) {
            return object;
        }
        if (GameObject* found = FindTagged(object->children(), tag)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Scene::Scene(std::string name)
    : name_(std::move(name)),
      updatePass_(&Behaviour::updating_, BehaviourPass::Latecomers::ThisPass),
      routinePass_(&Behaviour::waiting_, BehaviourPass::Latecomers::NextPass) {}

Scene::~Scene() {
    Teardown();
}

Scene* Scene::Current() {
    return currentScene ? currentScene : SceneManager::ActiveScene();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    roots_.push_back(&object);
    if (parent) {
        object.SetParent(parent, false);
    }
    return object;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    return FindTagged(roots_, tag);
}

GameObject* Scene::Find(std::string_view path) const {
    // For "a/b/c" the root must be named "a" and its own Find gets "b/c"; without a slash the
    // whole path is the root's name. The first root of that name not yet doomed decides: a second
    // one is not tried if the rest is missing under the first.
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->name == first && !root->destroyRequested()) {
            return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void Scene::BeginBuilding() {
    building_ = true;
}

// The scene is still in building mode when this returns, so what the builder added gets no Awake,
// OnEnable or Start until EndBuilding is called.
void Scene::Build(const std::function<void(Scene&)>& builder) {
    CurrentSceneGuard guard(*this);
    BeginBuilding();
    builder(*this);
}

void Scene::EndBuilding() {
    // Cleared before the loop, so a behaviour that an Awake below adds to an active object wakes
    // at once instead of joining a list that has already been taken.
    building_ = false;
    CurrentSceneGuard guard(*this);
    auto waiting = std::exchange(awaitingAwake_, {});
    std::stable_sort(waiting.begin(), waiting.end(), BehaviourPass::InStartOrder);
    for (Behaviour* behaviour : waiting) {
        if (behaviour->gameObject().activeInHierarchy()) {
            Wake(*behaviour);
        }
    }
}

void Scene::Register(Behaviour& behaviour) {
    behaviour.sequence_ = nextSequence_++;
    behaviours_.push_back(&behaviour);
    behavioursSorted_ = false;
    if (behaviour.gameObject().activeInHierarchy()) {
        Wake(behaviour);
    }
}

// Each step is guarded by its own flag, so a repeated call does only what is left. The first time,
// Awake and OnEnable run and a Start is queued; after a later disable and enable only OnEnable
// runs again, and since `started_` is already set the behaviour can rejoin the updates directly.
void Scene::Wake(Behaviour& behaviour) {
    if (building_) {
        if (std::find(awaitingAwake_.begin(), awaitingAwake_.end(), &behaviour) ==
            awaitingAwake_.end()) {
            awaitingAwake_.push_back(&behaviour);
        }
        return;
    }
    GameObject& owner = behaviour.gameObject();
    if (!behaviour.awoken_) {
        behaviour.awoken_ = true;
        behaviour.Awake();
    }
    // Read after Awake, which may have disabled the behaviour, deactivated its object or queued it
    // for destruction.
    if (behaviour.enabled_ && owner.activeInHierarchy() && !behaviour.enableCalled_ &&
        !behaviour.leaving_) {
        behaviour.enableCalled_ = true;
        behaviour.OnEnable();
        EnlistForUpdates(behaviour);
    }
    if (behaviour.enableCalled_ && !behaviour.started_ && !behaviour.startPending_) {
        behaviour.startPending_ = true;
        pendingStarts_.push_back(&behaviour);
    }
}

void Scene::EnlistForUpdates(Behaviour& behaviour) {
    // Asked both on enabling and after Start, since either can come last: a first enable fails
    // here on `started_`, and the call after Start lets the behaviour in unless Start disabled it.
    if (behaviour.started_ && behaviour.enableCalled_ && behaviour.updates_) {
        updatePass_.Join(behaviour);
    }
}

void Scene::Sleep(Behaviour& behaviour, bool endRoutines) {
    if (behaviour.enableCalled_) {
        behaviour.enableCalled_ = false;
        updatePass_.Leave(behaviour);
        behaviour.OnDisable();
    }
    if (endRoutines) {
        behaviour.routines_.StopAll();
    }
}

void Scene::Tick(double realSeconds, const std::function<void()>& draw) {
    CurrentSceneGuard guard(*this);
    Time::BeginFrame(realSeconds);
    // Ahead of the Starts, so that active behaviours created by posted work get theirs in this
    // same frame.
    MainThread::RunPending();
    RunPendingStarts();
    RunUpdates();
    ResumeRoutines(false);
    FlushDestroyed();
    if (draw) {
        draw();
    }
    // Waits begun during the last end-of-frame pass are due in this one.
    if (RoutineRunner::endOfFrameWaitsBegun != endOfFrameWaitsSeen_) {
        // Noted before the pass, not after it: if the count is 6 here and a resumed routine begins
        // another end-of-frame wait, it becomes 7, differs from the 6 seen and brings on the pass
        // in the next frame.
        endOfFrameWaitsSeen_ = RoutineRunner::endOfFrameWaitsBegun;
        ResumeRoutines(true);
    }
    FlushDestroyed();
}

void Scene::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        auto batch = std::exchange(pendingStarts_, {});
        std::stable_sort(batch.begin(), batch.end(), BehaviourPass::InStartOrder);
        for (Behaviour* behaviour : batch) {
            behaviour->startPending_ = false;
            // One that was disabled before its Start is queued again when it is enabled.
            if (behaviour->started_ || !behaviour->isActiveAndEnabled() || behaviour->leaving_) {
                continue;
            }
            behaviour->started_ = true;
            if (startObserver) {
                startObserver(*behaviour);
            }
            behaviour->Start();
            EnlistForUpdates(*behaviour);
        }
    }
}

void Scene::StartOrderChanged() {
    behavioursSorted_ = false;
    updatePass_.Unsort();
    routinePass_.Unsort();
}

void Scene::SortBehaviours() {
    if (!behavioursSorted_) {
        std::stable_sort(behaviours_.begin(), behaviours_.end(), BehaviourPass::InStartOrder);
        behavioursSorted_ = true;
    }
}

void Scene::RunUpdates() {
    updatePass_.Run([&](Behaviour& behaviour) {
        if (behaviour.leaving_) {
            return;
        }
        behaviour.Update();
        if (!behaviour.updates_) {
            updatePass_.Leave(behaviour);
        }
    });
}

void Scene::ResumeRoutines(bool endOfFrame) {
    if (!endOfFrame) {
        // Only the ordinary pass looks at sleepers: an end-of-frame wait puts the horizon at minus
        // infinity, so its runner is not put to sleep and is still in the pass.
        WakeSleepers();
    }
    RoutineRunner::atEndOfFrame = endOfFrame;
    routinePass_.Run([&](Behaviour& behaviour) {
        if (!behaviour.leaving_) {
            behaviour.routines_.Resume(endOfFrame);
        }
        if (behaviour.routines_.Empty()) {
            routinePass_.Leave(behaviour);
        } else if (!behaviour.leaving_ && behaviour.routines_.BeforeHorizon()) {
            PutToSleep(behaviour);
        }
    });
    RoutineRunner::atEndOfFrame = false;
}

std::array<Scene::SleepClock, 2> Scene::SleepClocks() {
    return {SleepClock{&Time::time, &RoutineRunner::gameTimeHorizon, &Scene::gameTimeSleepers_},
            SleepClock{&Time::realtimeSinceStartup, &RoutineRunner::realTimeHorizon,
                       &Scene::realTimeSleepers_}};
}

void Scene::PutToSleep(Behaviour& behaviour) {
    routinePass_.Leave(behaviour);
    for (const SleepClock& clock : SleepClocks()) {
        // Infinity means no wait on that clock. With a game horizon of 15 and a real one of
        // infinity the behaviour is filed once, under 15 in game time; with both finite it is
        // filed under both, and whichever comes due first wakes it.
        if (const double moment = (behaviour.routines_.*clock.horizon)();
            moment < std::numeric_limits<double>::infinity()) {
            (this->*clock.sleepers).Add(moment, behaviour);
        }
    }
}

// A sleeper whose horizon moved since it fell asleep was visited meanwhile and sleeps under the
// new one as well; its old moment wakes nothing.
void Scene::WakeSleepers() {
    for (const SleepClock& clock : SleepClocks()) {
        (this->*clock.sleepers).TakeDue(*clock.now, [&](double moment, Behaviour& behaviour) {
            // The exact comparison works because the moment was copied from this same horizon.
            // Filed under 15, then under 12 after a shorter wait began, the behaviour wakes at 12,
            // and the entry for 15 counts only if the horizon is 15 again by then.
            if (moment == (behaviour.routines_.*clock.horizon)()) {
                routinePass_.Join(behaviour);
            }
        });
    }
}

void Scene::QueueDestroy(GameObject& object) {
    if (!object.destroyRequested_) {
        // The whole subtree stops taking part in the frame at once; it leaves at its end.
        VisitTree({&object}, [](GameObject& each) {
            each.destroyRequested_ = true;
            for (const auto& component : each.components_) {
                component->leaving_ = true;
            }
        });
        destroyQueue_.push_back(&object);
    }
}

void Scene::QueueDestroy(Component& component) {
    if (!component.destroyRequested_) {
        component.destroyRequested_ = true;
        component.leaving_ = true;
        componentDestroyQueue_.push_back(&component);
    }
}

void Scene::FlushDestroyed() {
    // Handlers called by Remove may queue more, so this goes on until both queues stay empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto objects = std::exchange(destroyQueue_, {});
        auto parts = std::exchange(componentDestroyQueue_, {});
        std::vector<GameObject*> doomed;
        for (GameObject* object : objects) {
            VisitTree({object}, [&](GameObject& each) { doomed.push_back(&each); });
        }
        Remove(doomed, parts);
    }
}

void Scene::Remove(const std::vector<GameObject*>& objects, const std::vector<Component*>& parts) {
    const std::unordered_set<GameObject*> doomedObjects(objects.begin(), objects.end());
    // Flagged first, so that a handler below cannot queue them a second time.
    for (GameObject* object : objects) {
        object->destroyRequested_ = true;
    }
    std::vector<Behaviour*> doomedBehaviours;
    std::unordered_set<Component*> doomedParts;
    auto doom = [&](Component* component) {
        component->destroyRequested_ = true;
        component->leaving_ = true;
        // A child queued before its parent turns up twice in `objects`; the set lets each
        // component in once, so its handlers run once.
        if (doomedParts.insert(component).second) {
            if (auto* behaviour = component->As<Behaviour>()) {
                doomedBehaviours.push_back(behaviour);
            }
        }
    };
    for (GameObject* object : objects) {
        for (const auto& component : object->components_) {
            doom(component.get());
        }
    }
    for (Component* component : parts) {
        if (!doomedObjects.contains(component->owner_)) {
            doom(component);
        }
    }
    for (Behaviour* behaviour : doomedBehaviours) {
        Sleep(*behaviour, true);
    }
    // A second loop, so that the doomed behaviours have had their OnDisable before the first
    // OnDestroy, and all of them still exist while either runs. One that never woke gets no
    // OnDestroy.
    for (Behaviour* behaviour : doomedBehaviours) {
        if (behaviour->awoken_) {
            behaviour->OnDestroy();
        }
    }
    const auto doomed = [&](Behaviour* b) { return doomedParts.contains(b); };
    // The scene's lists hold plain pointers, so they are cleared of the doomed before anything is
    // freed.
    std::erase_if(behaviours_, doomed);
    updatePass_.Forget(doomed);
    routinePass_.Forget(doomed);
    gameTimeSleepers_.Forget(doomed);
    realTimeSleepers_.Forget(doomed);
    std::erase_if(pendingStarts_, doomed);
    std::erase_if(awaitingAwake_, doomed);
    // After the handlers, so a Ref still works inside them, and before the first component is
    // freed, so destructors already find a Ref to any doomed component null.
    for (Component* component : doomedParts) {
        component->EndLife();
    }
    for (Component* component : parts) {
        if (!doomedObjects.contains(component->owner_)) {
            std::erase_if(component->owner_->components_,
                          [&](const auto& owned) { return owned.get() == component; });
        }
    }
    // Each surviving parent sheds all its doomed children in one pass, not one search apiece.
    std::unordered_set<GameObject*> bereaved;
    for (GameObject* object : objects) {
        object->EndLife();
        if (object->parent_ && !doomedObjects.contains(object->parent_)) {
            bereaved.insert(object->parent_);
        }
    }
    for (GameObject* parent : bereaved) {
        parent->activeChildPrefix_ = 0;
        std::erase_if(parent->children_,
                      [&](GameObject* child) { return doomedObjects.contains(child); });
    }
    std::erase_if(roots_, [&](GameObject* root) { return doomedObjects.contains(root); });
    std::erase_if(objects_, [&](const auto& owned) { return doomedObjects.contains(owned.get()); });
}

void Scene::SendApplicationPause(bool paused) {
    CurrentSceneGuard guard(*this);
    SortBehaviours();
    // A copy, since a handler may register behaviours and grow the list; those newcomers miss this
    // call.
    for (Behaviour* behaviour : std::vector<Behaviour*>(behaviours_)) {
        if (behaviour->awoken_) {
            behaviour->OnApplicationPause(paused);
        }
    }
}

void Scene::SendApplicationQuit() {
    CurrentSceneGuard guard(*this);
    SortBehaviours();
    for (Behaviour* behaviour : std::vector<Behaviour*>(behaviours_)) {
        if (behaviour->awoken_) {
            behaviour->OnApplicationQuit();
        }
    }
}

void Scene::Teardown() {
    CurrentSceneGuard guard(*this);
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    std::vector<GameObject*> everything;
    VisitTree(roots_, [&](GameObject& object) { everything.push_back(&object); });
    Remove(everything, {});
    // Whatever the handlers queued is dropped here: objects they created are found through the
    // tree in the next round and removed with it.
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    // Objects created by OnDestroy handlers go too.
    if (!objects_.empty()) {
        Teardown();
    }
}

}  // namespace platform
