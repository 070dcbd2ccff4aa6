#pragma once

#include <filesystem>

#include "platform/render/Sprite.h"

// The game's icon, painted from its picture definition (App/Icon in `artFolder`, the shipped
// assets/Art/App) at `size` pixels square: the window's icon, and the icon theme's files the
// Linux packages install. Throws platform::ArtError when the definition cannot be painted.
platform::PixelImage PaintAppIcon(const std::filesystem::path& artFolder, int size);
