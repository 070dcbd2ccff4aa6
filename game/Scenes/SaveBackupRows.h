#pragma once

#include "UI/SaveBackupList.h"
#include "platform/core/GameObject.h"

// The kept saves' part of the saves panel: a title, a page of rows and the page buttons.
namespace SaveBackupRows {

// Fills the upper part of `window`, from `top` down to above its bottom buttons.
SaveBackupList& Build(platform::GameObject& window, float top);

}  // namespace SaveBackupRows
