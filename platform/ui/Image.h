#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A sprite stretched over the rectangle, or a plain colour fill when it has none.
// Filled images (bars) draw only the `fillAmount` part: the command keeps the whole rectangle
// as dest, so the sprite is not squashed, and clips to the filled part.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };
    enum class FillOrigin { Start, End };  // left or bottom / right or top

    std::shared_ptr<const Sprite> sprite;
    bool preserveAspect = false;  // fit the sprite's proportions inside the rectangle, centred
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    float fillAmount = 1;  // 0..1, clamped when drawn

    void AppendTo(DrawList& list, const PixelRect& rect, float alpha,
                  float pixelScale) const override;
};

}  // namespace platform
