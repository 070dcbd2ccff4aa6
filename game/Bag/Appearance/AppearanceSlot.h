#pragma once

#include <memory>
#include <string>

#include "DataBase/Appearance.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One cosmetic part shown in a grid. Only the reward form is built so far.
class AppearanceSlot : public platform::Behaviour {
public:
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> text;

    // A null part leaves the slot as it was.
    void SetSlot(const std::shared_ptr<Appearance>& appearance, int num, const std::string& value);
    std::shared_ptr<Appearance> GetAppearance() const { return appearance_; }

private:
    std::shared_ptr<Appearance> appearance_;
};
