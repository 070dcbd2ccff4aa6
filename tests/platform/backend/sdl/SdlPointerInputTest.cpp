#include "platform/backend/sdl/SdlPointerInput.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>

#include "platform/core/Time.h"
#include "platform/ui/PointerRest.h"
#include "platform/ui/UiInput.h"

namespace platform {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event WindowLeft() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_LEAVE;
    return event;
}

SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = 7;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class SdlPointerInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        UiInput::Forget();
    }
    void TearDown() override { UiInput::Forget(); }

    // Feeds the event, then holds still for as long as a rest takes.
    std::optional<PointerRest::Rest> RestAfter(const SDL_Event& event) {
        input.Handle(event, kWidth, kHeight);
        Time::BeginFrame(PointerRest::restSeconds);
        return PointerRest::Current();
    }

    SdlPointerInput input;
};

// A hover needs no button: the mouse resting over the window rests the pointer, and leaving
// the window ends it.
TEST_F(SdlPointerInputTest, AMouseRestsWhereItStopsUntilItLeavesTheWindow) {
    const auto rest = RestAfter(MouseMotion(300, 200));
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->point, (Vector2{300, 200}));
    EXPECT_FALSE(RestAfter(WindowLeft()));
    EXPECT_FALSE(RestAfter(MouseMotion(900, 500, SDL_TOUCH_MOUSEID)))
        << "the mouse SDL makes up from a touch is not a second pointer";
}

// The long press of a touch screen: a held finger rests, a lifted one rests nowhere.
TEST_F(SdlPointerInputTest, AFingerHeldStillRestsAndLiftedRestsNowhere) {
    const auto held = RestAfter(Finger(SDL_FINGERDOWN, 0.25f, 0.5f));
    ASSERT_TRUE(held);
    EXPECT_EQ(held->point, (Vector2{320, 360})) << "in window pixels";
    EXPECT_FALSE(RestAfter(Finger(SDL_FINGERUP, 0.25f, 0.5f)));
}

}  // namespace
}  // namespace platform
