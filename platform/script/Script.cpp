/*
 * Turns the text of a play script into one flat list of steps, or throws at the first line that
 * cannot be read. StepsReader cuts the text into lines, drops comments and blanks, and gives each
 * remaining line to a LineReader, which makes one step of it. An include line instead sends the
 * named file through the same StepsReader, so its steps land in place. The step list, the clock
 * total and the stack of open files are therefore shared by the script and its includes. Each step
 * carries the Source place it came from, which later errors quote.
 */
#include "platform/script/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/TextFile.h"
#include "platform/script/ScriptError.h"
#include "platform/system/Utf8Path.h"
#include "platform/ui/WindowSize.h"

namespace platform {

namespace {

using Action = ScriptStep::Action;

// A run of frames longer than a day is a mistake, not a test; the clock may jump years, but
// all its jumps together stay within the range of the clock's 64-bit count.
constexpr double kLongestRun = 24 * 60 * 60;
// 100 years of 365 days, or 3,153,600,000 seconds. It bounds a single jump in LineReader::Seconds
// and the sum of the jumps in StepsReader::AddToClock.
constexpr double kLongestJump = 100.0 * 365 * 24 * 60 * 60;
// The most a script file can sensibly hold.
constexpr std::uintmax_t kLargestScript = 1 << 20;

// The player passes the seconds of both steps to Clock::Advance. A wait runs frames instead, so it
// does not count towards the total.
bool MovesClock(Action action) {
    return action == Action::Clock || action == Action::Background;
}

// Lines are split at "\n" alone, so "\r" has to count as space or files with Windows line ends
// would keep it in their last word.
constexpr std::string_view kSpace = " \t\r";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    // Some character is known to be no space here, so find_last_not_of cannot fail. For "  ab "
    // first is 2 and last is 3, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// A "#" inside a word is kept: "click Room#2 # note" becomes "click Room#2 ", and the caller trims
// the space left at the end.
std::string_view WithoutComment(std::string_view line) {
    for (std::size_t at = line.find('#'); at != std::string_view::npos;
         at = line.find('#', at + 1)) {
        if (at == 0 || kSpace.find(line[at - 1]) != std::string_view::npos) {
            return line.substr(0, at);
        }
    }
    return line;
}

// The whole text must be the number: "10s" stops before the end and is refused. from_chars takes
// neither a leading space nor a "+", so callers strip those first. It does read "inf" and "nan",
// hence the test for a finite value.
std::optional<double> ReadNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

// The words are views into the caller's text, which must outlive them. Runs of spaces count as
// one: "20  31 2" gives three words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (text = Trim(text); !text.empty();) {
        const auto space = text.find_first_of(kSpace);
        words.push_back(text.substr(0, space));
        text = space == std::string_view::npos ? std::string_view{} : Trim(text.substr(space));
    }
    return words;
}

// Reads one line's step; `at` is where the line stands, `word` its first word, `rest` what
// follows it, trimmed.
class LineReader {
public:
    // The word and the rest are only views of the line, so a reader must not outlive the text it
    // reads.
    LineReader(ScriptStep at, std::string_view word, std::string_view rest)
        : at_(std::move(at)), word_(word), rest_(rest) {}

    ScriptStep Read() const {
        if (word_ == "click") {
            const std::string target = Label("TEXT or /PATH");
            // The leading slash is dropped, so "click /Menu/Ok" stores "Menu/Ok"; the player puts
            // it back in its messages. It also means that a label starting with a slash can only
            // be clicked by its path.
            return target.starts_with('/') ? Step(Action::ClickPath, target.substr(1))
                                           : Step(Action::Click, target);
        }
        if (word_ == "expect") {
            return Step(Action::Expect, Label("TEXT"));
        }
        if (word_ == "expect-not") {
            return Step(Action::ExpectNot, Label("TEXT"));
        }
        if (word_ == "wait") {
            return Step(Action::Wait, {}, Seconds(rest_, kLongestRun));
        }
        if (word_ == "waitfor") {
            return WaitFor();
        }
        if (word_ == "expect-drawn") {
            return ExpectDrawn();
        }
        if (word_ == "scrollto") {
            return Step(Action::ScrollTo, Label("TEXT"));
        }
        if (word_ == "rest") {
            return Step(Action::Rest, Label("TEXT"));
        }
        if (word_ == "clock") {
            // The sign is required and then cut off, because ReadNumber refuses it. "clock +3600"
            // gives 3600, while "clock +-5" reaches Seconds as -5 and fails there.
            if (!rest_.starts_with('+')) {
                Fail("the clock only moves forward: clock +SECONDS");
            }
            return Step(Action::Clock, {}, Seconds(rest_.substr(1), kLongestJump));
        }
        if (word_ == "background") {
            return Step(Action::Background, {}, Seconds(rest_, kLongestJump));
        }
        if (word_ == "restart") {
            return Bare(Action::Restart);
        }
        if (word_ == "screenshot") {
            return Step(Action::Screenshot, Text("FILE"));
        }
        if (word_ == "layout") {
            return Step(Action::Layout, Text("FILE"));
        }
        if (word_ == "window") {
            return Window();
        }
        if (word_ == "quit") {
            return Bare(Action::Quit);
        }
        Fail("unknown step \"" + std::string(word_) +
             "\"; the steps are click, expect, expect-not, wait, expect-drawn, waitfor, scrollto, "
             "rest, clock, background, restart, screenshot, layout, window, quit and include");
    }

private:
    [[noreturn]] void Fail(const std::string& why) const { throw ScriptError(at_, why); }

