/*
 * Checks when an event's handlers run as subscriptions come and go, even in the middle of a raise.
 * Subscribe returns a Subscription that keeps its handler connected until it is reset or
 * destroyed, so the tests hold the results in variables.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/core/Event.h"

namespace platform {
namespace {

TEST(EventTest, HandlersRunInSubscriptionOrder) {
    Event<int> changed;
    std::vector<int> seen;
    auto a = changed.Subscribe([&](int v) { seen.push_back(v * 10 + 1); });
    auto b = changed.Subscribe([&](int v) { seen.push_back(v * 10 + 2); });
    changed.Raise(4);
    EXPECT_EQ(seen, (std::vector<int>{41, 42}));
}

TEST(EventTest, AHandlerRemovedDuringARaiseIsSkipped) {
    Event<> changed;
    std::vector<char> seen;
    std::optional<Subscription> second;
    auto first = changed.Subscribe([&] {
        seen.push_back('a');
        // Ends the second subscription before its turn in the raise under way, so 'b' is missing
        // from the first raise too.
        second.reset();
    });
    second = changed.Subscribe([&] { seen.push_back('b'); });
    changed.Raise();
    changed.Raise();
    EXPECT_EQ(seen, (std::vector<char>{'a', 'a'}));
}

TEST(EventTest, AHandlerAddedDuringARaiseRunsFromTheNextOne) {
    Event<> changed;
    int late = 0;
    std::vector<Subscription> added;
    // Each raise adds one more handler. The second raise runs the one added by the first but not
    // the one it adds itself, so late is 1.
    auto first = changed.Subscribe([&] { added.push_back(changed.Subscribe([&] { ++late; })); });
    changed.Raise();
    EXPECT_EQ(late, 0);
    changed.Raise();
    EXPECT_EQ(late, 1);
}

TEST(EventTest, ASubscriptionEndsWithItsScopeAndMayOutliveTheEvent) {
    int calls = 0;
    auto event = std::make_unique<Event<>>();
    {
        auto subscription = event->Subscribe([&] { ++calls; });
        event->Raise();
    }
    event->Raise();
    EXPECT_EQ(calls, 1);
    auto outliving = event->Subscribe([&] { ++calls; });
    event.reset();
    outliving.Reset();  // must not touch the freed event
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace platform
