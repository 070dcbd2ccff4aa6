/*
 * Answers what shows and what can be pressed from two sources. Labels in sight are judged on
 * placed_, the graphics as placed at construction, with UiInput's hit test run over them. Widgets
 * and list entries are found by walking the object tree as it is at the call, since they need not
 * be in sight, and PressableButtons asks WhyNotReached, which casts its own rays. After a UI
 * change the two sources can disagree.
 */
#include "platform/ui/VisibleUi.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiInput.h"

namespace platform {

namespace {

bool IsWithin(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* up = &object; up; up = up->parent()) {
        if (up == &ancestor) {
            return true;
        }
    }
    return false;
}

bool InsideWindow(Vector2 point) {
    const PixelRect window{0, 0, static_cast<float>(Screen::width),
                           static_cast<float>(Screen::height)};
    return window.Contains(point);
}

}  // namespace

// scene_ is declared before placed_ and so is initialised first; placed_ is built from it, so that
// order must stay.
VisibleUi::VisibleUi(Scene* scene)
    : scene_(scene ? scene : Scene::Current()), placed_(UiInput::PlaceGraphics(scene_)) {}

bool VisibleUi::Shows(std::size_t index) const {
    const PlacedGraphic& placed = placed_[index];
    if (placed.alpha <= 0 || placed.graphic->color.a <= 0) {
        return false;
    }
    // The centre stands for the whole label: with y 90 and height 40 it lies at 110, so a clip
    // spanning 0 to 100 hides the label though its top 10 pixels are inside.
    const Vector2 centre{placed.rect.x + placed.rect.w / 2, placed.rect.y + placed.rect.h / 2};
    // Half of it clipped away by a list's edge is not yet in sight.
    if (!InsideWindow(centre) || (placed.clip && !placed.clip->Contains(centre))) {
        return false;
    }
    return !Covered(index);
}

bool VisibleUi::Covered(std::size_t index) const {
    const PlacedGraphic& placed = placed_[index];
    const Vector2 centre{placed.rect.x + placed.rect.w / 2, placed.rect.y + placed.rect.h / 2};
    // What is drawn after the label lies over it; its own children are part of it.
    const PlacedGraphic* top = UiInput::TopAt(placed_, centre);
    // Both pointers lie in placed_, so the greater one was drawn later. TopAt skips graphics that
    // take no pointer, so such a picture is no cover, however opaque. A hit below the label,
    // possible when the label itself takes no pointer, is none either.
    return top && top > &placed &&
           !IsWithin(top->graphic->gameObject(), placed.graphic->gameObject());
}

bool VisibleUi::Shows(const Text& label) const {
    for (std::size_t index = 0; index < placed_.size(); ++index) {
        if (placed_[index].graphic == &label) {
            return Shows(index);
        }
    }
    return false;
}

const PlacedGraphic* VisibleUi::LabelPlacedContaining(std::string_view part) const {
    for (std::size_t index = 0; index < placed_.size(); ++index) {
        const auto* label = placed_[index].graphic->As<Text>();
        // The test for an empty text matters when `part` is empty, since find then matches any
        // string.
        if (label && !label->text.empty() && label->text.find(part) != std::string::npos &&
            Shows(index)) {
            return &placed_[index];
        }
    }
    return nullptr;
}

std::vector<std::string> VisibleUi::LabelsContaining(std::string_view part) const {
    std::vector<std::string> found;
    for (std::size_t index = 0; index < placed_.size(); ++index) {
        const auto* label = placed_[index].graphic->As<Text>();
        if (label && !label->text.empty() && label->text.find(part) != std::string::npos &&
            Shows(index)) {
            found.push_back(label->text);
        }
    }
    return found;
}

bool VisibleUi::WheelReaches(const ScrollRect& view) const {
    const auto centre = CentreOf(view.gameObject());
    if (!centre || !InsideWindow(*centre)) {
        return false;
    }
    const PlacedGraphic* top = UiInput::TopAt(placed_, *centre);
    // A nested view at the centre takes the wheel itself, so the outer one is not reached.
    return top && UiInput::ScrollRectAbove(top->graphic->gameObject()) == &view;
}

std::optional<VisibleUi::ListEntry> VisibleUi::ListEntryContaining(std::string_view part) const {
    if (!scene_) {
        return std::nullopt;
    }
    for (const GameObject* root : scene_->roots()) {
        for (Text* label : root->GetComponentsInChildren<Text>()) {
            if (!label->enabled() || label->text.empty() ||
                label->text.find(part) == std::string::npos) {
                continue;
            }
            ScrollRect* view = UiInput::ScrollRectAbove(label->gameObject());
            if (view && WheelReaches(*view)) {
                return ListEntry{label, view};
            }
        }
    }
    return std::nullopt;
}

std::vector<Selectable*> VisibleUi::ActiveWidgets() const {
    std::vector<Selectable*> widgets;
    if (!scene_) {
        return widgets;
    }
    for (const GameObject* root : scene_->roots()) {
        for (Selectable* widget : root->GetComponentsInChildren<Selectable>()) {
            if (widget->enabled()) {
                widgets.push_back(widget);
            }
        }
    }
    return widgets;
}

std::vector<std::string> VisibleUi::LabelsOf(const Selectable& widget) {
    std::vector<std::string> labels;
    for (const Text* label : widget.gameObject().GetComponentsInChildren<Text>()) {
        // A text inside a nested widget belongs to that one, as SelectableAbove stops at the first
        // enabled selectable. If the nested one is disabled, its texts fall to the widget around
        // it.
        if (label->enabled() && !label->text.empty() &&
            UiInput::SelectableAbove(label->gameObject()) == &widget) {
            labels.push_back(label->text);
        }
    }
    return labels;
}

std::vector<VisibleUi::PressableButton> VisibleUi::PressableButtons() const {
    std::vector<PressableButton> buttons;
    for (Selectable* widget : ActiveWidgets()) {
        // WhyNotReached lets a widget that is not interactable through only if it refuses, so the
        // last field can be read from IsInteractable alone.
        if (!WhyNotReached(*widget)) {
            buttons.push_back({widget, widget->gameObject().Path(), LabelsOf(*widget),
                               !widget->IsInteractable()});
        }
    }
    return buttons;
}

std::vector<Selectable*> VisibleUi::WidgetsLabelled(std::string_view text) const {
    std::vector<Selectable*> widgets;
    for (Selectable* widget : ActiveWidgets()) {
        const auto labels = LabelsOf(*widget);
        // The whole text must match: "OK" does not find "OK!". A widget with two matching labels
        // is added once.
        if (std::ranges::find(labels, text) != labels.end()) {
            widgets.push_back(widget);
        }
    }
    return widgets;
}

}  // namespace platform
