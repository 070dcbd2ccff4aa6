/*
 * Maintains the tree of scene objects, where each object sits in one ordered list: its parent's
 * children or, without a parent, the scene's roots. SetActive and SetParent both end in
 * RefreshHierarchyActivity, which carries the effective state down the subtree and has the scene
 * wake or put to sleep the behaviours affected. Code that removes, reorders or deactivates a child
 * must reset the parent's activeChildPrefix_, on which FirstInactiveChild relies. Searches by name
 * pass over objects marked for destruction.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene) {}

GameObject::~GameObject() = default;

// Needs the owner that Attach sets, so a component's constructor cannot use it.
Transform& Component::transform() const {
    return owner_->transform;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // A component added to an object already marked for destruction takes over that mark.
    component->leaving_ = destroyRequested_;
    // `component` is null after the move, hence this reference; it stays valid because the list
    // holds pointers. Registration comes last, when the owner is set and the component can be
    // found on its object.
    Component& attached = *component;
    components_.push_back(std::move(component));
    if (auto* behaviour = attached.As<Behaviour>()) {
        scene_->Register(*behaviour);
    }
}

RectTransform& GameObject::AddRectTransform(RectTransform rect) {
    // A second call overwrites the rectangle in place, so pointers to it stay valid but see the
    // new values.
    rect_ = rect;
    return *rect_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    // Only a deactivation can make the prefix wrong; a child that turns active merely lets it grow
    // later.
    if (!active && parent_) {
        parent_->activeChildPrefix_ = 0;
    }
    RefreshHierarchyActivity();
}

// Brings activeInHierarchy of this subtree up to date and tells each behaviour whose state
// changed, parents before children.
void GameObject::RefreshHierarchyActivity() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (active != activeInHierarchy_) {
        activeInHierarchy_ = active;
        // Collected first, because a Wake or Sleep that added a component would invalidate a loop
        // over components_.
        std::vector<Behaviour*> behaviours;
        for (const auto& component : components_) {
            if (auto* behaviour = component->As<Behaviour>()) {
                behaviours.push_back(behaviour);
            }
        }
        for (Behaviour* behaviour : behaviours) {
            if (active) {
                scene_->Wake(*behaviour);
            } else {
                scene_->Sleep(*behaviour, true);
            }
        }
    }
    // Loops over a copy, so the list may change while children are being refreshed.
    for (GameObject* child : std::vector<GameObject*>(children_)) {
        child->RefreshHierarchyActivity();
    }
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) {
        return;
    }
    // Starts at newParent itself, so an object is also refused as its own parent. Both checks
    // precede any change, so a throw leaves the tree as it was.
    for (const GameObject* up = newParent; up; up = up->parent_) {
        if (up == this) {
            throw std::logic_error("An object cannot become a child of its own descendant: " +
                                   name);
        }
    }
    if (newParent && newParent->scene_ != scene_) {
        throw std::logic_error("An object cannot move to another scene: " + name);
    }
    // Has to be read while the old parent still applies.
    const Vector3 world = transform.position();
    if (parent_) {
        parent_->activeChildPrefix_ = 0;
    }
    auto& oldSiblings = parent_ ? parent_->children_ : scene_->roots_;
    std::erase(oldSiblings, this);
    // The object joins at the end, beyond the new parent's activeChildPrefix_, so that prefix
    // needs no reset.
    parent_ = newParent;
    (parent_ ? parent_->children_ : scene_->roots_).push_back(this);
    if (worldPositionStays) {
        transform.SetPosition(world);
    }
    RefreshHierarchyActivity();
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (parent_) {
        parent_->activeChildPrefix_ = 0;
    }
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    std::erase(siblings, this);
    // The index counts positions after the object is taken out: moving A to 2 in A B C D gives B C
    // A D. Anything above 3 there also means last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void GameObject::SetAsLastSibling() {
    // 1073741824 fits an int and is clamped to the end of the list.
    SetSiblingIndex(static_cast<int>(1u << 30));
}

void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

GameObject& GameObject::CreateChild(std::string childName) {
    return scene_->CreateObject(std::move(childName), this);
}

GameObject* GameObject::FirstInactiveChild() {
    // With children active, active, inactive the prefix stops at 2 and stays there, so the same
    // child is returned until it is activated; the next search then resumes at 2.
    for (; activeChildPrefix_ < children_.size(); ++activeChildPrefix_) {
        if (!children_[activeChildPrefix_]->activeSelf_) {
            return children_[activeChildPrefix_];
        }
    }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (GameObject* child : children_) {
        if (child->name == first && !child->destroyRequested_) {
            // The first live child of that name decides: if the rest of the path is missing below
            // it, later siblings of the same name are not tried.
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

GameObject& GameObject::Child(std::string_view path) const {
    GameObject* found = Find(path);
    if (!found) {
        throw std::runtime_error(Path() + " has no \"" + std::string(path) + "\"");
    }
    return *found;
}

std::string GameObject::Path() const {
    std::string path = name;
    for (const GameObject* up = parent_; up; up = up->parent_) {
        path = up->name + "/" + path;
    }
    return path;
}

GameObject* GameObject::FindInDescendants(std::string_view childName) const {
    for (GameObject* child : children_) {
        if (child->destroyRequested_) {
            continue;
        }
        if (child->name == childName) {
            return child;
        }
        // A match deep under an earlier child wins over a later direct child. A child marked for
        // destruction hides its whole subtree.
        if (GameObject* found = child->FindInDescendants(childName)) {
            return found;
        }
    }
    return nullptr;
}

void Destroy(GameObject& object) {
    object.scene().QueueDestroy(object);
}

void Destroy(Component& component) {
    component.gameObject().scene().QueueDestroy(component);
}

}  // namespace platform
