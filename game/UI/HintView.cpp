/*
 * Shows a hint box while the pointer rests on something that has one. Update asks PointerRest each
 * frame, looks up the hint once for each new rest, and hides the box when there is no rest or no
 * hint. Show then sizes the box to its text and places it in canvas units.
 */
#include "UI/HintView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerRest.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/TextSize.h"

namespace {

platform::CanvasMapping MappingOf(const platform::GameObject& object) {
    const platform::Canvas* canvas = platform::RectLayout::RootCanvas(object);
    return canvas ? platform::RectLayout::Mapping(*canvas, nullptr, platform::Screen::width,
                                                  platform::Screen::height)
                  : platform::CanvasMapping{};
}

}  // namespace

// Looked up once a rest: a rest lasts until the pointer moves, presses or leaves.
void HintView::Update() {
    const auto rest = platform::PointerRest::Current();
    if (!rest) {
        box->SetActive(false);
        return;
    }
    if (rest->number == shownRest_) {
        return;
    }
    // Noted before the lookup, so a rest without a hint isn't looked up again every frame.
    shownRest_ = rest->number;
    const auto hint = platform::PointerRest::HintAt(rest->point, &gameObject().scene());
    if (!hint) {
        box->SetActive(false);
        return;
    }
    Show(hint->text, rest->point, hint->about);
}

// Under what it tells of, so that it covers none of it, or over it where the window ends
// first; centred on the pointer, never past a side.
void HintView::Show(const std::string& text, platform::Vector2 pointer,
                    const platform::PixelRect& about) {
    content->text = text;
    platform::RectTransform& rect = *box->rectTransform();
    const platform::Vector2 size{TextWidth(text) + 2 * padding, rect.sizeDelta.y};
    rect.sizeDelta = size;
    const platform::CanvasMapping mapping = MappingOf(*box);
    // Window y grows downward and canvas y upward, so about.y + about.h is the lower edge.
    const float under = mapping.ToCanvas({0, about.y + about.h}).y;
    const float over = mapping.ToCanvas({0, about.y}).y;
    const float halfWidth = size.x / 2;
    // With a box 60 high, under = 76 leaves exactly 8 and fits, its middle at 38; under = 70
    // leaves 2, so the box goes over.
    const bool fitsUnder = under - gap - size.y >= edgeGap;
    rect.anchoredPosition = {std::clamp(mapping.ToCanvas(pointer).x, halfWidth + edgeGap,
                                        platform::Canvas::referenceWidth - halfWidth - edgeGap),
                             fitsUnder ? under - gap - size.y / 2 : over + gap + size.y / 2};
    box->SetActive(true);
}

float HintView::TextWidth(const std::string& text) const {
    platform::TextMetrics* metrics = platform::TextMetrics::Loaded();
    const float scale = MappingOf(*box).scaleY;
    if (!metrics || scale <= 0) {
        return unmeasuredWidth;
    }
    // Measured in whole window pixels, then divided back into canvas units: at scale 0.5, 200
    // pixels give 401 with the spare unit, and Show's padding makes 441.
    const int pixels =
        static_cast<int>(std::lround(content->fontSize * scale * platform::TextSize::scale));
    return static_cast<float>(metrics->Measure(text, pixels, 0).width) / scale + 1;
}
