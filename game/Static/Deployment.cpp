/*
 * Loads the per-build settings from a JSON file, checks them and shares one copy. Get calls Load
 * on first use; Load reads six required texts, lets the environment replace the save key and only
 * then validates the key and the gameID. Errors name the file, setting or variable but never the
 * value, a rule new messages must keep.
 */
#include "Static/Deployment.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/SettingsFile.h"
#include "platform/resources/ShippedFolder.h"
#include "platform/system/Utf8Path.h"

namespace {

constexpr std::size_t saveKeyLength = 16;
constexpr std::size_t gameIDLength = 18;

// Checks only presence and type: an empty text passes.
std::string ReadSetting(const nlohmann::json& settings, const std::string& name,
                        const std::filesystem::path& file) {
    const auto found = settings.find(name);
    if (found == settings.end() || !found->is_string()) {
        throw DeploymentError(platform::Utf8FromPath(file) + ": the setting \"" + name +
                              "\" is missing or is not a text.");
    }
    return found->get<std::string>();
}

nlohmann::json ParseSettingsFile(const std::filesystem::path& file) {
    std::string reason;
    auto settings = platform::SettingsFile::Read(file, reason);
    if (!settings) {
        throw DeploymentError("The deployment settings file " + platform::Utf8FromPath(file) +
                              " cannot be used: " + reason + ".");
    }
    return std::move(*settings);
}

}  // namespace

// Non-ASCII bytes fail whether char is signed or not: negative ones fail the first comparison,
// those from 128 up the second.
bool Deployment::IsValidSaveKey(const std::string& key) {
    // Printable ASCII without blanks, so a stray space or line break in a setting is caught.
    return key.size() == saveKeyLength &&
           std::all_of(key.begin(), key.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

bool Deployment::IsValidGameID(const std::string& id) {
    return id.size() == gameIDLength && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

Deployment Deployment::Load(const std::filesystem::path& file) {
    const auto settings = ParseSettingsFile(file);
    Deployment deployment;
    // Required even when the environment variable is set, because the override comes later.
    deployment.saveKey = ReadSetting(settings, "saveKey", file);
    deployment.gameID = ReadSetting(settings, "gameID", file);
    deployment.adMediaId = ReadSetting(settings, "adMediaId", file);
    deployment.adMediaKey = ReadSetting(settings, "adMediaKey", file);
    deployment.channel = ReadSetting(settings, "channel", file);
    deployment.spaceId = ReadSetting(settings, "spaceId", file);
    std::string keySource = platform::Utf8FromPath(file) + " setting \"saveKey\"";
    // A variable that is set but empty still replaces the key, and then fails the length check.
    // keySource follows the override so that the error points at the place to correct.
    if (const char* overridden = std::getenv("QUILLMERE_SAVE_KEY")) {
        deployment.saveKey = overridden;
        keySource = "The environment variable QUILLMERE_SAVE_KEY";
    }
    if (!IsValidSaveKey(deployment.saveKey)) {
        throw DeploymentError(keySource +
                              " must be exactly 16 printable ASCII characters without spaces.");
    }
    if (!IsValidGameID(deployment.gameID)) {
        throw DeploymentError(platform::Utf8FromPath(file) +
                              ": the setting \"gameID\" must be exactly 18 lowercase letters "
                              "and digits.");
    }
    return deployment;
}

const Deployment& Deployment::Get() {
    // Initialized once, even with several threads calling. If Load throws, nothing is kept and the
    // next call tries again; after a success, changes to the file or the environment go unnoticed
    // until a restart.
    static const Deployment deployment =
        Load(platform::FindShippedFolder("config") / "deployment.json");
    return deployment;
}
