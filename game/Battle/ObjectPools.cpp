#include "Battle/ObjectPools.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

platform::GameObject* ObjectPools::Find(const platform::Scene& scene, std::string_view pool) {
    platform::GameObject* pools = scene.FindWithTag(tag);
    return pools ? pools->Find(pool) : nullptr;
}
