#include "platform/sdk/ServiceSettings.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "platform/core/SettingsFile.h"
#include "platform/resources/ShippedFolder.h"
#include "platform/system/Environment.h"
#include "platform/system/Utf8Path.h"

namespace platform {

namespace {

constexpr int kSignedIn = 500;
constexpr int kRefusals[] = {1001, 1030};
// An hour: a service that answers later than that has not answered.
constexpr double kLongestSeconds = 3600;

// One object of the settings, read key by key; errors name the key's full path and the file.
class SectionReader {
public:
    // A null `section` stands for one that was left out: lookups find nothing and the defaults
    // stay. `source` is kept by reference and must outlive the reader and those made from it.
    SectionReader(const nlohmann::json* section, std::string path, const std::string& source)
        : section_(section), path_(std::move(path)), source_(source) {}

    // Names the keys this section knows; any other is a typing error.
    void Allow(std::initializer_list<std::string_view> names) const {
        if (!section_) {
            return;
        }
        for (const auto& [key, value] : section_->items()) {
            if (std::find(names.begin(), names.end(), key) == names.end()) {
                Fail(Path(key), "is not a setting of the services");
            }
        }
    }

    const nlohmann::json* Find(std::string_view name) const {
        if (!section_) {
            return nullptr;
        }
        const auto found = section_->find(std::string(name));
        return found == section_->end() ? nullptr : &*found;
    }

    SectionReader Section(std::string_view name) const {
        const nlohmann::json* found = Find(name);
        if (found && !found->is_object()) {
            Fail(Path(name), "must be a JSON object");
        }
        // A missing section yields a reader over null rather than an error, so callers need no
        // check of their own.
        return {found, Path(name), source_};
    }

    void Seconds(std::string_view name, double& value, bool zeroAllowed = true) const {
        const nlohmann::json* found = Find(name);
        if (!found) {
            return;
        }
        const bool inRange = found->is_number() && found->get<double>() <= kLongestSeconds &&
                             (zeroAllowed ? found->get<double>() >= 0 : found->get<double>() > 0);
        if (!inRange) {
            Fail(Path(name), std::string("must be a number of seconds ") +
                                 (zeroAllowed ? "from 0" : "above 0") + " to " +
                                 std::to_string(static_cast<int>(kLongestSeconds)));
        }
        value = found->get<double>();
    }

    void Flag(std::string_view name, bool& value) const {
        if (const nlohmann::json* found = Find(name)) {
            if (!found->is_boolean()) {
                Fail(Path(name), "must be true or false");
            }
            value = found->get<bool>();
        }
    }

    int Integer(const nlohmann::json& found, std::string_view name, int minimum) const {
        if (!found.is_number_integer() || !FitsInt(found, minimum)) {
            Fail(Path(name), "must be a whole number of " + std::to_string(minimum) + " or more");
        }
        return found.get<int>();
    }

    // The parser stores whole numbers of 0 or more as unsigned and negative ones as signed, so
    // each kind is compared in its own type. 3000000000 fails the first test, being above
    // 2147483647; -5 with a minimum of 0 fails in the signed branch.
    static bool FitsInt(const nlohmann::json& number, int minimum) {
        constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        if (number.is_number_unsigned()) {
            // The upper bound is tested first, so the cast to a signed type only sees values that
            // fit.
            return number.get<std::uint64_t>() <= most &&
                   static_cast<std::int64_t>(number.get<std::uint64_t>()) >= minimum;
        }
        const auto value = number.get<std::int64_t>();
        return value >= minimum && value <= std::numeric_limits<int>::max();
    }

    void Integer(std::string_view name, int& value, int minimum) const {
        if (const nlohmann::json* found = Find(name)) {
            value = Integer(*found, name, minimum);
        }
    }

    // Null or left out: none.
    void OptionalInteger(std::string_view name, std::optional<int>& value, int minimum) const {
        if (const nlohmann::json* found = Find(name); found && !found->is_null()) {
            value = Integer(*found, name, minimum);
        }
    }

    void OptionalText(std::string_view name, std::optional<std::string>& value) const {
        if (const nlohmann::json* found = Find(name); found && !found->is_null()) {
            if (!found->is_string()) {
                Fail(Path(name), "must be a text");
            }
            value = found->get<std::string>();
        }
    }

    bool IsNull(std::string_view name) const {
        const nlohmann::json* found = Find(name);
        return !found || found->is_null();
    }

    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw ServiceSettingsError(source_ + ": the setting \"" + path + "\" " + what + ".");
    }

