#include "Battle/ObjectPools.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

// Every unit, damage number and projectile made asks, so the tagged object is searched for once
// and kept while it lives and stays active.
platform::GameObject* ObjectPools::Find(const platform::Scene& scene, std::string_view pool) {
    static platform::Ref<platform::GameObject> pools;
    if (!pools || &pools->scene() != &scene || !pools->activeInHierarchy() ||
        pools->destroyRequested()) {
        pools = scene.FindWithTag(tag);
    }
    return pools ? pools->Find(pool) : nullptr;
}

void ObjectPools::Recall(const platform::Scene& scene, std::string_view pool) {
    if (platform::GameObject* found = Find(scene, pool)) {
        for (platform::GameObject* child : found->children()) {
            child->SetActive(false);
        }
    }
}
