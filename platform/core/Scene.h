#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/BehaviourPass.h"
#include "platform/core/WakeQueue.h"

namespace platform {

class Behaviour;
class Component;
class GameObject;
class RoutineRunner;

// One scene's object tree and its frame loop. Objects are owned here; a frame runs
//   posted main-thread work, pending Starts, Updates, resumed routines, deferred destroys,
//   drawing, end-of-frame routines, deferred destroys again.
// The tree may change in any callback: new objects join the next phase that has not begun,
// destroyed ones leave at the end of the frame.
class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    const std::vector<GameObject*>& roots() const { return roots_; }

    // The first active object with this tag, depth first from the roots.
    GameObject* FindWithTag(std::string_view tag) const;
    // A root by name, or a path of names separated by "/" starting at a root.
    GameObject* Find(std::string_view path) const;

    // While a builder runs, Awake and OnEnable wait, so that they see the whole tree.
    void BeginBuilding();
    void EndBuilding();
    // Runs a builder with this scene current; Awake waits for EndBuilding.
    void Build(const std::function<void(Scene&)>& builder);
    bool building() const { return building_; }

    void Tick(double realSeconds, const std::function<void()>& draw = {});

    // Told of each behaviour just before its Start runs, for tools and tests that watch the
    // start order.
    std::function<void(const Behaviour&)> startObserver;

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    // Disables and destroys everything; the scene is empty afterwards.
    void Teardown();

    // The scene being built or ticked, else the active one.
    static Scene* Current();

private:
    friend class GameObject;
    friend class Behaviour;
    friend void Destroy(GameObject& object);
    friend void Destroy(Component& component);

    void Register(Behaviour& behaviour);
    void Wake(Behaviour& behaviour);
    void Sleep(Behaviour& behaviour, bool endRoutines);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void StartOrderChanged();
    void SortBehaviours();
    // Takes it into the update pass when it is started, enabled, active and has an Update.
    void EnlistForUpdates(Behaviour& behaviour);
    void RunPendingStarts();
    void RunUpdates();
    void ResumeRoutines(bool endOfFrame);
    // Those whose routines cannot be due before their horizons leave the routine pass until then.
    void PutToSleep(Behaviour& behaviour);
    void WakeSleepers();
    // Each clock's time, the horizon a routine owner keeps on it, and the sleepers by it.
    struct SleepClock {
        const double* now;
        double (RoutineRunner::*horizon)() const;
        WakeQueue Scene::*sleepers;
    };
    static std::array<SleepClock, 2> SleepClocks();
    void FlushDestroyed();
    void Remove(const std::vector<GameObject*>& objects, const std::vector<Component*>& parts);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Behaviour*> behaviours_;
    BehaviourPass updatePass_;
    // Those with routines that may be due; they leave when their last routine ends, or sleep
    // below until a wait may be over.
    BehaviourPass routinePass_;
    WakeQueue gameTimeSleepers_;
    WakeQueue realTimeSleepers_;
    // The count of end-of-frame waits begun, when the last end-of-frame pass began.
    std::uint64_t endOfFrameWaitsSeen_ = 0;
    std::vector<Behaviour*> pendingStarts_;
    std::vector<Behaviour*> awaitingAwake_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::uint64_t nextSequence_ = 1;
    bool behavioursSorted_ = true;
    bool building_ = false;
};

}  // namespace platform