    // The root has an empty path and adds no dot, so nested readers build names such as
    // "services.rewardVideo.videoSeconds".
    std::string Path(std::string_view name) const {
        return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
    }

private:
    const nlohmann::json* section_;
    std::string path_;
    const std::string& source_;
};

// The "error" and "answers" keys of a service's section.
ServiceSettings::Network ReadNetwork(const SectionReader& section);

ServiceSettings::Network ReadAccount(const SectionReader& section) {
    section.Allow({"error", "answers"});
    return ReadNetwork(section);
}

ServiceSettings::MinorProtection ReadMinorProtection(const SectionReader& section) {
    section.Allow({"code", "remainingSeconds", "ageRange", "error", "answers"});
    ServiceSettings::MinorProtection read;
    read.network = ReadNetwork(section);
    section.Integer("code", read.code, 0);
    if (read.code != kSignedIn &&
        std::find(std::begin(kRefusals), std::end(kRefusals), read.code) == std::end(kRefusals)) {
        section.Fail(section.Path("code"), "must be 500 (let in), 1001 or 1030 (refuse)");
    }
    section.OptionalInteger("remainingSeconds", read.remainingSeconds, 0);
    section.Integer("ageRange", read.ageRange, 0);
    return read;
}

std::optional<ServiceFailure> ReadFailure(const SectionReader& parent, std::string_view name) {
    // Must come before Section, which refuses null as not being an object; here null means that no
    // failure is set.
    if (parent.IsNull(name)) {
        return std::nullopt;
    }
    const SectionReader section = parent.Section(name);
    section.Allow({"code", "message"});
    // Once a failure is given its code has no default, while the message may stay unset.
    if (!section.Find("code")) {
        section.Fail(section.Path("code"), "is missing");
    }
    ServiceFailure failure;
    // The lowest int as minimum lets negative codes through, leaving only the int range as a
    // limit.
    failure.code = section.Integer(*section.Find("code"), "code", std::numeric_limits<int>::min());
    section.OptionalText("message", failure.message);
    return failure;
}

ServiceSettings::Network ReadNetwork(const SectionReader& section) {
    ServiceSettings::Network read;
    read.error = ReadFailure(section, "error");
    section.Flag("answers", read.answers);
    return read;
}

ServiceSettings::RewardVideo ReadRewardVideo(const SectionReader& section) {
    section.Allow(
        {"cacheDelaySeconds", "neverCache", "loadError", "rewardVerified", "videoSeconds"});
    ServiceSettings::RewardVideo read;
    section.Seconds("cacheDelaySeconds", read.cacheDelaySeconds);
    section.Flag("neverCache", read.neverCache);
    read.loadError = ReadFailure(section, "loadError");
    section.Flag("rewardVerified", read.rewardVerified);
    // Unlike the two delays, a length of 0 is refused.
    section.Seconds("videoSeconds", read.videoSeconds, false);
    return read;
}

nlohmann::json ReadDocument(const std::filesystem::path& file) {
    std::string reason;
    auto document = SettingsFile::Read(file, reason);
    if (!document) {
        throw ServiceSettingsError("The services settings file " + Utf8FromPath(file) +
                                   " cannot be used: " + reason + ".");
    }
    return std::move(*document);
}

}  // namespace

ServiceSettings ServiceSettings::FromDeployment(const nlohmann::json& deployment,
                                                const std::string& source) {
    const SectionReader root(&deployment, "", source);
    const SectionReader services = root.Section("services");
    services.Allow(
        {"latencySeconds", "timeoutSeconds", "account", "minorProtection", "rewardVideo"});
    ServiceSettings settings;
    services.Seconds("latencySeconds", settings.latencySeconds);
    services.Seconds("timeoutSeconds", settings.timeoutSeconds, false);
    if (settings.timeoutSeconds <= settings.latencySeconds) {
        services.Fail(services.Path("timeoutSeconds"),
                      "must be above \"services.latencySeconds\", or every answer is too late");
    }
    settings.account = ReadAccount(services.Section("account"));
    settings.minorProtection = ReadMinorProtection(services.Section("minorProtection"));
    settings.rewardVideo = ReadRewardVideo(services.Section("rewardVideo"));
    return settings;
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& deployment,
                                      const std::optional<std::filesystem::path>& overrides) {
    nlohmann::json document = ReadDocument(deployment);
    std::string source = Utf8FromPath(deployment);
    if (overrides) {
        document.merge_patch(ReadDocument(*overrides));
        source += " with " + Utf8FromPath(*overrides) + " over it";
    }
    return FromDeployment(document, source);
}

ServiceSettings ServiceSettings::Load() {
    std::optional<std::filesystem::path> overrides;
    if (const auto named = Environment::Get("QUILLMERE_SERVICES")) {
        overrides = PathFromUtf8(*named);
    }
    return Load(FindShippedFolder("config") / "deployment.json", overrides);
}

}  // namespace platform
