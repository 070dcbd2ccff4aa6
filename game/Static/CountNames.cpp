/*
 * Maps each currency or counter kind to its Chinese name and to a one-line hint.
 */
#include "Static/CountNames.h"

// The switch has no default, so a compiler can warn about a kind left out; a value outside the
// enum falls through to empty text.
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

// Each hint repeats the name from Name as its own literal, so a renamed currency must be changed
// in both.
std::string CountNames::Hint(CountType kind) {
    switch (kind) {
        case CountType::professionExp:
            return "职业经验：学习和升级职业的消耗，挂机关卡每分钟产出";
        case CountType::skillExp:
            return "技能经验：升级伙伴的消耗，挂机关卡每分钟产出";
        case CountType::coin:
            return "金币：升级职业和伙伴的消耗，挂机关卡每分钟产出";
        case CountType::gem:
            return "钻石：珍贵的货币，商店开放后用来购买物品";
        case CountType::energy:
            return "体力：日后开放的玩法将消耗体力";
        case CountType::power:
            return "战力：由全部属性算出，越高越容易通关";
        case CountType::totalLevel:
            return "总等级：所有职业等级之和，达到要求可解锁关卡";
    }
    return {};
}
