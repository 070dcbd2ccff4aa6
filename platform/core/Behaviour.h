#pragma once

#include <cstdint>

#include "platform/core/BehaviourPass.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {

// A component with a lifecycle. The scene calls, always on the main thread:
//
//   Awake()      once, when the object is first active in the hierarchy. While a scene builder
//                runs, every Awake waits until the whole tree exists, so Awake may look up other
//                objects by tag or name; it must not rely on their Awake having run.
//   OnEnable()   after Awake, and each time the behaviour becomes enabled and active again.
//   Start()      once, before its first Update, at the start of a frame. Pending Starts run in
//                start order (the number the scene builder gives, lower first; ties in creation
//                order), so a Start may read what lower-numbered Starts built.
//   Update()     every frame while started, enabled and active; in start order. One that does
//                not override it is not called again after the first time.
//   OnDisable()  when it stops being enabled and active. Deactivating the object also ends its
//                routines; disabling only the behaviour does not.
//   OnDestroy()  once, when a destroyed object is removed at the end of the frame or the scene
//                is torn down; only if Awake ran.
//   OnApplicationPause(paused), OnApplicationQuit()  when the app goes to the background or comes
//                back, and before anything is torn down on quit.
//
// Destroying and creating objects is safe in every callback: destruction is deferred to the
// end of the frame, and an object created during Update gets its Start at the next frame.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    int startOrder() const { return startOrder_; }
    void SetStartOrder(int order);

    // Runs the routine up to its first wait; it lives until it ends, is stopped, or the
    // object is deactivated or destroyed.
    RoutineRunner::Id StartCoroutine(Routine routine);
    void StopCoroutine(RoutineRunner::Id id);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;
    friend class GameObject;
    friend class BehaviourPass;

    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startPending_ = false;
    int startOrder_ = 0;
    // False once the base Update ran: the behaviour has no per-frame work.
    bool updates_ = true;
    std::uint64_t sequence_ = 0;
    PassMembership updating_;
    PassMembership waiting_;
    RoutineRunner routines_;
};

}  // namespace platform
