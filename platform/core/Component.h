#pragma once

#include "platform/core/Object.h"

namespace platform {

class GameObject;
class Transform;

// Something attached to a scene object, owned by it. The owner is known from the first
// lifecycle callback on (not yet in the constructor).
class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class Scene;
    friend class Behaviour;
    GameObject* owner_ = nullptr;
    bool destroyRequested_ = false;
    // It or its object is to be destroyed: a frame skips it without reading the object.
    bool leaving_ = false;
};

}  // namespace platform
