#pragma once

#include <string>
#include <vector>

namespace platform {

// The program's arguments in UTF-8, its own name first. Windows hands main() its arguments in
// the ANSI code page, so there they are read again from the UTF-16 command line.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace platform
