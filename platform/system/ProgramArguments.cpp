/*
 * Builds the argument list from the UTF-16 command line on Windows, and from argv elsewhere or
 * when Windows cannot split that line.
 */
#include "platform/system/ProgramArguments.h"

#ifdef _WIN32
// shellapi.h needs the types windows.h declares.
#include <windows.h>

#include <shellapi.h>

#include "platform/system/WideText.h"
#endif

namespace platform {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
#ifdef _WIN32
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count); wide != nullptr) {
        std::vector<std::string> arguments;
        for (int index = 0; index < count; ++index) {
            arguments.push_back(Utf8FromWide(wide[index]));
        }
        // The array and its strings are one block, so a single LocalFree releases both, once every
        // string has been copied.
        LocalFree(wide);
        return arguments;
    }
#endif
    return std::vector<std::string>(argv, argv + argc);
}

}  // namespace platform
