#pragma once

#include <filesystem>
#include <ostream>

// `save churn`: saves through the game's save path and exports after each save, for ever,
// each save a different record (its coin counts up from the stored one), writing each count
// to `out` once both are done. The child process the kill test kills.
int RunSaveChurn(const std::filesystem::path& dataFolder, std::ostream& out, std::ostream& err);

// `save kill-test [--kills N] [--seed S]`: starts `save churn` in a fresh folder N times,
// kills it with SIGKILL at a random moment after its first save, and checks that the store
// opens and holds the last reported save or the one after it, whole, with its backups, and
// that the export files hold whole saves. Prints one summary line; exit 1 on any corrupt
// outcome.
int RunKillTest(int kills, unsigned seed, std::ostream& out, std::ostream& err);
