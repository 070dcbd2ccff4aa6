/*
 * Keeps the game's time and converts between text, calendar fields and time points. One state
 * behind a mutex holds either a fixed moment or an offset added to the system clock, and the
 * static methods of Clock read or change it under the lock. Parse passes the trimmed text to three
 * readers in turn; the one that matches fills a Reading with unchecked numbers. CheckFields must
 * accept that Reading before ToLocal applies the AM/PM mark and the zone, since ToLocal checks
 * nothing itself.
 */
#include "platform/core/Clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <stdexcept>

#include "platform/system/LocalTime.h"

namespace platform {

namespace {

using std::chrono::system_clock;

// While `fixed` holds a moment, `offset` is neither read nor moved. UseSystem clears both, so an
// old advance cannot come back after a fixed clock is released.
struct ClockState {
    std::mutex mutex;
    std::optional<system_clock::time_point> fixed;
    system_clock::duration offset{};
};

// The state is built on the first call, so the clock also works when it is used while other static
// objects are being initialised.
ClockState& State() {
    static ClockState state;
    return state;
}

// A text as written, before its fields are checked.
struct Reading {
    DateTime fields;
    // Empty when the text names no zone; the fields are then local time already.
    std::optional<std::chrono::minutes> utcOffset;
    // Set only by the form with AM or PM, and then the hour counts from 1 to 12.
    std::optional<bool> afternoon;
};

// Walks a text left to right; every read either consumes what it expects or fails.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return position_ == text_.size(); }
    bool Peek(char expected) const { return !AtEnd() && text_[position_] == expected; }

    bool Skip(char expected) {
        if (!Peek(expected)) {
            return false;
        }
        ++position_;
        return true;
    }

    // Between `fewest` and `most` ASCII digits as a number.
    std::optional<int> Number(int fewest, int most) {
        int value = 0;
        int count = 0;
        // Stops after `most` digits even when more follow; the surplus digit then fails the
        // caller's next Skip. With four digits wanted, "12026/1/5" gives 1202 and the "6" is not
        // the "/" expected. Digits stay consumed on failure, so callers give up on the whole text.
        // No caller asks for more than four, which keeps `value` far from overflow.
        while (count < most && !AtEnd() && IsDigit(text_[position_])) {
            value = value * 10 + (text_[position_++] - '0');
            ++count;
        }
        return count >= fewest ? std::optional<int>(value) : std::nullopt;
    }

    void SkipDigits() {
        while (!AtEnd() && IsDigit(text_[position_])) {
            ++position_;
        }
    }

