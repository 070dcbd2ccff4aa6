#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// An account this device has signed in with.
struct StoredAccount {
    std::string unionid;
    std::string name;
    std::string token;
    bool guest = false;
};

// The account service's memory on this device: the accounts used before and the one signed in.
// A JSON file of its own in the player's data folder, apart from the game's save. Writes replace
// the file whole, so a crash leaves the old or the new one.
class AccountStore {
public:
    struct Contents {
        std::vector<StoredAccount> accounts;
        std::optional<std::string> current;  // the unionid of the signed-in account

        const StoredAccount* Current() const;
        const StoredAccount* Find(const std::string& unionid) const;
    };

    static constexpr const char* kFileName = "platform_accounts.json";

    explicit AccountStore(std::filesystem::path file);
    // kFileName in the data folder.
    static AccountStore InDataFolder();

    const std::filesystem::path& file() const { return file_; }

    // A missing file is an empty store. Throws std::runtime_error naming the file and the cause
    // when it cannot be read or is not a store.
    Contents Read() const;
    // A file that cannot be read is moved aside (kept beside it as ".unreadable") rather than
    // overwritten. Throws std::runtime_error when the file cannot be written.
    void Write(const Contents& contents) const;

private:
    void KeepUnreadable() const;

    std::filesystem::path file_;
};

}  // namespace platform
