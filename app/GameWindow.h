#pragma once

#include "platform/backend/sdl/SdlWindow.h"

// The window every mode opens: the game's title, and its icon painted at the size a title bar
// and a task bar show (a missing icon is logged and the window opens without it).
platform::WindowOptions GameWindow();
