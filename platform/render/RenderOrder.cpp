#include "platform/render/RenderOrder.h"

#include <algorithm>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {

struct Keyed {
    RenderUnit unit;
    std::tuple<int, int, int, int> key;  // layer, unit order, unit position, order inside
};

struct Context {
    const SortingGroup* group = nullptr;
    int groupPosition = 0;
    const Canvas* rootCanvas = nullptr;
};

class Collector {
public:
    std::vector<Keyed> found;

    void Visit(const GameObject& object, Context context) {
        if (!object.activeInHierarchy() || object.destroyRequested()) {
            return;
        }
        const int position = next_++;
        for (const auto& component : object.components()) {
            if (auto* group = component->As<SortingGroup>(); group && group->enabled()) {
                context.group = group;
                context.groupPosition = position;
            }
        }
        for (const auto& component : object.components()) {
            if (auto* renderer = component->As<SpriteRenderer>()) {
                // On a screen a renderer is drawn only through the SpriteView above it.
                if (renderer->enabled() && renderer->sprite && !OnScreen(context)) {
                    found.push_back(
                        {{renderer, nullptr}, WorldKey(context, renderer->sortingOrder, position)});
                }
            } else if (auto* canvas = component->As<Canvas>()) {
                AddCanvas(*canvas, context, position);
            }
        }
        for (const GameObject* child : object.children()) {
            Visit(*child, context);
        }
    }

private:
    static bool OnScreen(const Context& context) {
        return context.rootCanvas &&
               context.rootCanvas->renderMode == RenderMode::ScreenSpaceOverlay;
    }

    static std::tuple<int, int, int, int> WorldKey(const Context& context, int order,
                                                   int position) {
        if (context.group) {
            return {0, context.group->sortingOrder, context.groupPosition, order};
        }
        return {0, order, position, 0};
    }

    void AddCanvas(Canvas& canvas, Context& context, int position) {
        if (!canvas.enabled()) {
            return;
        }
        if (!context.rootCanvas) {
            context.rootCanvas = &canvas;
        } else if (!canvas.overrideSorting) {
            return;
        }
        if (context.rootCanvas->renderMode == RenderMode::ScreenSpaceOverlay) {
            found.push_back({{nullptr, &canvas}, {1, canvas.sortingOrder, position, 0}});
        } else {
            found.push_back({{nullptr, &canvas}, WorldKey(context, canvas.sortingOrder, position)});
        }
    }

    int next_ = 0;
};

}  // namespace

std::vector<RenderUnit> RenderOrder::Collect(const Scene& scene) {
    Collector collector;
    for (const GameObject* root : scene.roots()) {
        collector.Visit(*root, {});
    }
    std::stable_sort(collector.found.begin(), collector.found.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    std::vector<RenderUnit> units;
    units.reserve(collector.found.size());
    for (const Keyed& keyed : collector.found) {
        units.push_back(keyed.unit);
    }
    return units;
}

}  // namespace platform
