#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Vector.h"
#include "platform/render/DrawCommand.h"
#include "platform/ui/Text.h"

// The one short line that tells what the pointer rests on (platform::Hint), in a box beside it,
// above everything; it goes once the pointer moves on.
class HintView : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> box;
    platform::Ref<platform::Text> content;

    // The box keeps this far from what it tells of and from the window's edges, and this much
    // room round its text.
    static constexpr float gap = 8;
    static constexpr float edgeGap = 8;
    static constexpr float padding = 20;
    // Its width where no text measures are loaded to fit it to the text.
    static constexpr float unmeasuredWidth = 800;

protected:
    void Update() override;

private:
    void Show(const std::string& text, platform::Vector2 pointer, const platform::PixelRect& about);
    float TextWidth(const std::string& text) const;

    std::uint64_t shownRest_ = 0;
};
