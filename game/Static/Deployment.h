#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// A deployment setting that is missing or has the wrong form. The message names the setting
// and never its value, since some of them are secrets.
class DeploymentError : public std::runtime_error {
public:
    explicit DeploymentError(const std::string& message) : std::runtime_error(message) {}
};

// Settings that differ per build of the game: the save key and the platform services' ids.
// None of them is ever logged or shown.
struct Deployment {
    std::string saveKey;
    std::string gameID;
    std::string adMediaId;
    std::string adMediaKey;
    std::string channel;
    std::string spaceId;

    // config/deployment.json of the shipped config folder, read once; QUILLMERE_SAVE_KEY in the
    // environment replaces its saveKey. Throws DeploymentError (or std::runtime_error when the
    // config folder is missing).
    static const Deployment& Get();
    static Deployment Load(const std::filesystem::path& file);

    static bool IsValidSaveKey(const std::string& key);
    static bool IsValidGameID(const std::string& id);
};
