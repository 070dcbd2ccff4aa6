#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/CanvasWalker.h"

namespace platform {

class Scene;
class ScrollRect;
class Selectable;
class Text;

// What a player sees and can press on a scene now, decided as the pointer decides. A label
// shows when its canvas draws it inside the window and no graphic drawn above it takes the
// pointer at its centre; a button is pressable when a press at its centre would reach it (a
// disabled one that tells why included). A button's labels are the texts below it that belong
// to no nearer widget.
class VisibleUi {
public:
    struct PressableButton {
        Selectable* widget = nullptr;
        std::string path;
        std::vector<std::string> labels;
        // Disabled: a press only tells why.
        bool refuses = false;
    };

    // A label in a list, shown or scrolled out of sight.
    struct ListEntry {
        Ref<Text> label;
        Ref<ScrollRect> view;
    };

    // A snapshot: after the UI changes, take another.
    explicit VisibleUi(Scene* scene = nullptr);

    // The texts of the labels that show and contain `part`, back to front.
    std::vector<std::string> LabelsContaining(std::string_view part) const;
    // Every pressable button, in the order of the object tree.
    std::vector<PressableButton> PressableButtons() const;
    // The active widgets with a label reading exactly `text`, pressable or not.
    std::vector<Selectable*> WidgetsLabelled(std::string_view text) const;

    bool Shows(const Text& label) const;
    // Where the first label that shows and contains `part` lies, back to front; null for none.
    const PlacedGraphic* LabelPlacedContaining(std::string_view part) const;
    // What the canvases place now, back to front.
    const std::vector<PlacedGraphic>& placed() const { return placed_; }
    // Whether something drawn after `placed()[index]`, and not part of it, takes the pointer at
    // its centre.
    bool Covered(std::size_t index) const;
    // The first active label containing `part`, in the order of the object tree, inside a
    // scroll view that the wheel reaches at the view's centre.
    std::optional<ListEntry> ListEntryContaining(std::string_view part) const;

    static std::vector<std::string> LabelsOf(const Selectable& widget);

private:
    bool Shows(std::size_t index) const;
    std::vector<Selectable*> ActiveWidgets() const;
    bool WheelReaches(const ScrollRect& view) const;

    Scene* scene_;
    std::vector<PlacedGraphic> placed_;
};

}  // namespace platform
