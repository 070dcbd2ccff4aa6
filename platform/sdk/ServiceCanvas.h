#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Color.h"
#include "platform/render/DrawCommand.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace platform {

// The platform services' own screen canvas, above everything a game draws, and the widgets of
// their own look (white windows, a blue accent) that their panels are made of.
class ServiceCanvas {
public:
    static constexpr const char* kName = "PlatformServiceCanvas";
    static constexpr int kSortingOrder = 30000;

    static constexpr Color kDimming{0, 0, 0, 0.55f};
    static constexpr Color kWindow{1, 1, 1, 1};
    static constexpr Color kInk{0.13f, 0.14f, 0.16f, 1};
    static constexpr Color kAccent{0.16f, 0.47f, 0.96f, 1};
    static constexpr Color kQuiet{0.91f, 0.92f, 0.94f, 1};
    static constexpr float kTitleSize = 40;
    static constexpr float kBodySize = 28;
    static constexpr float kButtonSize = 32;

    // The canvas of `scene`, made on first use.
    static GameObject& In(Scene& scene);

    // A full-screen layer that swallows the pointer, so nothing below can be pressed.
    static GameObject& AddBlockingLayer(GameObject& parent, const std::string& name, Color color);
    static GameObject& AddBox(GameObject& parent, const std::string& name,
                              const RectTransform& rect, Color color);
    static Text& AddLabel(GameObject& parent, const std::string& name, const RectTransform& rect,
                          float size, TextAnchor alignment, const std::string& text, Color color);
    // A filled button whose caption is the label a player reads and a script presses.
    static Button& AddButton(GameObject& parent, const std::string& name, const RectTransform& rect,
                             const std::string& caption, Color fill, Color ink);
};

}  // namespace platform
