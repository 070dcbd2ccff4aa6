#pragma once

#include "platform/core/LifeToken.h"
#include "platform/core/Vector.h"

namespace platform {

class GameObject;

// Position, scale and z rotation (degrees) relative to the parent object.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vector3 localPosition{};
    Vector3 localScale{1, 1, 1};
    float localRotation = 0;

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 lossyScale() const;
    float rotation() const;

    // Where a point given relative to this object lies in the world.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    GameObject& gameObject() const { return *owner_; }
    // A transform lives and dies with its object, so a `Ref` to it follows the object's life.
    platform::LifeToken LifeToken() const;

private:
    struct Pose {
        Vector3 position;
        Vector3 scale;
        float rotation;
        // Where a point given relative to this pose lies in the world.
        Vector3 Place(Vector3 local) const;
    };
    // Position, scale and rotation in the world, found in one walk up the parents.
    Pose WorldPose() const;

    GameObject* owner_;
};

}  // namespace platform
