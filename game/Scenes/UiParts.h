#pragma once

#include <string>

#include "Static/Layout.h"
#include "platform/core/GameObject.h"
#include "platform/render/DrawCommand.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hint.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// The small pieces the screen builders make their trees of, in the game's look.
namespace UiParts {

platform::GameObject& CreateUi(platform::GameObject& parent, const std::string& name,
                               const platform::RectTransform& rect);
// The root of a template, under `parent` or, when none, at the top of the scene.
platform::GameObject& CreateUiRoot(platform::Scene& scene, const std::string& name,
                                   platform::GameObject* parent,
                                   const platform::RectTransform& rect);

// A plain colour; `hit` makes it catch the pointer (a dimming layer blocks what is below).
platform::Image& AddImage(platform::GameObject& object, platform::Color color, bool hit = false);

platform::Text& AddLabel(platform::GameObject& parent, const std::string& name,
                         const platform::RectTransform& rect, float size,
                         platform::TextAnchor alignment, const std::string& text = {},
                         platform::Color color = platform::Color::White());

// A fill with gold edges drawn over its rim, after whatever goes inside it, so that a fading
// panel never shows gold through its fill; returns the fill, where the content goes.
platform::GameObject& AddFrame(platform::GameObject& object, platform::Color fill);

// Dims `layer`, which then takes every press (what is below cannot be reached), and frames a
// window of `size` in its middle, `offset` from it: a modal panel. Returns the window.
platform::GameObject& AddModalWindow(platform::GameObject& layer, platform::Vector2 size,
                                     platform::Vector2 offset = {});

// A window's gold title, centred in a row `height` high whose upper edge is `top` below the
// window's.
platform::Text& AddWindowTitle(platform::GameObject& window, const std::string& title, float top,
                               float height, float fontSize);

// A raised cell named `name` with a gold caption `captionWidth` wide at its left; returns the
// value label `valueName`, right-aligned in the rest. Both keep `padding` from the cell's sides.
platform::Text& AddValueCell(platform::GameObject& parent, const std::string& name,
                             const platform::RectTransform& rect, const std::string& caption,
                             float captionWidth, const std::string& valueName,
                             float padding = Layout::cellPadding);

// Whether a press plays the click sound before the handlers wired to the button. Every button
// does, but those whose handler decides for itself or that the rules keep silent.
enum class PressSound { Click, Silent };

// Makes `object` a button.
platform::Button& MakeButton(platform::GameObject& object, PressSound sound = PressSound::Click);

// A framed button with a caption; the whole rectangle takes the press. Disabled, its fill dims
// and its caption and edges turn grey.
platform::Button& AddButton(platform::GameObject& parent, const std::string& name,
                            const platform::RectTransform& rect, const std::string& caption,
                            PressSound sound = PressSound::Click);

// What shows on a button (AddButton's) while what it opens is the one chosen, hidden at first:
// the chosen fill under its caption, and a gold bar along its lower edge.
platform::GameObject& AddChosenFill(platform::Button& button, const std::string& name);
platform::GameObject& AddChosenBar(platform::GameObject& parent, const std::string& name);

// The caption and the frame's edges (of AddFrame on the widget's own object) turn grey while
// the widget is disabled, so that a disabled widget does not read as one to press.
void GreyWhenDisabled(platform::Selectable& widget, platform::Text& caption);

// Buttons of one size side by side, placed by a horizontal layout group on `parent` that lays
// out only them: the row shares its parent with the parent's other parts.
class ButtonRow {
public:
    // Where the row sits in its parent, in the layout group's terms.
    ButtonRow(platform::GameObject& parent, const Layout::ButtonRow& preset,
              platform::TextAnchor alignment, platform::RectOffset padding);
    // Centred along the bottom of `parent`, `bottom` above its lower edge.
    static ButtonRow AlongBottom(platform::GameObject& parent, const Layout::ButtonRow& preset,
                                 float bottom);

    // The next button of the row, at its end.
    platform::Button& Add(const std::string& name, const std::string& caption,
                          PressSound sound = PressSound::Click);

private:
    platform::GameObject& parent_;
    platform::HorizontalLayoutGroup& group_;
    platform::Vector2 buttonSize_;
};

// A click calls `handler` on `owner` while it exists.
template <class Owner, class... Args>
void Wire(platform::Button& button, Owner& owner, void (Owner::*handler)(Args...), Args... args) {
    platform::Ref<Owner> ref = &owner;
    button.AddListener([ref, handler, args...] {
        if (ref) {
            (ref.get()->*handler)(args...);
        }
    });
}

// The object tells what it is, in one short line, when the pointer rests on it or a finger is
// held on it: its graphic (a clear one added where it has none) catches the pointer.
platform::Hint& AddHint(platform::GameObject& object, const std::string& text);

// Plays the click and tells the player in a tip why what they pressed does nothing.
void TellRefusal(const std::string& why);

// A press on `widget` while the game holds it disabled tells why, as `why` says it then: the
// press changes nothing.
template <class Owner>
void ExplainRefusal(platform::Selectable& widget, Owner& owner, std::string (Owner::*why)() const) {
    platform::Ref<Owner> ref = &owner;
    widget.AddRefusalListener([ref, why] {
        if (ref) {
            TellRefusal((ref.get()->*why)());
        }
    });
}
// The same with a reason that does not change.
void ExplainRefusal(platform::Selectable& widget, const std::string& why);

// A draggable bar from `minValue` to `maxValue` in whole steps, with a fill and a handle.
platform::Slider& AddSlider(platform::GameObject& parent, const std::string& name,
                            const platform::RectTransform& rect, float minValue, float maxValue);

// Makes `bar` a full hp bar (0..1, not draggable) over `fill`, with `trail` following the fill
// down after every change.
platform::Slider& AddHpSlider(platform::GameObject& bar, platform::GameObject& fill,
                              platform::GameObject& trail);
// A full hp bar named `name`: a dark track whose edge shows round the trailing bar and the fill
// in `fill`, so that two bars side by side read as two.
platform::Slider& AddHpBar(platform::GameObject& parent, const std::string& name,
                           const platform::RectTransform& rect, platform::Color fill);

}  // namespace UiParts
