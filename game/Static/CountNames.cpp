#include "Static/CountNames.h"

std::string CountNames::Name(CountType kind) {
    switch (kind) {
        case CountType::professionExp:
            return "职业经验";
        case CountType::skillExp:
            return "技能经验";
        case CountType::coin:
            return "金币";
        case CountType::gem:
            return "钻石";
        case CountType::energy:
            return "体力";
        case CountType::power:
            return "战力";
        case CountType::totalLevel:
            return "总等级";
    }
    return {};
}
