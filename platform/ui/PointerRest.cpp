/*
 * Tracks how long the pointer has stayed near one point and finds the hint text under a window
 * point. Moves and presses store the point, the start time and a new number in static state, and
 * Current compares that time with the clock whenever it is asked. HintAt uses none of that state:
 * it takes the topmost graphic, climbs to the nearest Hint and returns its words with a window
 * rectangle.
 */
#include "platform/ui/PointerRest.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Hint.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBlock.h"
#include "platform/ui/UiInput.h"

namespace platform {

namespace {

using Told = PointerRest::Told;

std::optional<Told> Said(const std::string& text, const PixelRect& about) {
    return text.empty() ? std::nullopt : std::optional(Told{text, about});
}

// The hint of the line of `placed`'s label at the point's height.
std::optional<Told> LineHint(const Hint& hint, const PlacedGraphic& placed, float y) {
    const auto* label = placed.graphic->As<Text>();
    TextMetrics* metrics = TextMetrics::Loaded();
    // Lines are told apart only when the Hint sits on the label's own object, since its entries
    // are matched to that label's lines by index.
    if (!label || !metrics || &label->gameObject() != &hint.gameObject()) {
        return Said(hint.text, placed.rect);
    }
    const TextBlock block = TextBlock::Of(*label, placed, *metrics);
    const auto line = block.LineAt(y);
    // There is no fallback to the hint's general text here: a height off the drawn text, or a line
    // past the last entry, gives nothing.
    if (!line || *line >= hint.lines.size()) {
        return std::nullopt;
    }
    const PixelRect row{placed.rect.x, block.LineMiddle(*line) - block.lineHeight / 2,
                        placed.rect.w, block.lineHeight};
    return Said(hint.lines[*line], row);
}

}  // namespace

void PointerRest::MovedTo(Vector2 windowPoint) {
    // The distance is taken from where the rest began, not from the last move, so slow drift adds
    // up: steps of 3 pixels in one direction give 3, 6, then 9, which starts a new rest.
    if (at_ && std::hypot(windowPoint.x - at_->x, windowPoint.y - at_->y) <= stillRadius) {
        return;
    }
    StartAt(windowPoint);
}

void PointerRest::StartAt(Vector2 windowPoint) {
    at_ = windowPoint;
    since_ = Time::realtimeSinceStartup;
    ++number_;
}

void PointerRest::Left() {
    at_.reset();
}

std::optional<PointerRest::Rest> PointerRest::Current() {
    if (!at_ || Time::realtimeSinceStartup - since_ < restSeconds) {
        return std::nullopt;
    }
    return Rest{*at_, number_};
}

std::optional<Told> PointerRest::HintAt(Vector2 windowPoint, Scene* scene) {
    const auto placed = UiInput::PlaceGraphics(scene);
    const PlacedGraphic* top = UiInput::TopAt(placed, windowPoint);
    if (!top) {
        return std::nullopt;
    }
    // The nearest Hint ends the climb even if its text is empty, so it masks those further up.
    for (const GameObject* up = &top->graphic->gameObject(); up; up = up->parent()) {
        const Hint* hint = up->GetComponent<Hint>();
        if (!hint) {
            continue;
        }
        if (!hint->lines.empty()) {
            return LineHint(*hint, *top, windowPoint.y);
        }
        const auto rect = RectLayout::WindowRect(*up, Screen::width, Screen::height);
        return Said(hint->text, rect.value_or(top->rect));
    }
    return std::nullopt;
}

// The number keeps counting across a reset, so a rest begun afterwards is not mistaken for an
// earlier one.
void PointerRest::Reset() {
    at_.reset();
    since_ = 0;
}

}  // namespace platform
