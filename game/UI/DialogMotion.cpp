/*
 * Animates a panel by working out sizes, positions, font sizes and alpha from the seconds elapsed,
 * against a layout recorded once. Play records that layout, ends an earlier run, notes which stars
 * are active and starts the Motion coroutine. Motion redraws through ShowAt every frame until
 * Length has passed, and Settle then sets the final state. OnDisable settles too, so a panel
 * closed halfway is not left small or transparent.
 */
#include "UI/DialogMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Overshoots by about a tenth before it settles at 1.
float EaseOutBack(float t) {
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1;
    const float u = t - 1;
    // At t = 0, u is -1 and the sum is 1 - c3 + c1 = 0; at t = 1, u is 0 and the result is exactly
    // 1.
    return 1 + c3 * u * u * u + c1 * u * u;
}

// Quick at first, slow at the end: t = 0.5 already gives 1 - 0.125 = 0.875.
float EaseOutCubic(float t) {
    const float u = 1 - t;
    return 1 - u * u * u;
}

void Collect(platform::GameObject& object, std::vector<platform::GameObject*>& into) {
    into.push_back(&object);
    for (platform::GameObject* child : object.children()) {
        Collect(*child, into);
    }
}

}  // namespace

float DialogMotion::StarStart(int index) const {
    return (pop ? popSeconds : fadeSeconds) + starDelay * static_cast<float>(index);
}

// Three shown stars after a pop take 0.25 + 2 * 0.2 + 0.15 = 0.8 seconds. Without stars only the
// intro counts.
float DialogMotion::Length() const {
    const int count = static_cast<int>(shownStars_.size());
    const float intro = pop ? popSeconds : fadeSeconds;
    return count == 0 ? intro : StarStart(count - 1) + starSeconds;
}

void DialogMotion::Play() {
    // Comes before Settle, whose Scale works from the recorded layout.
    CaptureLayout();
    StopCoroutine(routine_);
    Settle();
    shownStars_.clear();
    for (const auto& star : stars) {
        if (star && star->activeSelf()) {
            shownStars_.push_back(star);
        }
    }
    playing_ = true;
    // Draws the first moment at once, since Motion waits a frame before it draws; otherwise the
    // settled panel could flash at full size.
    ShowAt(0);
    routine_ = StartCoroutine(Motion());
}

void DialogMotion::OnDisable() {
    Settle();
}

platform::Routine DialogMotion::Motion() {
    const double begin = platform::Time::unscaledTime;
    float elapsed = 0;
    while (elapsed < Length()) {
        co_await platform::NextFrame{};
        // Subtracted as double and narrowed afterwards, so a long running time doesn't coarsen the
        // motion.
        elapsed = static_cast<float>(platform::Time::unscaledTime - begin);
        ShowAt(elapsed);
    }
    Settle();
}

// Without a window captured_ stays false and a later Play tries again. Objects added to the window
// after the capture are not scaled.
void DialogMotion::CaptureLayout() {
    // Once, from the panel as built: a motion cut short must not become the new full size.
    if (captured_ || !window) {
        return;
    }
    captured_ = true;
    std::vector<platform::GameObject*> objects;
    Collect(*window, objects);
    for (platform::GameObject* object : objects) {
        Piece piece;
        piece.object = object;
        piece.isWindow = object == window.get();
        if (const platform::RectTransform* rect = object->rectTransform()) {
            piece.size = rect->sizeDelta;
            piece.position = rect->anchoredPosition;
        }
        if ((piece.text = object->GetComponent<platform::Text>())) {
            piece.fontSize = piece.text->fontSize;
        }
        layout_.push_back(piece);
    }
}

void DialogMotion::ShowAt(float elapsed) {
    if (pop) {
        const float t = Clamp01(elapsed / popSeconds);
        // The factor starts at 0.8, peaks near 0.8 + 0.2 * 1.1 = 1.02 and ends at 1.
        Scale(popFrom + (1 - popFrom) * EaseOutBack(t));
        if (fade) {
            // Opaque after 0.25 * 0.6 = 0.15 seconds, while the window is still growing.
            fade->alpha = Clamp01(elapsed / (popSeconds * 0.6f));
        }
    } else if (fade) {
        fade->alpha = EaseOutCubic(Clamp01(elapsed / fadeSeconds));
    }
    // Stars come after Scale, because Scale resets the font size of every text in the window and
    // ShowStar must have the last word.
    for (std::size_t k = 0; k < shownStars_.size(); ++k) {
        if (shownStars_[k]) {
            ShowStar(*shownStars_[k], elapsed - StarStart(static_cast<int>(k)));
        }
    }
}

// Always multiplies the recorded values, not the current ones, so repeated calls don't build up
// and a factor of 1 restores the layout. Destroyed pieces are skipped.
void DialogMotion::Scale(float factor) {
    for (const Piece& piece : layout_) {
        if (platform::RectTransform* rect =
                piece.object ? piece.object->rectTransform() : nullptr) {
            rect->sizeDelta = piece.size * factor;
            // The window keeps its place; everything inside moves towards its pivot.
            if (!piece.isWindow) {
                rect->anchoredPosition = piece.position * factor;
            }
        }
        if (piece.text) {
            piece.text->fontSize = piece.fontSize * factor;
        }
    }
}

void DialogMotion::ShowStar(platform::GameObject& star, float elapsed) {
    // Before the star's turn elapsed is negative and clamps to 0, so the star waits transparent at
    // 1.6 times its size.
    const float t = Clamp01(elapsed / starSeconds);
    if (auto* group = star.GetComponent<platform::CanvasGroup>()) {
        group->alpha = t;
    }
    auto* text = star.GetComponent<platform::Text>();
    if (const Piece* piece = text ? PieceOf(*text) : nullptr) {
        // Lands like a stamp: from large down to its size.
        text->fontSize = piece->fontSize * (starGrowFrom + (1 - starGrowFrom) * EaseOutCubic(t));
    }
}

// Returns null for a text outside the window, whose full size was not recorded; such a star only
// fades in.
const DialogMotion::Piece* DialogMotion::PieceOf(const platform::Text& text) const {
    const auto found = std::find_if(layout_.begin(), layout_.end(),
                                    [&](const Piece& piece) { return piece.text == &text; });
    return found == layout_.end() ? nullptr : &*found;
}

void DialogMotion::Settle() {
    playing_ = false;
    Scale(1);
    if (fade) {
        fade->alpha = 1;
    }
    for (const auto& star : stars) {
        if (auto* group = star ? star->GetComponent<platform::CanvasGroup>() : nullptr) {
            group->alpha = 1;
        }
    }
}
