/*
 * Turns a label into a single text command, with font size and outline scaled by the given pixel
 * scale.
 */
#include "platform/ui/Text.h"

#include "platform/ui/TextSize.h"

namespace platform {

void Text::AppendTo(DrawList& list, const PixelRect& rect, float alpha, float pixelScale) const {
    Color shown = drawColor();
    shown.a *= alpha;
    // This test follows the alpha multiplication, so a label faded out entirely by the caller adds
    // no command to the list.
    if (text.empty() || shown.a <= 0 || fontSize <= 0) {
        return;
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.dest = rect;
    command.color = shown;
    command.text = text;
    command.fontSize = fontSize * pixelScale;
    command.textScale = TextSize::scale;
    command.alignment = alignment;
    if (outlineWidth > 0) {
        command.outline = outlineWidth * pixelScale;
        command.outlineColor = outlineColor;
        command.outlineColor.a *= alpha;
    }
    list.push_back(std::move(command));
}

}  // namespace platform
