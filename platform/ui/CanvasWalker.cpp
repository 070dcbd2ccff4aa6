/*
 * Walks a canvas's object tree depth first and hands each graphic to a visitor with its window
 * rectangle and the alpha, pointer blocking and clip gathered on the way down. Walk finds the root
 * canvas and its mapping, then Visit treats one object at a time: groups, widget preparation, its
 * own graphics, then its children. Preparation has to come before the children are placed, because
 * layout groups and scroll views move them. The gathered state is passed by value, so one branch
 * cannot affect its siblings.
 */
#include "platform/ui/CanvasWalker.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

namespace platform {

namespace {

struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<PixelRect> clip;
};

bool Masks(const GameObject& object) {
    const RectMask* mask = object.GetComponent<RectMask>();
    return mask && mask->enabled();
}

// Alphas multiply, so groups of 0.5 and 0.4 leave 0.2. A single enabled group that does not block
// the pointer decides for everything below it, and no deeper group can turn blocking on again.
void ApplyGroups(const GameObject& object, Inherited& inherited) {
    for (const auto& component : object.components()) {
        if (const auto* group = component->As<CanvasGroup>(); group && group->enabled()) {
            inherited.alpha *= group->alpha;
            inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
        }
    }
}

// What the CanvasGroups above a nested canvas hand down to it.
Inherited FromAncestors(const GameObject& object) {
    Inherited inherited;
    // Starts at the parent because Visit applies the object's own groups; starting at the object
    // would count them twice. Only groups are gathered, so a mask above the nested canvas does not
    // clip it.
    for (const GameObject* up = object.parent(); up; up = up->parent()) {
        ApplyGroups(*up, inherited);
    }
    return inherited;
}

bool SortsOnItsOwn(const GameObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->enabled() && canvas->overrideSorting;
}

// A scroll view whose content is being walked, and where the view lies.
struct ScrolledView {
    const ScrollRect* scroll = nullptr;
    UiRect view;
};

class Walker {
public:
    Walker(const CanvasMapping& mapping, const CanvasWalker::Visitor& visit)
        : mapping_(mapping), visit_(visit) {}

    // `cellsOf` is the view whose content `object` is.
    void Visit(GameObject& object, const UiRect& rect, Inherited inherited,
               const ScrolledView* cellsOf = nullptr) {
        ApplyGroups(object, inherited);
        const ScrolledView scrolled{PrepareWidgets(object, rect), rect};
        const PixelRect window = mapping_.ToWindow(rect);
        // Being outside the clip drops only this object's graphics. Its children are still walked,
        // as they may lie outside their parent's rectangle and inside the clip.
        const bool outside = inherited.clip && window.Intersection(*inherited.clip).IsEmpty();
        for (const auto& component : object.components()) {
            const auto* graphic = component->As<Graphic>();
            if (graphic && graphic->enabled() && !outside) {
                visit_({graphic, window, inherited.alpha, inherited.blocksRaycasts, mapping_.scaleY,
                        inherited.clip});
            }
        }
        // The clip is narrowed after the object's own graphics were visited, so a mask cuts its
        // descendants and not itself. Nested masks leave only their common part.
        if (Masks(object)) {
            inherited.clip = inherited.clip ? inherited.clip->Intersection(window) : window;
        }
        for (GameObject* child : object.children()) {
            // activeSelf is enough here: Walk starts at an object active in the hierarchy, and
            // inactive children are never entered.
            if (!child->activeSelf() || child->destroyRequested() || SortsOnItsOwn(*child)) {
                continue;
            }
            const RectTransform* own = child->rectTransform();
            // A child without a RectTransform takes its parent's rectangle, so widgets below a
            // plain object are still placed.
            const UiRect placed = own ? RectLayout::Place(*own, rect) : rect;
            // `cellsOf` is set only while the scroll view's content is visited, so the test
            // applies to the content's direct children. A hidden cell is skipped with its whole
            // subtree.
            if (cellsOf && cellsOf->scroll->Hides(cellsOf->view, placed)) {
                continue;
            }
            // `scrolled` lives on this stack frame; passing its address is sound because the
            // child's visit ends before the frame does.
            const bool content = scrolled.scroll && scrolled.scroll->content.get() == child;
            Visit(*child, placed, inherited, content ? &scrolled : nullptr);
        }
    }

private:
    // Gives the object's scroll view back, when it has one that works.
    static const ScrollRect* PrepareWidgets(GameObject& object, const UiRect& rect) {
        const ScrollRect* scrolling = nullptr;
        for (const auto& component : object.components()) {
            if (auto* scroll = component->As<ScrollRect>()) {
                if (scroll->enabled()) {
                    scroll->FitContent(rect);
                    // With several enabled scroll views on one object, each fits its content but
                    // the last one is returned.
                    scrolling = scroll;
                }
            } else if (auto* layout = component->As<LayoutGroup>()) {
                if (layout->enabled()) {
                    layout->Arrange(Vector2{rect.w, rect.h});
                }
            } else if (auto* selectable = component->As<Selectable>()) {
                selectable->LinkTint();
                if (auto* slider = selectable->As<Slider>()) {
                    slider->UpdateVisuals();
                }
            }
        }
        return scrolling;
    }

    const CanvasMapping& mapping_;
    const CanvasWalker::Visitor& visit_;
};

}  // namespace

void CanvasWalker::Walk(Canvas& canvas, const Camera* camera, int windowWidth, int windowHeight,
                        const Visitor& visit) {
    GameObject& object = canvas.gameObject();
    Canvas* root = RectLayout::RootCanvas(object);
    if (!root || !object.activeInHierarchy()) {
        return;
    }
    // The mapping comes from the root even for a nested canvas, whose rectangle is measured in the
    // root's space.
    const CanvasMapping mapping = RectLayout::Mapping(*root, camera, windowWidth, windowHeight);
    const bool nested = root != &canvas;
    const auto rect = nested ? RectLayout::CanvasSpaceRect(object) : RectLayout::CanvasRect(canvas);
    Walker(mapping, visit).Visit(object, *rect, nested ? FromAncestors(object) : Inherited{});
}

}  // namespace platform
