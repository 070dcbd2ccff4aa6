/*
 * Checks how clock texts are read and written, and how the process-wide clock is fixed, advanced
 * and reset. Tables of texts run through Clock::Parse, which gives either a moment or a reason for
 * refusing. Zoned texts turn into local time, so their expected moments are computed from UTC or
 * the zone is chosen with ScopedTimeZone.
 */
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/system/Environment.h"

namespace platform {

// Lets failed comparisons show the moments as text.
void PrintTo(const DateTime& moment, std::ostream* out) {
    *out << Clock::Format(moment);
}

}  // namespace platform

namespace {

using platform::Clock;
using platform::DateTime;
using namespace std::chrono;

// The local zone is the machine's; tests that depend on it choose one and put it back after.
class ScopedTimeZone {
public:
    // The old value is saved in the initialiser, before TZ is overwritten. tzset makes the C
    // library read TZ again; without it, conversions could go on with the zone read earlier.
    explicit ScopedTimeZone(const char* zone) : saved_(platform::Environment::Get("TZ")) {
        platform::Environment::Set("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone() {
        // A variable that was not set has to be removed rather than given some text, which is why
        // the saved value is optional.
        if (saved_) {
            platform::Environment::Set("TZ", *saved_);
        } else {
            platform::Environment::Unset("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

// Builds the expected local moment from a UTC one, so the cases that use it hold in whatever zone
// the machine runs. The caller works the offset in: 07:03:09+08:00 is passed as 23:03:09 on the
// day before.
DateTime FromUtc(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return DateTime::FromTimePoint(sys_days(year(y) / mo / d) + hours(h) + minutes(mi) +
                                   seconds(s));
}

class ClockTest : public testing::Test {
protected:
    // A fixed moment or an advance belongs to the whole process and would otherwise carry over
    // into the next test.
    void TearDown() override { Clock::UseSystem(); }
};

TEST_F(ClockTest, ReadsEveryAcceptedForm) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Texts without a zone are local time as they stand. Fractions are dropped, not rounded:
    // 09.999999 stays 9. With AM or PM the month comes first, 12 AM is hour 0 and 12 PM is hour
    // 12. An offset is subtracted to reach UTC, so -05:30 turns 7:03 into 12:33.
    const std::vector<Case> cases = {
        {"2026/1/5 7:03:09", {2026, 1, 5, 7, 3, 9}},
        {"2026/12/31 23:59:59", {2026, 12, 31, 23, 59, 59}},
        {"2026/01/05 07:03:09", {2026, 1, 5, 7, 3, 9}},
        {"2024/2/29 0:00:00", {2024, 2, 29, 0, 0, 0}},
        {" 2026/1/5 7:03:09\r\n", {2026, 1, 5, 7, 3, 9}},
        {"2026-01-05T07:03:09", {2026, 1, 5, 7, 3, 9}},
        {"2026-01-05T07:03:09.999999", {2026, 1, 5, 7, 3, 9}},
        {"2026-01-05T07:03:09,5", {2026, 1, 5, 7, 3, 9}},
        {"1/5/2026 7:03:09 PM", {2026, 1, 5, 19, 3, 9}},
        {"1/5/2026 7:03:09 AM", {2026, 1, 5, 7, 3, 9}},
        {"01/05/2026 07:03:09 pm", {2026, 1, 5, 19, 3, 9}},
        {"1/5/2026 12:00:00 AM", {2026, 1, 5, 0, 0, 0}},
        {"1/5/2026 12:30:00 PM", {2026, 1, 5, 12, 30, 0}},
        {"2026-01-05T07:03:09Z", FromUtc(2026, 1, 5, 7, 3, 9)},
        {"2026-01-05T07:03:09.25Z", FromUtc(2026, 1, 5, 7, 3, 9)},
        {"2026-01-05T07:03:09+08:00", FromUtc(2026, 1, 4, 23, 3, 9)},
        {"2026-01-05T07:03:09+0800", FromUtc(2026, 1, 4, 23, 3, 9)},
        {"2026-01-05T07:03:09-05:30", FromUtc(2026, 1, 5, 12, 33, 9)},
        {"2026-01-05T07:03:09-05", FromUtc(2026, 1, 5, 12, 3, 9)},
    };
    for (const auto& c : cases) {
        std::string reason;
        const auto parsed = Clock::Parse(c.text, &reason);
        ASSERT_TRUE(parsed) << '"' << c.text << "\": " << reason;
        EXPECT_EQ(*parsed, c.expected) << '"' << c.text << '"';
    }
}

TEST_F(ClockTest, ZonedTimesBecomeLocalTime) {
    // In POSIX notation the sign counts westwards, so CST-8 lies eight hours ahead of UTC. The
    // last case goes from 20:00-05:00 to 01:00 UTC on 1 January, which is 9:00 local time.
    ScopedTimeZone shanghai("CST-8");
    EXPECT_EQ(Clock::Parse("2026-01-05T07:03:09Z"), (DateTime{2026, 1, 5, 15, 3, 9}));
    EXPECT_EQ(Clock::Parse("2026-01-05T07:03:09+08:00"), (DateTime{2026, 1, 5, 7, 3, 9}));
    EXPECT_EQ(Clock::Parse("2026-12-31T20:00:00-05:00"), (DateTime{2027, 1, 1, 9, 0, 0}));
}

TEST_F(ClockTest, RefusesUnreadableTextsAndSaysWhy) {
    struct Case {
        // A std::string rather than a C string, since one case holds a zero byte: 16 characters
        // and the zero make its 17.
        std::string text;
        std::string reasonMentions;
    };
    // A text of the wrong shape is refused as no known form; one of the right shape gets the field
    // and value that are out of range. The years 1678 to 2261 are those that fit whole in a signed
    // 64-bit count of nanoseconds around 1970.
    const std::vector<Case> cases = {
        {"", "known form"},
        {"   ", "known form"},
        {"yesterday", "known form"},
        {"2026/1/5", "known form"},
        {"2026/1/5 7:03", "known form"},
        {"2026/1/5 7:3:09", "known form"},
        {"2026/1/5  7:03:09", "known form"},
        {"2026/1/5 7:03:09 extra", "known form"},
        {"2026/1/5 7:03:09 PM", "known form"},
        {"26/1/5 7:03:09", "known form"},
        {"-2026/1/5 7:03:09", "known form"},
        {std::string("2026/1/5 7:03:09\0", 17), "known form"},
        {"2026-1-5T07:03:09", "known form"},
        {"2026-01-05 07:03:09", "known form"},
        {"2026-01-05T07:03:09.", "known form"},
        {"2026-01-05T07:03:09+25:00", "known form"},
        {"2026-01-05T07:03:09+08:00junk", "known form"},
        {"1/5/2026 7:03:09", "known form"},
        {"1/5/2026 7:03:09 XM", "known form"},
        {"２０２６/1/5 7:03:09", "known form"},
        {"2026/13/5 7:03:09", "month 13"},
        {"2026/0/5 7:03:09", "month 0"},
        {"2026/2/30 7:03:09", "day 30"},
        {"2025/2/29 7:03:09", "day 29"},
        {"2026/4/31 7:03:09", "day 31"},
        {"2026/1/0 7:03:09", "day 0"},
        {"0000/1/1 0:00:00", "year 0"},
        {"1677/12/31 23:59:59", "year 1677"},
        {"2262/1/1 0:00:00", "year 2262"},
        {"9999-12-31T23:59:59Z", "year 9999"},
        {"2026/1/5 25:00:00", "hour 25"},
        {"2026/1/5 24:00:00", "hour 24"},
        {"2026/1/5 7:60:00", "minute 60"},
        {"2026/1/5 7:03:60", "second 60"},
        {"2026-02-30T07:03:09Z", "day 30"},
        {"13/5/2026 7:03:09 PM", "month 13"},
        {"1/5/2026 13:03:09 PM", "hour 13"},
        {"1/5/2026 0:03:09 AM", "hour 0"},
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_EQ(Clock::Parse(c.text, &reason), std::nullopt) << '"' << c.text << '"';
        EXPECT_NE(reason.find(c.reasonMentions), std::string::npos)
            << '"' << c.text << "\": " << reason;
    }
    EXPECT_EQ(Clock::Parse("2026/2/30 7:03:09"), std::nullopt);
}

TEST_F(ClockTest, WritesTheStoredAndShortForms) {
    const DateTime morning{2026, 1, 5, 7, 3, 9};
    EXPECT_EQ(Clock::Format(morning), "2026/1/5 7:03:09");
    EXPECT_EQ(Clock::ShortText(morning), "1/5 7:03");
    EXPECT_EQ(Clock::Format({2026, 12, 31, 23, 59, 0}), "2026/12/31 23:59:00");
    EXPECT_EQ(Clock::ShortText({2026, 12, 31, 0, 0, 0}), "12/31 0:00");
    // The year is padded to four digits, while month, day and hour are not padded.
    EXPECT_EQ(Clock::Format({987, 6, 1, 0, 0, 0}), "0987/6/1 0:00:00");
}

TEST_F(ClockTest, WhatIsWrittenReadsBackTheSame) {
    const std::vector<DateTime> moments = {
        {2026, 1, 5, 7, 3, 9}, {2024, 2, 29, 23, 59, 59},  {1999, 12, 31, 0, 0, 0},
        {1678, 1, 1, 0, 0, 0}, {2261, 12, 31, 23, 59, 59},
    };
    for (const auto& moment : moments) {
        EXPECT_EQ(Clock::Parse(Clock::Format(moment)), moment) << Clock::Format(moment);
    }
    // Read once and kept, as a second call could already give the next second.
    const DateTime now = Clock::Now();
    EXPECT_EQ(Clock::Parse(Clock::Format(now)), now);
}

TEST_F(ClockTest, AFixedClockMovesOnlyWhenAdvanced) {
    Clock::SetFixed(DateTime{2026, 1, 31, 23, 59, 0});
    EXPECT_TRUE(Clock::IsFixed());
    EXPECT_EQ(Clock::Now(), (DateTime{2026, 1, 31, 23, 59, 0}));
    // 23:59:00 plus 90.5 seconds is 0:00:30.5, which reads as 30. The half second is kept, so
    // another 0.5 reaches 31.
    Clock::Advance(90.5);
    EXPECT_EQ(Clock::Now(), (DateTime{2026, 2, 1, 0, 0, 30}));
    Clock::Advance(0.5);
    EXPECT_EQ(Clock::Now(), (DateTime{2026, 2, 1, 0, 0, 31}));
    Clock::Advance(30 * 3600);
    EXPECT_EQ(Clock::SecondsBetween({2026, 1, 31, 23, 59, 0}, Clock::Now()), 91 + 30 * 3600);
    // Takes back the 90.5 and 0.5 seconds, which leaves 23:59:00 plus 30 hours: 5:59:00 on 2
    // February.
    Clock::Advance(-91);
    EXPECT_EQ(Clock::Now(), (DateTime{2026, 2, 2, 5, 59, 0}));
    EXPECT_THROW(Clock::Advance(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
}

TEST_F(ClockTest, TheSystemClockCanBeAdvancedAndReset) {
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsFixed());
    // The system clock runs on with this offset added, so the comparison allows five seconds for
    // the time between the two readings.
    Clock::Advance(30 * 3600);
    const double ahead = duration<double>(Clock::NowTimePoint() - system_clock::now()).count();
    EXPECT_NEAR(ahead, 30 * 3600, 5);
    Clock::UseSystem();
    const double after = duration<double>(Clock::NowTimePoint() - system_clock::now()).count();
    EXPECT_NEAR(after, 0, 5);
}

#ifndef _WIN32
// Windows' C runtime reads no daylight-saving rules from TZ.
TEST_F(ClockTest, ElapsedTimeCountsDaylightSavingChanges) {
    ScopedTimeZone newYork("EST5EDT,M3.2.0,M11.1.0");
    // Clocks jump from 2:00 to 3:00 on 8 March 2026 and back from 2:00 to 1:00 on 1 November.
    EXPECT_EQ(Clock::SecondsBetween({2026, 3, 8, 1, 0, 0}, {2026, 3, 8, 3, 0, 0}), 3600);
    // The hour from 1:00 to 2:00 passes twice, so noon to noon lasts 25 hours.
    EXPECT_EQ(Clock::SecondsBetween({2026, 10, 31, 12, 0, 0}, {2026, 11, 1, 12, 0, 0}), 25 * 3600);
    EXPECT_EQ(Clock::SecondsBetween({2026, 1, 1, 0, 0, 0}, {2026, 1, 2, 0, 0, 0}), 86400);
    EXPECT_EQ(Clock::SecondsBetween({2026, 1, 2, 0, 0, 0}, {2026, 1, 1, 0, 0, 0}), -86400);

    Clock::SetFixed(DateTime{2026, 3, 8, 1, 30, 0});
    // One hour after 1:30 the wall clock shows 3:30, as 2:30 does not exist that day.
    Clock::Advance(3600);
    EXPECT_EQ(Clock::Now(), (DateTime{2026, 3, 8, 3, 30, 0}));
}
#endif

}  // namespace
