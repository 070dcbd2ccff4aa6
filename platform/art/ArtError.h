#pragma once

#include <stdexcept>

namespace platform {

// A picture definition that cannot be read or painted; the message names the file, the picture
// and the shape.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
