#pragma once

#include <string>

namespace testsupport {

// Names each case of a table by its `name`, so that a test reads the same on every compiler;
// without it GoogleTest numbers the cases and CTest shows their bytes.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return std::string(info.param.name);
    }
};

}  // namespace testsupport
