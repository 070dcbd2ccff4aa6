#pragma once

#include <cstdint>
#include <type_traits>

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

    // This component as a T (its own class or one it derives from), or null. A component casts
    // once for each class it is asked about and keeps the answer: the walks of every frame ask
    // each object for its graphics, canvases and masks, and a cast that fails compares class
    // names.
    template <class T>
    T* As() const;

private:
    friend class GameObject;
    friend class Scene;
    friend class Behaviour;

    // The classes asked about are numbered as they are first asked; past the answers a
    // component keeps, it casts every time.
    static constexpr unsigned kKeptAnswers = 64;
    static unsigned NumberNextClass();
    template <class T>
    static unsigned ClassNumber() {
        static const unsigned number = NumberNextClass();
        return number;
    }

    GameObject* owner_ = nullptr;
    bool destroyRequested_ = false;
    // It or its object is to be destroyed: a frame skips it without reading the object.
    bool leaving_ = false;
    // Bit n: whether class n was asked about, and whether this component is one.
    mutable std::uint64_t asked_ = 0;
    mutable std::uint64_t is_ = 0;
};

template <class T>
T* Component::As() const {
    static_assert(std::is_base_of_v<Component, T>, "only components are looked for");
    auto* self = const_cast<Component*>(this);
    const unsigned number = ClassNumber<T>();
    if (number >= kKeptAnswers) {
        return dynamic_cast<T*>(self);
    }
    const std::uint64_t bit = std::uint64_t{1} << number;
    if ((asked_ & bit) == 0) {
        asked_ |= bit;
        if (dynamic_cast<T*>(self) != nullptr) {
            is_ |= bit;
        }
    }
    return (is_ & bit) != 0 ? static_cast<T*>(self) : nullptr;
}

}  // namespace platform
