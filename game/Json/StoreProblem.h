#pragma once

#include <string>

#include "platform/prefs/PlayerPrefs.h"

// What the player is told of a preference store that refused a write: what happened, in their
// words, then `consequence`, then the store's own message naming the file.
std::string StoreProblemText(const platform::PrefsError& error,
                             const std::string& consequence = "");
