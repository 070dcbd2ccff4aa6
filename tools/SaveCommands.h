#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

// `save show`: prints the stored save's JSON. Exit 1 when there is none or it cannot be read.
int RunSaveShow(const std::optional<std::filesystem::path>& dataFolder, std::ostream& out,
                std::ostream& err);
// `save put FILE`: stores the JSON record in FILE as the save, encrypted as the game does.
int RunSavePut(const std::filesystem::path& file,
               const std::optional<std::filesystem::path>& dataFolder, std::ostream& out,
               std::ostream& err);
