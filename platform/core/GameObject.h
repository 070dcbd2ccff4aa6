#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

// A node of the scene tree: a name, a tag, an active flag, ordered children, a transform, an
// optional UI rectangle, and the components it owns. Objects are created by their scene
// (`Scene::CreateObject`, `CreateChild`) and destroyed with `platform::Destroy`.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag;
    Transform transform{*this};

    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // `worldPositionStays` keeps the object where it is in the world.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    GameObject& CreateChild(std::string childName);

    // The first child that is inactive in itself, in child order. A pool asks this for every
    // object it hands out, so the search resumes past the children known to be active.
    GameObject* FirstInactiveChild();

    // A direct child by name, or a path of names separated by "/".
    GameObject* Find(std::string_view path) const;
    // As Find, for an object the caller cannot do without: throws std::runtime_error naming
    // this object's path and the path it lacks.
    GameObject& Child(std::string_view path) const;
    // "UI_Canvas/RemindPanel/Btn": the names from the root down.
    std::string Path() const;
    // The first descendant (depth first, in child order) with this name.
    GameObject* FindInDescendants(std::string_view childName) const;

    // The UI rectangle, for objects placed by the UI layout; none for world objects.
    RectTransform* rectTransform() { return rect_ ? &*rect_ : nullptr; }
    const RectTransform* rectTransform() const { return rect_ ? &*rect_ : nullptr; }
    RectTransform& AddRectTransform(RectTransform rect = {});

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object and its descendants, depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    void RefreshHierarchyActivity();
    template <class Visit>
    void VisitDepthFirst(bool includeInactive, const Visit& visit) const;

    Scene* scene_;
    GameObject* parent_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    std::vector<GameObject*> children_;
    // The children before this index are active in themselves; 0 once that may have changed.
    std::size_t activeChildPrefix_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    std::optional<RectTransform> rect_;
};

// Removes the object (with its children) or the component at the end of the frame.
void Destroy(GameObject& object);
void Destroy(Component& component);

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* found = component->As<T>(); found && !component->destroyRequested_) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = component->As<T>(); match && !component->destroyRequested_) {
            found.push_back(match);
        }
    }
    return found;
}

template <class Visit>
void GameObject::VisitDepthFirst(bool includeInactive, const Visit& visit) const {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    visit(*this);
    for (const GameObject* child : children_) {
        child->VisitDepthFirst(includeInactive, visit);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitDepthFirst(includeInactive, [&](const GameObject& object) {
        auto own = object.GetComponents<T>();
        found.insert(found.end(), own.begin(), own.end());
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace platform
