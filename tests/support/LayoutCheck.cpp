/*
 * Turns a snapshot of one screen into sentences, one per fault. Faults walks the widgets once for
 * window bounds, text size and legibility, gathering the labels that show; it then compares those
 * labels in pairs and ends with the two checks on buttons. The order of layout.widgets is the
 * drawing order, later ones on top, and both button checks rest on it. Which widget belongs to
 * which is read from the paths, split by '/'. The checks append to one shared vector and don't
 * stop each other, so a screen can yield several lines.
 */
#include "support/LayoutCheck.h"

#include <cmath>
#include <set>
#include <sstream>
#include <string_view>

namespace testsupport {

namespace {

using platform::LayoutSnapshot;
using platform::PixelRect;
using Widget = LayoutSnapshot::Widget;

std::string Shown(const PixelRect& rect) {
    std::ostringstream text;
    text << "[" << std::lround(rect.x) << ", " << std::lround(rect.y) << ", " << std::lround(rect.w)
         << "x" << std::lround(rect.h) << "]";
    return text.str();
}

std::string Named(const Widget& widget) {
    return widget.label ? widget.path + " \"" + widget.label->text + "\"" : widget.path;
}

// Each edge of `inner` may pass its counterpart by up to `tolerance`: with 1, a right edge at 1281
// still lies within a window 1280 wide, one at 1282 does not.
bool Within(const PixelRect& inner, const PixelRect& outer, float tolerance) {
    return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
           inner.x + inner.w <= outer.x + outer.w + tolerance &&
           inner.y + inner.h <= outer.y + outer.h + tolerance;
}

// The part of a widget a player can see: a list's view cuts it.
PixelRect SeenPart(const Widget& widget, const PixelRect& rect) {
    return widget.clip ? rect.Intersection(*widget.clip) : rect;
}

// Strictly below: a path is not under itself, and the slash test keeps "SlotBar" from counting as
// part of "Slot".
bool IsUnder(const std::string& path, const std::string& ancestor) {
    return path.size() > ancestor.size() && path.starts_with(ancestor) &&
           path[ancestor.size()] == '/';
}

// '*' matches any run of characters, slashes too.
bool Matches(std::string_view path, std::string_view pattern) {
    const auto star = pattern.find('*');
    if (star == std::string_view::npos) {
        return path == pattern;
    }
    if (!path.starts_with(pattern.substr(0, star))) {
        return false;
    }
    const std::string_view rest = pattern.substr(star + 1);
    // Tries every length the '*' could take, from nothing to the whole remainder. The `<=` matters
    // for a trailing '*': in "Battle/B*" the rest is empty and equals only the empty tail at
    // path.size().
    for (std::size_t from = star; from <= path.size(); ++from) {
        if (Matches(path.substr(from), rest)) {
            return true;
        }
    }
    return false;
}

// Empty or covered text is left out of the size, legibility and overlap checks; its widget must
// still lie in the window.
bool ShownLabel(const Widget& widget) {
    return widget.label && !widget.label->text.empty() && !widget.covered;
}

// The window's own pixel edges and the label's box, both with the rounding of text measures.
void CheckLabel(const Widget& widget, std::vector<std::string>& faults) {
    // Needs a label, which ShownLabel has made sure of. Only sizes are compared: text 50 px wide
    // in a box of 40 is reported, 101 in a box of 100 is within the tolerance.
    const PixelRect& drawn = widget.label->drawn;
    if (drawn.w > widget.rect.w + LayoutCheck::kTolerance) {
        faults.push_back(Named(widget) + " is " + std::to_string(std::lround(drawn.w)) +
                         " px wide in a box of " + std::to_string(std::lround(widget.rect.w)));
    }
    if (drawn.h > widget.rect.h + LayoutCheck::kTolerance) {
        faults.push_back(Named(widget) + " is " + std::to_string(std::lround(drawn.h)) +
                         " px tall in a box of " + std::to_string(std::lround(widget.rect.h)));
    }
}

void CheckLegible(const LayoutSnapshot& layout, const Widget& widget,
                  std::vector<std::string>& faults) {
    // At 720 high the UI is drawn at 2/3 and the least size is 12 px. At 450 high the scale is
    // about 0.417, so the least is about 7.5 and rounds to 8: a label of 7 px is reported, one of
    // 8 passes.
    const float scaleAt720 = 720.0f / 1080;
    const float least = LayoutCheck::kLeastFontPixelsAt720 * layout.pixelScale / scaleAt720;
    // Font sizes are rounded to whole pixels when drawn; so is the least.
    if (widget.label->fontPixels < std::lround(least)) {
        faults.push_back(Named(widget) + " is drawn at " +
                         std::to_string(widget.label->fontPixels) + " px, below the legible " +
                         std::to_string(std::lround(least)) + " px");
    }
}

void CheckInWindow(const LayoutSnapshot& layout, const Widget& widget,
                   std::vector<std::string>& faults) {
    const PixelRect window{0, 0, static_cast<float>(layout.windowWidth),
                           static_cast<float>(layout.windowHeight)};
    // A pixel of slack: frames drawn on the window's edge round outwards.
    if (!Within(SeenPart(widget, widget.rect), window, LayoutCheck::kTolerance)) {
        faults.push_back(Named(widget) + " at " + Shown(widget.rect) + " lies outside the window");
    }
}

// The topmost layer over the whole window, and where it lies in the drawing order: only its
// own content may be pressed above it.
struct OpenModal {
    std::size_t index = 0;
    std::string panel;
};

std::optional<OpenModal> TopModal(const LayoutSnapshot& layout) {
    std::optional<OpenModal> top;
    for (std::size_t index = 0; index < layout.widgets.size(); ++index) {
        // The loop runs on after a match, so the last covering widget wins, which is the topmost.
        if (layout.widgets[index].coversWindow) {
            top = OpenModal{index, layout.widgets[index].path};
        }
    }
    return top;
}

void CheckModal(const LayoutSnapshot& layout, std::vector<std::string>& faults) {
    const auto modal = TopModal(layout);
    if (!modal) {
        return;
    }
    // Widgets before the modal are drawn beneath it and are skipped. The path of the button is
    // compared, not that of the widget, and the panel may itself be the button.
    for (std::size_t index = modal->index + 1; index < layout.widgets.size(); ++index) {
        const Widget& widget = layout.widgets[index];
        if (widget.pressable && widget.button && !IsUnder(*widget.button, modal->panel) &&
            *widget.button != modal->panel) {
            faults.push_back(Named(widget) + " can be pressed above the open panel " +
                             modal->panel);
        }
    }
}

// The left and top edges belong to the rectangle, the right and bottom ones don't, so a point on
// the edge two neighbours share falls in just one of them.
bool Contains(const PixelRect& rect, float x, float y) {
    return x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
}

bool IsPartOf(const std::string& path, const std::string& whole) {
    return path == whole || IsUnder(path, whole);
}

// What a button lies on is the topmost thing below it that takes the pointer at its centre: its
// own panel or list. A button on something it is no part of (a panel opened over its screen)
// takes the presses meant for that. Layers over the whole window are CheckModal's.
void CheckLyingOnItsOwn(const LayoutSnapshot& layout, std::vector<std::string>& faults) {
    std::set<std::string> named;
    for (std::size_t index = 0; index < layout.widgets.size(); ++index) {
        const Widget& widget = layout.widgets[index];
        // A button enters `named` only with a fault: it is reported once however many widgets it
        // has, and until then each of them is tried.
        if (!widget.pressable || !widget.button || named.contains(*widget.button)) {
            continue;
        }
        const PixelRect seen = SeenPart(widget, widget.rect);
        const float x = seen.x + seen.w / 2;
        const float y = seen.y + seen.h / 2;
        // Counts down from index - 1 to 0. The test comes before the decrement, so the unsigned
        // counter never enters the body wrapped round.
        for (std::size_t below = index; below-- > 0;) {
            const Widget& surface = layout.widgets[below];
            if (!surface.takesPointer || !Contains(SeenPart(surface, surface.rect), x, y)) {
                continue;
            }
            // Own in either direction: the button lies within the surface, or the surface is a
            // piece of that same button.
            const bool own = IsPartOf(*widget.button, surface.path) ||
                             (surface.button && IsPartOf(*surface.button, *widget.button));
            if (!own && !surface.coversWindow) {
                named.insert(*widget.button);
                faults.push_back(*widget.button + " can be pressed above " + surface.path +
                                 ", which it is no part of");
            }
            // The first surface found decides, even one over the whole window, since it takes the
            // pointer before anything deeper.
            break;
        }
    }
}

}  // namespace

// A pair has no fixed order, so each entry is tried both ways round; both of its patterns must
// match.
bool LayoutCheck::Allowed(const std::string& first, const std::string& second) const {
    for (const AllowedOverlap& overlap : allowed_) {
        if ((Matches(first, overlap.first) && Matches(second, overlap.second)) ||
            (Matches(second, overlap.first) && Matches(first, overlap.second))) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> LayoutCheck::Faults(const LayoutSnapshot& layout) const {
    std::vector<std::string> faults;
    std::vector<const Widget*> labels;
    for (const Widget& widget : layout.widgets) {
        CheckInWindow(layout, widget, faults);
        if (ShownLabel(widget)) {
            CheckLabel(widget, faults);
            CheckLegible(layout, widget, faults);
            labels.push_back(&widget);
        }
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const Widget& a = *labels[i];
            const Widget& b = *labels[j];
            // A label nested under another's path may overlap it, as a badge does its slot. Two
            // widgets of equal path are still compared, because IsUnder is strict.
            if (IsUnder(a.path, b.path) || IsUnder(b.path, a.path) || Allowed(a.path, b.path)) {
                continue;
            }
            const PixelRect met =
                SeenPart(a, a.label->drawn).Intersection(SeenPart(b, b.label->drawn));
            // Both sides must exceed the tolerance, so labels that only touch pass. Texts spanning
            // x 10 to 70 and 50 to 90 meet in 20 px and are reported if they also share enough
            // height.
            if (met.w > kTolerance && met.h > kTolerance) {
                faults.push_back(Named(a) + " and " + Named(b) + " overlap at " + Shown(met));
            }
        }
    }
    CheckModal(layout, faults);
    CheckLyingOnItsOwn(layout, faults);
    return faults;
}

}  // namespace testsupport
