/*
 * Keeps a behaviour's enabled flag, start order and routines, and tells the scene through the
 * owning object when a change affects its frames, so the calls that do so must not come from a
 * constructor, where the owner is still unknown.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // An inactive object only keeps the new flag.
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    if (enabled) {
        gameObject().scene().Wake(*this);
    } else {
        gameObject().scene().Sleep(*this, false);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && enableCalled_ && gameObject().activeInHierarchy();
}

void Behaviour::SetStartOrder(int order) {
    startOrder_ = order;
    gameObject().scene().StartOrderChanged();
}

// An override must not call this base version: clearing the flag marks the behaviour as having no
// per-frame work.
void Behaviour::Update() {
    updates_ = false;
}

RoutineRunner::Id Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject().activeInHierarchy() || destroyRequested_) {
        return 0;  // as an inactive object cannot run routines
    }
    const RoutineRunner::Id id = routines_.Start(std::move(routine));
    if (id != 0) {
        gameObject().scene().routinePass_.Join(*this);
    }
    return id;
}

void Behaviour::StopCoroutine(RoutineRunner::Id id) {
    routines_.Stop(id);
}

void Behaviour::StopAllCoroutines() {
    routines_.StopAll();
}

}  // namespace platform
