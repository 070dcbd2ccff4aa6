/*
 * Points the standard streams at the parent's console when the process was given no output handle;
 * outside Windows it does nothing.
 */
#include "platform/system/ParentConsole.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#endif

namespace platform {

void UseParentConsole() {
#ifdef _WIN32
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    const bool hasOutput = output != nullptr && output != INVALID_HANDLE_VALUE;
    // An existing handle is left alone, since reopening stdout would take the output away from its
    // pipe or file.
    if (!hasOutput && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
    SetConsoleOutputCP(CP_UTF8);
#endif
}

}  // namespace platform
