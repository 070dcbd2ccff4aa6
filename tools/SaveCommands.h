#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

// `save show`: prints the stored save's JSON. Exit 1 when there is none or it cannot be read.
int RunSaveShow(const std::optional<std::filesystem::path>& dataFolder, std::ostream& out,
                std::ostream& err);
// `save put FILE`: stores the JSON record in FILE as the save, encrypted as the game does.
int RunSavePut(const std::filesystem::path& file,
               const std::optional<std::filesystem::path>& dataFolder, std::ostream& out,
               std::ostream& err);
// `save backups`: lists the kept saves, numbered, newest backup first, then those put aside.
int RunSaveBackups(const std::optional<std::filesystem::path>& dataFolder, std::ostream& out,
                   std::ostream& err);
// `save restore N`: makes kept save N of the list the stored save; the current save becomes a
// backup first.
int RunSaveRestore(const std::string& number,
                   const std::optional<std::filesystem::path>& dataFolder, std::ostream& out,
                   std::ostream& err);
