#pragma once

namespace platform {

// The game is a Windows GUI program, so that a player who starts it sees no console; started
// from a console (--help, --headless), it writes into that one instead, in UTF-8. Nothing
// happens when the output already goes somewhere (a pipe, a file, Wine's terminal) or on
// Linux.
void UseParentConsole();

}  // namespace platform
