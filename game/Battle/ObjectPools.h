#pragma once

#include <string_view>

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

// The object tagged "ObjectPool" and the pools under it that projectiles and damage numbers are
// recycled through. The scene builder makes them; what is recycled finds its pool by name.
class ObjectPools {
public:
    ObjectPools() = delete;

    static constexpr const char* tag = "ObjectPool";
    static constexpr const char* arrow = "ArrowPool";
    static constexpr const char* staffBullet = "StaffBulletPool";
    static constexpr const char* damageShow = "DamageShowPool";

    // The pool of that name in `scene`, or null when the scene keeps no pools.
    static platform::GameObject* Find(const platform::Scene& scene, std::string_view pool);
    // Takes back everything of that pool still in play.
    static void Recall(const platform::Scene& scene, std::string_view pool);
};
