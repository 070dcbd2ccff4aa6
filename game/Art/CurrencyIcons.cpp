/*
 * Maps a currency to the resource path of its icon and loads the sprite from there.
 */
#include "Art/CurrencyIcons.h"

#include "platform/resources/Resources.h"

namespace {

const char* PathOf(CountType kind) {
    switch (kind) {
        case CountType::professionExp:
            return "Icon/Currency/ProfessionExp";
        case CountType::skillExp:
            return "Icon/Currency/SkillExp";
        case CountType::coin:
            return "Icon/Currency/Coin";
        case CountType::gem:
            return "Icon/Currency/Gem";
        case CountType::energy:
            return "Icon/Currency/Energy";
        // A kind without a picture gives null, which Of must test before loading. A new currency
        // needs its own case above, or it shows no icon.
        default:
            return nullptr;
    }
}

}  // namespace

SpriteRef CurrencyIcons::Of(CountType kind) {
    const char* path = PathOf(kind);
    return path ? platform::Resources::LoadSprite(path) : nullptr;
}
