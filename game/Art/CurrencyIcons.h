#pragma once

#include "DataBase/SpriteRef.h"
#include "Static/CountType.h"

// The pictures of the five currencies, as the top bar and the gain tips show them.
namespace CurrencyIcons {

// None for the derived counters (total level, power).
SpriteRef Of(CountType kind);

}  // namespace CurrencyIcons
