/*
 * Keeps the device's accounts in a JSON file and turns that file back into checked Contents. Read
 * passes the parsed document to ContentsFrom and AccountFrom, which throw on a missing key, a
 * wrong type or a broken rule, and it reports such a failure as a std::runtime_error naming the
 * file. Write relies on this: it calls Read first, and a throw there sends the file on disk to
 * KeepUnreadable before the new text is written.
 */
#include "platform/sdk/AccountStore.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "platform/core/DataFolder.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/TextFile.h"
#include "platform/system/MoveReplacing.h"
#include "platform/system/Utf8Path.h"

namespace platform {

namespace {

// Needs all four keys with the right types: at() and get() throw otherwise, and no default is
// filled in. Other keys are ignored, so they do not survive the next Write.
StoredAccount AccountFrom(const nlohmann::json& entry) {
    StoredAccount account;
    account.unionid = entry.at("unionid").get<std::string>();
    account.name = entry.at("name").get<std::string>();
    account.token = entry.at("token").get<std::string>();
    account.guest = entry.at("guest").get<bool>();
    if (account.unionid.empty()) {
        throw std::invalid_argument("an account has an empty unionid");
    }
    return account;
}

Json JsonOf(const StoredAccount& account) {
    return Json{{"unionid", account.unionid},
                {"name", account.name},
                {"token", account.token},
                {"guest", account.guest}};
}

AccountStore::Contents ContentsFrom(const nlohmann::json& document) {
    AccountStore::Contents contents;
    if (!document.at("accounts").is_array()) {
        throw std::invalid_argument("\"accounts\" is not a list");
    }
    for (const nlohmann::json& entry : document.at("accounts")) {
        contents.accounts.push_back(AccountFrom(entry));
    }
    // The key must be there even when nobody is signed in, as null. An id that is not in the list,
    // such as "u2" beside the single account "u1", makes the whole file invalid rather than signed
    // out.
    if (const nlohmann::json& current = document.at("current"); !current.is_null()) {
        contents.current = current.get<std::string>();
        if (!contents.Current()) {
            throw std::invalid_argument("the signed-in account is not among the accounts");
        }
    }
    return contents;
}

}  // namespace

const StoredAccount* AccountStore::Contents::Current() const {
    return current ? Find(*current) : nullptr;
}

// The pointer looks into `accounts`, so it holds until that vector changes or the Contents goes
// away.
const StoredAccount* AccountStore::Contents::Find(const std::string& unionid) const {
    const auto found = std::find_if(accounts.begin(), accounts.end(),
                                    [&](const StoredAccount& a) { return a.unionid == unionid; });
    return found == accounts.end() ? nullptr : &*found;
}

AccountStore::AccountStore(std::filesystem::path file) : file_(std::move(file)) {}

AccountStore AccountStore::InDataFolder() {
    return AccountStore(DataFolder::Get() / kFileName);
}

AccountStore::Contents AccountStore::Read() const {
    std::error_code missing;
    if (!std::filesystem::exists(file_, missing)) {
        return {};
    }
    std::string reason;
    const auto document = SettingsFile::Read(file_, reason);
    if (!document) {
        throw std::runtime_error("The account file " + Utf8FromPath(file_) +
                                 " cannot be read: " + reason);
    }
    try {
        return ContentsFrom(*document);
    } catch (const std::exception& error) {
        throw std::runtime_error("The account file " + Utf8FromPath(file_) +
                                 " is not an account store (" + error.what() + ")");
    }
}

void AccountStore::Write(const Contents& contents) const {
    // Read is called for its throw, and its result is dropped. A missing file reads as an empty
    // store, so nothing is moved aside for it.
    try {
        Read();
    } catch (const std::runtime_error&) {
        KeepUnreadable();
    }
    Json document{{"accounts", Json::array()},
                  {"current", contents.current ? Json(*contents.current) : Json()}};
    for (const StoredAccount& account : contents.accounts) {
        document["accounts"].push_back(JsonOf(account));
    }
    std::string reason;
    if (!TextFile::Replace(file_, document.dump(2) + '\n', &reason)) {
        throw std::runtime_error("The account file " + Utf8FromPath(file_) +
                                 " cannot be written: " + reason);
    }
}

void AccountStore::KeepUnreadable() const {
    auto aside = std::filesystem::path(file_) += ".unreadable";
    // Each damaged file is kept: a second one never replaces the first's copy.
    std::error_code error;
    // The names tried are FILE.unreadable, FILE.unreadable-2, FILE.unreadable-3 and so on.
    // symlink_status does not follow links, so a dangling link counts as a taken name too.
    for (int copy = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, error));
         ++copy) {
        aside = std::filesystem::path(file_) += ".unreadable-" + std::to_string(copy);
    }
    MoveReplacing(file_, aside, error);
    // Throwing here ends Write before it replaces the file, so contents that could not be moved
    // aside are not overwritten.
    if (error) {
        throw std::runtime_error("The unreadable account file " + Utf8FromPath(file_) +
                                 " cannot be moved aside: " + error.message());
    }
    Log::Warning("The unreadable account file was kept as " + Utf8FromPath(aside));
}

}  // namespace platform