    // Starts from a copy of at_, so every step keeps its line and include chain for errors raised
    // while it plays.
    ScriptStep Step(Action action, std::string text = {}, double seconds = 0) const {
        ScriptStep step = at_;
        step.action = action;
        step.text = std::move(text);
        step.seconds = seconds;
        return step;
    }

    std::string Text(std::string_view what) const {
        if (rest_.empty()) {
            Fail(std::string(word_) + " needs " + std::string(what));
        }
        return std::string(rest_);
    }

    // A label's text, where "\\n" stands for a line break (a profession's name above its level).
    std::string Label(std::string_view what) const {
        std::string text = Text(what);
        // Two characters become one, so the search goes on just after the new line break.
        for (std::size_t at = text.find("\\n"); at != std::string::npos;
             at = text.find("\\n", at + 1)) {
            text.replace(at, 2, "\n");
        }
        return text;
    }

    // Both bounds are allowed: 0 and `most` itself pass.
    double Seconds(std::string_view text, double most) const {
        const auto seconds = ReadNumber(Trim(text));
        if (!seconds || *seconds < 0 || *seconds > most) {
            Fail(std::string(word_) + " takes a number of seconds from 0 to " +
                 std::to_string(static_cast<long long>(most)) + ", not \"" + std::string(text) +
                 "\"");
        }
        return *seconds;
    }

    // The last word is the time limit if it reads as a number: "waitfor Level up 30" waits 30 s
    // for "Level up". A lone word is always the text, so "waitfor 5" looks for "5" with the
    // default limit. A last number out of range is an error and does not fall back to being text.
    ScriptStep WaitFor() const {
        const std::string text = Label("TEXT [SECONDS]");
        const auto space = text.find_last_of(kSpace);
        if (space != std::string::npos) {
            if (ReadNumber(std::string_view(text).substr(space + 1))) {
                // Trim returns a view of a temporary string, so it is copied into a std::string
                // within the same expression.
                return Step(Action::WaitFor, std::string(Trim(text.substr(0, space))),
                            Seconds(text.substr(space + 1), kLongestRun));
            }
        }
        return Step(Action::WaitFor, text, Script::kDefaultWaitFor);
    }

    ScriptStep Window() const {
        const std::string size = Text("WIDTHxHEIGHT");
        const auto parsed = WindowSize::Parse(size);
        if (!parsed) {
            Fail("window takes " + WindowSize::Expected() + ", not \"" + size + "\"");
        }
        ScriptStep step = Step(Action::Window, size);
        step.width = parsed->width;
        step.height = parsed->height;
        return step;
    }

    // expect-drawn LEAST MOST SECONDS
    ScriptStep ExpectDrawn() const {
        const std::vector<std::string_view> words = Words(rest_);
        // With any other count of words all three stay empty, so a missing number and a malformed
        // one end in the same message.
        const auto least = words.size() == 3 ? ReadNumber(words[0]) : std::nullopt;
        const auto most = words.size() == 3 ? ReadNumber(words[1]) : std::nullopt;
        const auto seconds = words.size() == 3 ? ReadNumber(words[2]) : std::nullopt;
        // Zero seconds are refused because the player divides the frames drawn by the time that
        // passed. Equal least and most rates are allowed.
        if (!least || !most || !seconds || *least < 0 || *most < *least || *seconds <= 0) {
            Fail(
                "expect-drawn takes the least and the most frames a second and the seconds to "
                "count them over (expect-drawn 20 31 2), not \"" +
                std::string(rest_) + "\"");
        }
        // Seconds reads the third word again to hold it to kLongestRun as well.
        ScriptStep step = Step(Action::ExpectDrawn, {}, Seconds(words[2], kLongestRun));
        step.leastRate = *least;
        step.mostRate = *most;
        return step;
    }

    ScriptStep Bare(Action action) const {
        if (!rest_.empty()) {
            Fail(std::string(word_) + " takes nothing after it, not \"" + std::string(rest_) +
                 "\"");
        }
        return Step(action);
    }

    ScriptStep at_;
    std::string_view word_;
    std::string_view rest_;
};

// Where the lines of one text stand: the script's own, or those of a file an include names.
class Source {
public:
    Source() = default;
    Source(const ScriptStep& include, const std::string& file)
        : line_(include.line),
          within_(include.within + (include.within.empty() ? "" : ", ") + file + " line ") {}