    bool SkipWordIgnoringCase(std::string_view word) {
        // `position_` never passes the end of the text, so this unsigned subtraction cannot wrap.
        if (text_.size() - position_ < word.size()) {
            return false;
        }
        for (size_t i = 0; i < word.size(); ++i) {
            // Only the text is raised to upper case, so `word` must be given in capitals.
            if (ToUpper(text_[position_ + i]) != word[i]) {
                return false;
            }
        }
        // Moves only after a full match, so a failed try for "AM" leaves the place unchanged for
        // "PM".
        position_ += word.size();
        return true;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

    std::string_view text_;
    size_t position_ = 0;
};

// Reads "H:mm:ss"; the hour has `fewestHourDigits` or two digits.
bool ReadTimeOfDay(Scanner& scanner, int fewestHourDigits, DateTime& fields) {
    const auto hour = scanner.Number(fewestHourDigits, 2);
    if (!hour || !scanner.Skip(':')) {
        return false;
    }
    const auto minute = scanner.Number(2, 2);
    if (!minute || !scanner.Skip(':')) {
        return false;
    }
    const auto second = scanner.Number(2, 2);
    if (!second) {
        return false;
    }
    fields.hour = *hour;
    fields.minute = *minute;
    fields.second = *second;
    return true;
}

// "2026/1/5 7:03:09"
std::optional<Reading> ReadGeneralForm(std::string_view text) {
    Scanner scanner(text);
    Reading reading;
    auto& f = reading.fields;
    const auto year = scanner.Number(4, 4);
    if (!year || !scanner.Skip('/')) {
        return std::nullopt;
    }
    const auto month = scanner.Number(1, 2);
    if (!month || !scanner.Skip('/')) {
        return std::nullopt;
    }
    const auto day = scanner.Number(1, 2);
    // The operands consume the text from left to right, so their order is the format itself. AtEnd
    // comes last to refuse anything after the seconds.
    if (!day || !scanner.Skip(' ') || !ReadTimeOfDay(scanner, 1, f) || !scanner.AtEnd()) {
        return std::nullopt;
    }
    f.year = *year;
    f.month = *month;
    f.day = *day;
    return reading;
}

// "+08:00", "+0800", "-05" or "Z"
bool ReadZone(Scanner& scanner, Reading& reading) {
    if (scanner.Skip('Z') || scanner.Skip('z')) {
        reading.utcOffset = std::chrono::minutes(0);
        return true;
    }
    // The sign is noted before it is consumed, because it applies to hours and minutes together:
    // "-05:30" becomes 5 * 60 + 30 = 330 minutes, then -330.
    const bool east = scanner.Peek('+');
    if (!scanner.Skip('+') && !scanner.Skip('-')) {
        return false;
    }
    const auto hours = scanner.Number(2, 2);
    if (!hours) {
        return false;
    }
    int minutes = 0;
    // The minutes may be left out, but once anything follows the hours two digits are required:
    // "+08" passes, "+08:" does not.
    if (!scanner.AtEnd()) {
        scanner.Skip(':');
        const auto written = scanner.Number(2, 2);
        if (!written) {
            return false;
        }
        minutes = *written;
    }
    // The zone is checked here because CheckFields looks only at the date and time fields.
    if (*hours > 23 || minutes > 59) {
        return false;
    }
    const std::chrono::minutes offset(*hours * 60 + minutes);
    reading.utcOffset = east ? offset : -offset;
    return true;
}

// "2026-01-05T07:03:09", then ".123" and a zone, both optional
std::optional<Reading> ReadIsoForm(std::string_view text) {
    Scanner scanner(text);
    Reading reading;
    auto& f = reading.fields;
    const auto year = scanner.Number(4, 4);
    if (!year || !scanner.Skip('-')) {
        return std::nullopt;
    }
    const auto month = scanner.Number(2, 2);
    if (!month || !scanner.Skip('-')) {
        return std::nullopt;
    }
    const auto day = scanner.Number(2, 2);
    if (!day || !scanner.Skip('T') || !ReadTimeOfDay(scanner, 2, f)) {
        return std::nullopt;
    }
    if (scanner.Skip('.') || scanner.Skip(',')) {
        // A separator needs at least one digit after it; further digits are passed over without
        // being added up, so a long fraction cannot overflow.
        if (!scanner.Number(1, 1)) {
            return std::nullopt;
        }
        scanner.SkipDigits();
    }
    if (!scanner.AtEnd() && (!ReadZone(scanner, reading) || !scanner.AtEnd())) {
        return std::nullopt;
    }
    f.year = *year;
    f.month = *month;
    f.day = *day;
    return reading;
}

// "1/5/2026 7:03:09 PM"
std::optional<Reading> ReadTwelveHourForm(std::string_view text) {
    Scanner scanner(text);
    Reading reading;
    auto& f = reading.fields;
    const auto month = scanner.Number(1, 2);
    if (!month || !scanner.Skip('/')) {
        return std::nullopt;
    }
    const auto day = scanner.Number(1, 2);
    if (!day || !scanner.Skip('/')) {
        return std::nullopt;
    }
    const auto year = scanner.Number(4, 4);
    if (!year || !scanner.Skip(' ') || !ReadTimeOfDay(scanner, 1, f) || !scanner.Skip(' ')) {
        return std::nullopt;
    }
    if (scanner.SkipWordIgnoringCase("AM")) {
        reading.afternoon = false;
    } else if (scanner.SkipWordIgnoringCase("PM")) {
        reading.afternoon = true;
    }
    // Still empty when neither mark was found, which makes the AM or PM mandatory in this form.
    if (!reading.afternoon || !scanner.AtEnd()) {
        return std::nullopt;
    }
    f.year = *year;
    f.month = *month;
    f.day = *day;
    return reading;
}

std::string OutOfRange(const char* field, int value) {
    return std::string(field) + " " + std::to_string(value) + " is out of range";
}

// The years whose every moment the system clock's nanoseconds can hold (its 64 bits span
// 1677-09-21 to 2262-04-11).
constexpr int firstYear = 1678;
constexpr int lastYear = 2261;

// Empty when the fields name a real moment the clock can hold.
std::string CheckFields(const Reading& reading) {
    const auto& f = reading.fields;
    if (f.year < firstYear || f.year > lastYear) {
        return OutOfRange("year", f.year);
    }
    if (f.month < 1 || f.month > 12) {
        return OutOfRange("month", f.month);
    }
    // Needs a month already known to be valid, so that a failure here can only be the day's. It
    // knows month lengths and leap years: 2028/2/29 passes, 2026/2/29 does not.
    const std::chrono::year_month_day date{std::chrono::year(f.year),
                                           std::chrono::month(static_cast<unsigned>(f.month)),
                                           std::chrono::day(static_cast<unsigned>(f.day))};
    if (!date.ok()) {
        return OutOfRange("day", f.day);
    }
    // A twelve-hour clock has no hour 0, so "0:15:00 PM" is refused. Negative values need no test,
    // as the scanner reads digits only.
    if (reading.afternoon ? (f.hour < 1 || f.hour > 12) : f.hour > 23) {
        return OutOfRange("hour", f.hour);
    }
    if (f.minute > 59) {
        return OutOfRange("minute", f.minute);
    }
    if (f.second > 59) {
        return OutOfRange("second", f.second);
    }
    return {};
}

DateTime ToLocal(Reading reading) {
    auto f = reading.fields;
    if (reading.afternoon) {
        // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives
        // 12 and 7 PM gives 19.
        f.hour = f.hour % 12 + (*reading.afternoon ? 12 : 0);
    }
    if (!reading.utcOffset) {
        return f;
    }
    using namespace std::chrono;
    // The fields are first taken as if they were UTC, and the zone's offset is then subtracted:
    // 2026-01-05T07:03:09+08:00 is 23:03:09 UTC on 4 January.
    const sys_days date =
        year(f.year) / month(static_cast<unsigned>(f.month)) / day(static_cast<unsigned>(f.day));
    const auto utc = date + hours(f.hour) + minutes(f.minute) + seconds(f.second);
    return DateTime::FromTimePoint(utc - *reading.utcOffset);
}

// Text of white space alone gives an empty view, which none of the readers accepts.
std::string_view TrimSpace(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

system_clock::time_point DateTime::ToTimePoint() const {
    std::tm fields{};
    // std::tm counts years from 1900 and months from 0; FromTimePoint undoes both shifts.
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // A negative value leaves it to mktime to find out whether daylight saving is in force at that
    // time.
    fields.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&fields));
}

DateTime DateTime::FromTimePoint(system_clock::time_point moment) {
    // Rounds towards the earlier second even before 1970, where plain truncation would round up:
    // half a second before the epoch gives -1, not 0.
    const std::time_t seconds =
        system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(moment));
    const auto fields = LocalTime(seconds);
    if (!fields) {
        throw std::out_of_range("The moment is outside the calendar.");
    }
    return DateTime{fields->tm_year + 1900, fields->tm_mon + 1, fields->tm_mday,
                    fields->tm_hour,        fields->tm_min,     fields->tm_sec};
}

