#include "Bag/Appearance/AppearanceSlot.h"

void AppearanceSlot::SetSlot(const std::shared_ptr<Appearance>& appearance, int /*num*/,
                             const std::string& value) {
    if (!appearance) {
        return;
    }
    appearance_ = appearance;
    icon->sprite = appearance->icon;
    text->text = value;
}
