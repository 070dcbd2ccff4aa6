#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/LifeToken.h"

namespace platform {

// Base of everything a scene owns. Its life token lets `Ref` tell that it was destroyed.
class Object {
public:
    Object() : life_(platform::LifeToken::Begin()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { EndLife(); }

    platform::LifeToken LifeToken() const { return platform::LifeToken::Of(life_); }

protected:
    // Called when the object is destroyed; every `Ref` to it reads null from then on.
    void EndLife() {
        if (life_) {
            platform::LifeToken::End(life_);
            life_ = nullptr;
        }
    }

private:
    platform::LifeToken::Slot* life_;
};

// A weak handle to a scene object or component: reads as null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) {
            token_ = target->LifeToken();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return token_.alive() ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    LifeToken token_;
};

}  // namespace platform
