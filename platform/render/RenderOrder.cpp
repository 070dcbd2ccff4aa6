#include "platform/render/RenderOrder.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollRect.h"

namespace platform {

namespace {

struct Keyed {
    RenderUnit unit;
    // Tuples compare from the left, so a later part only breaks ties. Layer 0 is the world and 1
    // the overlay canvases, which therefore come after everything in the world.
    std::tuple<int, int, int, int> key;  // layer, unit order, unit position, order inside
};

struct Context {
    const SortingGroup* group = nullptr;
    int groupPosition = 0;
    const Canvas* rootCanvas = nullptr;
};

// A scroll view's content on a screen, placed as last laid out, to pass over the cells the view
// hides as the canvas walk does: on a screen only a nested canvas would be found in them.
struct ScrolledContent {
    const ScrollRect* scroll = nullptr;
    UiRect view;
    UiRect content;

    static std::optional<ScrolledContent> Of(const ScrollRect& scroll) {
        const RectTransform* own = scroll.content ? scroll.content->rectTransform() : nullptr;
        const auto view = RectLayout::CanvasSpaceRect(scroll.gameObject());
        if (!scroll.enabled() || !own || !view) {
            return std::nullopt;
        }
        return ScrolledContent{&scroll, *view, RectLayout::Place(*own, *view)};
    }
    bool Hides(const GameObject& cell) const {
        const RectTransform* own = cell.rectTransform();
        return own && scroll->Hides(view, RectLayout::Place(*own, content));
    }
};

class Collector {
public:
    std::vector<Keyed> found;

    void Visit(const GameObject& object, Context context) {
        const ScrollRect* scroll = nullptr;
        if (!Enter(object, context, scroll)) {
            return;
        }
        for (const GameObject* child : object.children()) {
            if (scroll && scroll->content == child) {
                VisitContent(*child, context, *scroll);
            } else {
                Visit(*child, context);
            }
        }
    }

private:
    // The content of `scroll`, without the cells the view hides.
    void VisitContent(const GameObject& content, Context context, const ScrollRect& scroll) {
        const ScrollRect* nested = nullptr;
        if (!Enter(content, context, nested)) {
            return;
        }
        const auto cells = ScrolledContent::Of(scroll);
        for (const GameObject* child : content.children()) {
            if (!cells || !cells->Hides(*child)) {
                Visit(*child, context);
            }
        }
    }

    // Collects what the object itself draws and hands its context down; false when it is not
    // drawn at all. `scroll` is the scroll view the object holds on a screen.
    bool Enter(const GameObject& object, Context& context, const ScrollRect*& scroll) {
        if (!object.activeInHierarchy() || object.destroyRequested()) {
            return false;
        }
        const int position = next_++;
        for (const auto& component : object.components()) {
            if (auto* group = component->As<SortingGroup>(); group && group->enabled()) {
                context.group = group;
                context.groupPosition = position;
            }
        }
        // A scroll view holds its content.
        const bool mayScroll = OnScreen(context) && !object.children().empty();
        for (const auto& component : object.components()) {
            if (auto* renderer = component->As<SpriteRenderer>()) {
                // On a screen a renderer is drawn only through the SpriteView above it.
                if (renderer->enabled() && renderer->sprite && !OnScreen(context)) {
                    found.push_back(
                        {{renderer, nullptr}, WorldKey(context, renderer->sortingOrder, position)});
                }
            } else if (auto* canvas = component->As<Canvas>()) {
                AddCanvas(*canvas, context, position);
            } else if (mayScroll && !scroll) {
                scroll = component->As<ScrollRect>();
            }
        }
        return true;
    }

    static bool OnScreen(const Context& context) {
        return context.rootCanvas &&
               context.rootCanvas->renderMode == RenderMode::ScreenSpaceOverlay;
    }

    static std::tuple<int, int, int, int> WorldKey(const Context& context, int order,
                                                   int position) {
        if (context.group) {
            // Members share the group's order and position and so stay together: in a group of
            // order 2 at position 7, renderers of order 0 and 5 get (0, 2, 7, 0) and (0, 2, 7, 5).
            return {0, context.group->sortingOrder, context.groupPosition, order};
        }
        return {0, order, position, 0};
    }

    // The context is taken by reference because a root canvas recorded here must reach the
    // children that Visit goes on to.
    void AddCanvas(Canvas& canvas, Context& context, int position) {
        if (!canvas.enabled()) {
            return;
        }
        // The first enabled canvas on the way down becomes the root and gets a unit. One nested in
        // it gets its own only with overrideSorting.
        if (!context.rootCanvas) {
            context.rootCanvas = &canvas;
        } else if (!canvas.overrideSorting) {
            return;
        }
        // The root's render mode decides the layer, for nested canvases too.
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
    // Renderers of equal order inside a group have equal keys; the stable sort keeps them in
    // visiting order.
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
