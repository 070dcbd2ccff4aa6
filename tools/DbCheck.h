#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

// `db check [FILE]`: loads the database (the shipped one when no file is given), lists every
// content error and returns the exit code, 1 when there is any.
int RunDbCheck(const std::optional<std::filesystem::path>& file, std::ostream& out,
               std::ostream& err);
