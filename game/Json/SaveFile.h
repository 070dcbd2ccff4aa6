#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Json/SaveAbout.h"

// A kept save as a file of its own in the data folder, apart from the preference store it
// protects, so damage to the store loses at most what the store alone held: "<name>.txt" holds
// the stored text as it was, "<name>.about.json" beside it what is known of it. Each is written
// through a scratch file and a rename, the about first, so a text found has the about it was
// kept with; only the text is flushed to the disk before the folder, so a power cut may lose
// what was known of a save but never the save. Failures throw std::runtime_error naming the
// file.
class SaveFile {
public:
    SaveFile() = delete;

    static std::filesystem::path Of(const std::string& name);
    // The kept saves whose name begins with `prefix`, in no particular order.
    static std::vector<std::filesystem::path> Named(const std::string& prefix);
    static std::string NameOf(const std::filesystem::path& file);

    static void Write(const std::filesystem::path& file, const std::string& text,
                      const SaveAbout& about);
    static std::string Read(const std::filesystem::path& file);
    // Nothing known when nothing was kept beside it or it cannot be read.
    static SaveAbout AboutOf(const std::filesystem::path& file);
    // The text first, so a crash between the two leaves no save without its about.
    static void Remove(const std::filesystem::path& file);
    static void Rename(const std::filesystem::path& file, const std::filesystem::path& to);
};
