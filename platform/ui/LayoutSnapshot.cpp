/*
 * Records which widgets a player can see and how they take a press, and carries that record to and
 * from JSON. Take goes through the graphics VisibleUi has placed, drops those out of sight and
 * makes a Widget of each one left, keeping their order. ToJson and FromJson mirror each other: an
 * optional part is left out when writing and recognised by its key when reading, so a key must
 * change in both together.
 */
#include "platform/ui/LayoutSnapshot.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBlock.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/VisibleUi.h"

namespace platform {

namespace {

PixelRect Window() {
    return {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

// Parked off the canvas, faded out or scrolled wholly out of its list: a player sees nothing.
bool InSight(const PlacedGraphic& placed) {
    // This tests the untinted `color`, so a selectable's tint alone does not take a widget out of
    // the snapshot.
    if (placed.alpha <= 0 || placed.graphic->color.a <= 0 || placed.rect.IsEmpty()) {
        return false;
    }
    // Without a clip the window stands in for it. The second intersection is needed for a clip
    // that itself reaches beyond the window or lies outside it.
    const PixelRect seen = placed.rect.Intersection(placed.clip.value_or(Window()));
    return !seen.Intersection(Window()).IsEmpty();
}

bool TakesPointer(const PlacedGraphic& placed) {
    return placed.graphic->raycastTarget && placed.blocksRaycasts;
}

bool CoversWindow(const PlacedGraphic& placed) {
    const PixelRect window = Window();
    // Compares the part inside the window with the whole window, so a layer may be larger: (-10,
    // -10, 1300, 740) covers a 1280x720 window, but one starting at x 1 does not.
    return TakesPointer(placed) && placed.rect.Intersection(window) == window;
}

LayoutSnapshot::Label LabelOf(const Text& text, const PlacedGraphic& placed, TextMetrics& metrics) {
    const TextBlock block = TextBlock::Of(text, placed, metrics);
    return {text.text, text.fontSize, block.fontPixels, block.drawn};
}

Json RectJson(const PixelRect& rect) {
    return Json::array({rect.x, rect.y, rect.w, rect.h});
}

PixelRect RectFrom(const Json& json) {
    // This error passes through FromJson's catch unchanged, since that takes only the JSON
    // library's exceptions; a value that is not a number fails in get<float>() and is reworded
    // there.
    if (!json.is_array() || json.size() != 4) {
        throw std::runtime_error("a rectangle is [x, y, width, height], not " + json.dump());
    }
    return {json[0].get<float>(), json[1].get<float>(), json[2].get<float>(), json[3].get<float>()};
}

}  // namespace

LayoutSnapshot LayoutSnapshot::Take(TextMetrics& metrics, Scene* scene) {
    LayoutSnapshot snapshot;
    snapshot.windowWidth = Screen::width;
    snapshot.windowHeight = Screen::height;
    // The scale comes from the letterboxed area, not the window: 1280x960 shows the UI at
    // 1280x720, so it is 720 / 1080, about 0.67.
    snapshot.pixelScale =
        RectLayout::Viewport(Screen::width, Screen::height).h / Canvas::referenceHeight;
    const VisibleUi visible(scene);
    const auto& placed = visible.placed();
    // The index counts every placed graphic, the skipped ones too, because Covered expects a
    // position in that full list. It is not the widget's index in the snapshot.
    for (std::size_t index = 0; index < placed.size(); ++index) {
        const PlacedGraphic& graphic = placed[index];
        if (!InSight(graphic)) {
            continue;
        }
        Widget widget;
        widget.path = graphic.graphic->gameObject().Path();
        widget.rect = graphic.rect;
        widget.clip = graphic.clip;
        if (const auto* text = graphic.graphic->As<Text>()) {
            widget.label = LabelOf(*text, graphic, metrics);
        }
        if (const Selectable* button = UiInput::SelectableAbove(graphic.graphic->gameObject())) {
            widget.button = button->gameObject().Path();
            // WhyNotReached yields a reason when a press would not arrive, so no reason means
            // pressable. `refuses` builds on that: a disabled button that is also out of reach has
            // both flags false.
            widget.pressable = !WhyNotReached(*button);
            widget.refuses = widget.pressable && !button->IsInteractable();
        }
        widget.covered = visible.Covered(index);
        widget.takesPointer = TakesPointer(graphic);
        widget.coversWindow = CoversWindow(graphic);
        snapshot.widgets.push_back(std::move(widget));
    }
    return snapshot;
}

Json LayoutSnapshot::ToJson() const {
    Json list = Json::array();
    for (const Widget& widget : widgets) {
        Json item{{"path", widget.path}, {"rect", RectJson(widget.rect)}};
        if (widget.clip) {
            item["clip"] = RectJson(*widget.clip);
        }
        if (widget.label) {
            item["text"] = widget.label->text;
            item["fontSize"] = widget.label->fontSize;
            item["fontPixels"] = widget.label->fontPixels;
            item["drawn"] = RectJson(widget.label->drawn);
        }
        if (widget.button) {
            item["button"] = *widget.button;
            item["pressable"] = widget.pressable;
            // Written only when true; FromJson reads a missing key as false. `pressable`, in
            // contrast, must be there whenever `button` is.
            if (widget.refuses) {
                item["refuses"] = true;
            }
        }
        item["covered"] = widget.covered;
        item["takesPointer"] = widget.takesPointer;
        item["coversWindow"] = widget.coversWindow;
        list.push_back(std::move(item));
    }
    return Json{{"window", Json::array({windowWidth, windowHeight})},
                {"pixelScale", pixelScale},
                {"widgets", std::move(list)}};
}

LayoutSnapshot LayoutSnapshot::FromJson(const Json& json) {
    LayoutSnapshot snapshot;
    // Every read that can throw a library exception stays inside this block, so callers see
    // std::runtime_error and never a half-filled snapshot.
    try {
        snapshot.windowWidth = json.at("window").at(0).get<int>();
        snapshot.windowHeight = json.at("window").at(1).get<int>();
        snapshot.pixelScale = json.at("pixelScale").get<float>();
        for (const Json& item : json.at("widgets")) {
            Widget widget;
            widget.path = item.at("path").get<std::string>();
            widget.rect = RectFrom(item.at("rect"));
            // Asking `contains` first matters, because operator[] on a const Json must not be
            // given a missing key; `at` throws instead.
            if (item.contains("clip")) {
                widget.clip = RectFrom(item["clip"]);
            }
            // "text" alone marks a label. Once it is present, the other three label keys are
            // required and a missing one fails the whole read.
            if (item.contains("text")) {
                widget.label =
                    Label{item["text"].get<std::string>(), item.at("fontSize").get<float>(),
                          item.at("fontPixels").get<int>(), RectFrom(item.at("drawn"))};
            }
            if (item.contains("button")) {
                widget.button = item["button"].get<std::string>();
                widget.pressable = item.at("pressable").get<bool>();
                widget.refuses = item.value("refuses", false);
            }
            widget.covered = item.at("covered").get<bool>();
            widget.takesPointer = item.at("takesPointer").get<bool>();
            widget.coversWindow = item.at("coversWindow").get<bool>();
            snapshot.widgets.push_back(std::move(widget));
        }
    } catch (const Json::exception& error) {
        // The library's message is kept, as it tells which key or type was at fault.
        throw std::runtime_error(std::string("a layout file does not read: ") + error.what());
    }
    return snapshot;
}

}  // namespace platform