DateTime Clock::Now() {
    return DateTime::FromTimePoint(NowTimePoint());
}

Clock::TimePoint Clock::NowTimePoint() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.fixed ? *state.fixed : system_clock::now() + state.offset;
}

void Clock::SetFixed(const DateTime& moment) {
    SetFixed(moment.ToTimePoint());
}

void Clock::SetFixed(TimePoint moment) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.fixed = moment;
}

void Clock::Advance(double seconds) {
    if (!std::isfinite(seconds)) {
        throw std::invalid_argument("The clock can only be moved by a finite time.");
    }
    // Rounds to the clock's nearest tick instead of cutting off. NaN and infinity have to be
    // refused before this, as they have no whole number of ticks.
    const auto step =
        std::chrono::round<system_clock::duration>(std::chrono::duration<double>(seconds));
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.fixed) {
        *state.fixed += step;
    } else {
        state.offset += step;
    }
}

void Clock::UseSystem() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.fixed.reset();
    state.offset = {};
}

bool Clock::IsFixed() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.fixed.has_value();
}

double Clock::SecondsBetween(const DateTime& from, const DateTime& to) {
    // Going through time points makes the local zone count: where clocks jump from 2:00 to 3:00,
    // the time from 1:30 to 3:30 is 3600 seconds, not 7200.
    return std::chrono::duration<double>(to.ToTimePoint() - from.ToTimePoint()).count();
}

std::string Clock::Format(const DateTime& moment) {
    char text[64];
    // Month, day and hour are not padded; ReadGeneralForm takes one or two digits for them, so
    // Parse can read this text back.
    std::snprintf(text, sizeof text, "%04d/%d/%d %d:%02d:%02d", moment.year, moment.month,
                  moment.day, moment.hour, moment.minute, moment.second);
    return text;
}

std::string Clock::ShortText(const DateTime& moment) {
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d %d:%02d", moment.month, moment.day, moment.hour,
                  moment.minute);
    return text;
}

std::optional<DateTime> Clock::Parse(std::string_view text, std::string* reason) {
    const auto trimmed = TrimSpace(text);
    // The order of the readers does not affect the result: four digits and "/", four digits and
    // "-", or one or two digits and "/" begin the forms, so no text fits two of them.
    std::optional<Reading> reading = ReadGeneralForm(trimmed);
    if (!reading) {
        reading = ReadIsoForm(trimmed);
    }
    if (!reading) {
        reading = ReadTwelveHourForm(trimmed);
    }
    std::string problem;
    if (!reading) {
        problem = "\"" + std::string(text) +
                  "\" is not a date and time in a known form (2026/1/5 7:03:09, "
                  "2026-01-05T07:03:09, 1/5/2026 7:03:09 PM)";
    } else {
        problem = CheckFields(*reading);
    }
    // An empty `problem` means success, and `reason` is then left untouched.
    if (problem.empty()) {
        return ToLocal(*reading);
    }
    if (reason != nullptr) {
        *reason = problem;
    }
    return std::nullopt;
}

}  // namespace platform
