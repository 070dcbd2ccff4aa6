#pragma once

#include <memory>

namespace platform {

// Base of everything a scene owns. Its life token lets `Ref` tell that it was destroyed.
class Object {
public:
    Object() : alive_(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<void> LifeToken() const { return alive_; }

protected:
    // Called when the object is destroyed; every `Ref` to it reads null from then on.
    void EndLife() { alive_.reset(); }

private:
    std::shared_ptr<char> alive_;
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

    T* get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> token_;
};

}  // namespace platform