    // In an included file `line` stays the line of the outermost script, and the file's own line
    // goes into `within`.
    ScriptStep At(int line) const {
        ScriptStep at;
        at.line = within_.empty() ? line : line_;
        at.within = within_.empty() ? std::string() : within_ + std::to_string(line);
        return at;
    }

private:
    int line_ = 0;
    std::string within_;
};

// Reads a script's lines, and those of the files its include steps name, into one list of steps.
class StepsReader {
public:
    explicit StepsReader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Include calls this again for the file it opens, so steps are added in the order in which
    // they will play.
    void Read(std::string_view text, const Source& source) {
        int line = 0;
        for (std::size_t begin = 0; begin <= text.size(); ++line) {
            // The last line may lack a "\n": find then gives npos, min turns it into the text's
            // size, and begin moves past the end and stops the loop.
            const std::size_t end = std::min(text.find('\n', begin), text.size());
            const std::string_view content = Trim(WithoutComment(text.substr(begin, end - begin)));
            begin = end + 1;
            if (!content.empty()) {
                // Blank and comment lines are counted too, so the number matches what an editor
                // shows.
                ReadLine(source.At(line + 1), content);
            }
        }
    }

    std::vector<ScriptStep> steps;

private:
    void ReadLine(const ScriptStep& at, std::string_view content) {
        // Checked before include is looked at, and against the shared list, so a quit that ends an
        // included file also forbids further lines in the script that includes it.
        if (!steps.empty() && steps.back().action == Action::Quit) {
            throw ScriptError(at, "nothing may follow quit (" + steps.back().Place() + ")");
        }
        const auto space = content.find_first_of(kSpace);
        const std::string_view word = content.substr(0, space);
        const std::string_view rest =
            space == std::string_view::npos ? std::string_view{} : Trim(content.substr(space));
        if (word == "include") {
            Include(at, std::string(rest));
        } else {
            steps.push_back(LineReader(at, word, rest).Read());
            AddToClock(steps.back());
        }
    }

    // Two jumps of 2,000,000,000 seconds each pass on their own, but their sum exceeds the limit
    // and the second one is reported.
    void AddToClock(const ScriptStep& step) {
        if (!MovesClock(step.action)) {
            return;
        }
        clockMoved_ += step.seconds;
        if (clockMoved_ > kLongestJump) {
            throw ScriptError(step, "the clock and background steps move the clock " +
                                        std::to_string(static_cast<long long>(kLongestJump)) +
                                        " seconds at most in all");
        }
    }

    // The file is named from the script's folder and stays inside it.
    void Include(const ScriptStep& at, const std::string& name) {
        // A root of any kind counts: on Windows "/etc" and "C:x" are not absolute, yet leave.
        const std::filesystem::path relative = PathFromUtf8(name).lexically_normal();
        // After normalising, ".." can only stand at the front, where the path climbs out: "a/../b"
        // is "b" and passes, "a/../../b" is "../b" and is refused.
        if (name.empty() || relative.has_root_path() || relative.empty() ||
            *relative.begin() == "..") {
            throw ScriptError(at, "include takes a file beside the script, not \"" + name + "\"");
        }
        // The canonical form lets two spellings of one file compare equal in open_. Only files
        // still being read are compared, so including a file twice in a row is allowed.
        const std::filesystem::path file = std::filesystem::weakly_canonical(folder_ / relative);
        if (std::ranges::find(open_, file) != open_.end()) {
            throw ScriptError(at, "\"" + name + "\" includes itself");
        }
        std::string reason;
        const auto text = TextFile::Read(file, kLargestScript, &reason);
        if (!text) {
            throw ScriptError(at, "the included file \"" + name + "\" cannot be read: " + reason);
        }
        // The file stays on the stack just while its own lines are read. `text` must live that
        // long too, as the lines are views into it.
        open_.push_back(file);
        Read(*text, Source(at, name));
        open_.pop_back();
    }

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> open_;  // the included files being read, outermost first
    // Seconds of all clock and background steps so far, included files among them.
    double clockMoved_ = 0;
};

}  // namespace

Script Script::Parse(std::string_view text, const std::filesystem::path& folder) {
    StepsReader reader(folder);
    reader.Read(text, Source());
    Script script;
    script.steps_ = std::move(reader.steps);
    return script;
}

// An unreadable script has no line to blame, so this is a plain runtime_error. Includes are then
// looked up beside the script file.
Script Script::Load(const std::filesystem::path& file) {
    std::string reason;
    const auto text = TextFile::Read(file, kLargestScript, &reason);
    if (!text) {
        throw std::runtime_error("the script \"" + Utf8FromPath(file) +
                                 "\" cannot be read: " + reason);
    }
    return Parse(*text, file.parent_path());
}

}  // namespace platform
