#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

// What an object is, in one short line, told when the pointer rests on it or a finger is held
// on it (see PointerRest). The pointer finds it above the topmost graphic that takes the pointer
// there, so the object or a part of it must catch the pointer.
class Hint : public Component {
public:
    std::string text;
    // On a label of several lines (which do not wrap): the hint of each line, an empty one
    // telling nothing; `text` where the lines cannot be told apart.
    std::vector<std::string> lines;
};

}  // namespace platform
