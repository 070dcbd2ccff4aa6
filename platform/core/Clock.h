#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A calendar date and wall-clock time in the local time zone, to the second.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Through the local time zone. A time that falls in a daylight-saving gap moves past it.
    std::chrono::system_clock::time_point ToTimePoint() const;
    // Drops the fraction of a second.
    static DateTime FromTimePoint(std::chrono::system_clock::time_point moment);

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

// The local date and time as the game sees it: the system clock, or a fixed moment in tests.
// Either can be moved forward without waiting. Safe to call from any thread.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static DateTime Now();
    static TimePoint NowTimePoint();

    // Stops the clock at `moment`; only Advance moves it then.
    static void SetFixed(const DateTime& moment);
    static void SetFixed(TimePoint moment);
    // Moves the clock by `seconds` (negative moves it back), fixed or not. Throws
    // std::invalid_argument for a value that is not finite.
    static void Advance(double seconds);
    // Back to the system clock, without any advance.
    static void UseSystem();
    static bool IsFixed();

    // `to` minus `from`, in seconds, counting real elapsed time across daylight-saving changes.
    static double SecondsBetween(const DateTime& from, const DateTime& to);

    // "2026/1/5 7:03:09": the form the game stores dates in.
    static std::string Format(const DateTime& moment);
    // "1/5 7:03", for status lines.
    static std::string ShortText(const DateTime& moment);

    // Reads the stored form, ISO 8601 ("2026-01-05T07:03:09", optional fraction, which is
    // dropped, and "Z" or "+08:00", which convert to local time) and "1/5/2026 7:03:09 PM".
    // Surrounding white space is ignored. Returns nothing for any other text, an impossible
    // date or time, or a year outside 1678..2261 (beyond them the clock's time points
    // overflow), and then writes why into `reason` when given.
    static std::optional<DateTime> Parse(std::string_view text, std::string* reason = nullptr);
};

}  // namespace platform
