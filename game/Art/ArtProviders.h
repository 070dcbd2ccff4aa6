#pragma once

#include <array>
#include <string_view>

// Connects the generated art and sound to resource paths: icons ("Icon/Item/",
// "Icon/Profession/", "Icon/Skill/", "Icon/Currency/"), quality frames ("Frames/Item/"),
// projectiles ("Sprites/Projectiles/"), battle backdrops and shadows ("Sprites/Backdrops/"),
// monster parts ("Monster/") and clips ("Sound/").
class ArtProviders {
public:
    ArtProviders() = delete;

    static constexpr std::array<std::string_view, 8> spritePrefixes{
        "Icon/Item/",   "Icon/Profession/",     "Icon/Skill/",        "Icon/Currency/",
        "Frames/Item/", "Sprites/Projectiles/", "Sprites/Backdrops/", "Monster/"};
    static constexpr std::string_view soundPrefix = "Sound/";

    // Broken art or sound definitions are logged and leave their paths without a picture or
    // clip; the game runs on without them.
    static void Register();
};
