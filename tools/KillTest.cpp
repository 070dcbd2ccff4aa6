#include "KillTest.h"

#ifdef _WIN32

// The test starts and kills its saving process with fork, poll and SIGKILL.
int RunKillTest(int, unsigned, std::ostream&, std::ostream& err) {
    err << "quillmere-tool: save kill-test runs in the Linux build\n";
    return 2;
}

#else

#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Json/JsonUse.h"
#include "Json/SaveBackups.h"
#include "Json/SaveFile.h"
#include "Static/Deployment.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/TextFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Utf8Path.h"

namespace {

namespace fs = std::filesystem;
using platform::PlayerPrefs;

// Long enough for a few saves and exports, so the kill lands anywhere among them.
constexpr std::chrono::microseconds longestWait{20000};
// Applies to each wait on the pipe, not to the child's whole start.
constexpr int firstSaveTimeoutMs = 30000;
// Below this many kills every one may miss the saves by chance.
constexpr int fewestToTell = 20;
// This very program, whatever name it was started under.
constexpr const char* self = "/proc/self/exe";

// Thrown when the files or the child break a rule of the test; RunKillTest turns it into a
// reported fault.
class Corrupt : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A running `save churn`, its reported counts read from a pipe.
class Churn {
public:
    explicit Churn(const fs::path& folder) {
        int ends[2];
        if (::pipe(ends) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
        pid_ = ::fork();
        // The child's standard output becomes the pipe before it turns into `save churn`. If execl
        // returns, it has failed, and _exit leaves without running the parent's destructors or
        // flushing its copied buffers.
        if (pid_ == 0) {
            ::dup2(ends[1], STDOUT_FILENO);
            ::close(ends[0]);
            ::close(ends[1]);
            ::execl(self, self, "save", "churn", "--data-dir", folder.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(ends[1]);
        // The parent has closed its own write end above. Were it still open, the reads in
        // LastReported would wait for ever instead of meeting the end of the pipe once the child
        // is dead.
        output_ = ends[0];
        if (pid_ < 0) {
            ::close(output_);
            throw std::runtime_error("cannot start the saving process");
        }
    }
    ~Churn() {
        if (pid_ > 0) {
            Kill();
        }
        ::close(output_);
    }
    Churn(const Churn&) = delete;
    Churn& operator=(const Churn&) = delete;

    // Waits for the first reported save; false when the child ended without one.
    bool AwaitFirstSave() {
        // Loops because a read may bring only part of a line. A timeout, a poll error and a closed
        // pipe all give false.
        while (text_.find('\n') == std::string::npos) {
            pollfd wanted{output_, POLLIN, 0};
            if (::poll(&wanted, 1, firstSaveTimeoutMs) <= 0 || !ReadSome()) {
                return false;
            }
        }
        return true;
    }

    void Kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // Marks the child as gone, so the destructor does not signal a process number that may
        // belong to another process by then.
        pid_ = -1;
    }

    // The last count reported in full, after the child is gone.
    std::int64_t LastReported() {
        while (ReadSome()) {
        }
        const auto lastEnd = text_.rfind('\n');
        const auto lineStart = text_.rfind('\n', lastEnd - 1);
        return std::stoll(text_.substr(lineStart == std::string::npos ? 0 : lineStart + 1));
    }

private:
    bool ReadSome() {
        char buffer[4096];
        const ssize_t count = ::read(output_, buffer, sizeof buffer);
        if (count <= 0) {
            return false;
        }
        text_.append(buffer, static_cast<std::size_t>(count));
        return true;
    }

    pid_t pid_ = -1;
    int output_ = -1;
    std::string text_;
};

std::int64_t CountOf(const std::string& text, const std::string& what) {
    try {
        const auto record = JsonUse::DecodeSaveText(text, Deployment::Get().saveKey);
        if (!record) {
            throw Corrupt(what + " holds no save");
        }
        return record->coin;
    } catch (const SaveUnreadable& error) {
        throw Corrupt(what + " is not a whole save: " + error.what());
    }
}

std::int64_t CountInFile(const fs::path& file) {
    const auto text = platform::TextFile::Read(file, JsonUse::largestSaveText);
    if (!text) {
        throw Corrupt(platform::Utf8FromPath(file.filename()) + " cannot be read");
    }
    return CountOf(*text, platform::Utf8FromPath(file.filename()));
}

void Expect(bool holds, const std::string& fault) {
    if (!holds) {
        throw Corrupt(fault);
    }
}

// Every earlier save differed, so the backups are the saves just before, newest first. A kill
// between the copy of the stored save and the save that replaces it leaves that copy first, and
// one before the oldest copy goes leaves one more than are kept.
void CheckBackups(std::int64_t stored) {
    const auto backups = SaveBackups::List();
    std::vector<std::int64_t> counts;
    for (const SaveBackup& backup : backups) {
        counts.push_back(
            CountOf(SaveFile::Read(backup.file), platform::Utf8FromPath(backup.file.filename())));
    }
    const std::int64_t ahead = !counts.empty() && counts.front() == stored ? 1 : 0;
    const std::int64_t saves = stored - 1 + ahead;
    const auto least = std::min<std::int64_t>(saves, SaveBackups::kept);
    const auto most = std::min<std::int64_t>(saves, SaveBackups::kept + 1);
    const auto count = static_cast<std::int64_t>(backups.size());
    Expect(count >= least && count <= most,
           std::to_string(backups.size()) + " backups behind save " + std::to_string(stored));
    for (std::size_t i = 0; i < counts.size(); ++i) {
        Expect(counts[i] == stored - 1 - static_cast<std::int64_t>(i) + ahead,
               platform::Utf8FromPath(backups[i].file.filename()) + " holds save " +
                   std::to_string(counts[i]) + " behind save " + std::to_string(stored));
    }
}

// save.txt is the last export or the one being written; save_temp.txt the export before it,
// which may be two saves older when a kill fell between a save and its export.
void CheckExports(const fs::path& folder, std::int64_t stored, bool storeIsReported) {
    const std::int64_t latest = CountInFile(folder / "save.txt");
    // A save is exported before it is reported, so save.txt must match a reported one. A stored
    // save not yet reported may still lack its export: with 8 reported and 9 stored, save.txt may
    // hold 8 or 9.
    Expect(latest == stored || (!storeIsReported && latest == stored - 1),
           "save.txt holds save " + std::to_string(latest) + " beside stored save " +
               std::to_string(stored));
    if (latest > 1) {
        const std::int64_t previous = CountInFile(folder / "save_temp.txt");
        // Suppose a kill leaves 5 stored but 4 in save.txt. The next child starts at 6 and exports
        // that, so save.txt holds 6 and save_temp.txt holds 4, two behind.
        Expect(previous <= latest && previous >= latest - 2,
               "save_temp.txt holds save " + std::to_string(previous) + " beside save.txt's " +
                   std::to_string(latest));
    }
}

// Whether the kill left the save reported last (true) or the one after it (false).
bool CheckAfterKill(const fs::path& data, const fs::path& exports, std::int64_t reported) {
    try {
        platform::DataFolder::Set(data);
        PlayerPrefs::Open(data);
        Expect(PlayerPrefs::HasKey(JsonUse::saveKeyName), "the save is gone");
        const std::int64_t stored =
            CountOf(PlayerPrefs::GetString(JsonUse::saveKeyName), "the stored save");
        Expect(stored == reported || stored == reported + 1,
               "the store holds save " + std::to_string(stored) + " after save " +
                   std::to_string(reported) + " was reported");
        CheckBackups(stored);
        CheckExports(exports, stored, stored == reported);
        PlayerPrefs::Close();
        return stored == reported;
    } catch (const platform::PrefsError& error) {
        PlayerPrefs::Close();
        throw Corrupt(error.what());
    } catch (...) {
        PlayerPrefs::Close();
        throw;
    }
}

}  // namespace

int RunKillTest(int kills, unsigned seed, std::ostream& out, std::ostream& err) {
    platform::Log::SetQuiet(true);
    std::string pattern = (fs::temp_directory_path() / "quillmere-kills-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        err << "quillmere-tool: cannot make a folder in " << fs::temp_directory_path() << "\n";
        return 1;
    }
    const fs::path root = pattern;
    const fs::path data = root / "data";
    const fs::path exports = root / "Download" / "Quillmere";
    ::setenv("QUILLMERE_EXPORT_DIR", exports.c_str(), 1);
    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> wait(0, longestWait.count());
    int keptLast = 0;
    int heldNext = 0;
    std::int64_t reported = 0;
    std::vector<std::string> faults;
    for (int kill = 1; kill <= kills; ++kill) {
        try {
            Churn churn(data);
            if (!churn.AwaitFirstSave()) {
                throw Corrupt("the saving process ended before its first save");
            }
            std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
            churn.Kill();
            reported = churn.LastReported();
            (CheckAfterKill(data, exports, reported) ? keptLast : heldNext) += 1;
        } catch (const std::exception& error) {
            faults.push_back("kill " + std::to_string(kill) + ": " + error.what());
            break;
        }
    }
    for (const std::string& fault : faults) {
        err << "quillmere-tool: " << fault << "\n";
    }
    out << "kill test: " << keptLast + heldNext << " of " << kills << " kills checked, " << keptLast
        << " kept the last reported save, " << heldNext << " held the save being written, "
        << reported << " saves and exports in all, " << faults.size() << " corrupt (seed " << seed
        << ")\n";
    if (faults.empty() && heldNext == 0 && kills >= fewestToTell) {
        faults.push_back("no kill fell between a save and its report: nothing was tested");
        err << "quillmere-tool: " << faults.back() << "\n";
    }
    if (faults.empty()) {
        fs::remove_all(root);
        return 0;
    }
    err << "quillmere-tool: the folders are kept in " << platform::Utf8FromPath(root) << "\n";
    return 1;
}

#endif
