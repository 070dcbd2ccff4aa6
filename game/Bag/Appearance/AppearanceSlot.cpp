#include "Bag/Appearance/AppearanceSlot.h"

void AppearanceSlot::SetSlot(const std::shared_ptr<Appearance>& appearance, int num,
                             const std::string& value) {
    if (!appearance) {
        return;
    }
    appearance_ = appearance;
    icon->sprite = appearance->icon;
    // "C:count" shows the count, "%:chance" the chance with its sign.
    const auto colon = value.find(':');
    const std::string kind = value.substr(0, colon);
    const std::string number = colon == std::string::npos ? "" : value.substr(colon + 1);
    if (num == 1 && kind == "C") {
        text->text = number;
    } else if (num == 1 && kind == "%") {
        text->text = number + "%";
    } else {
        text->text = value;
    }
}
