#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Routine.h"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

// How a panel comes in: it fades in, or pops (grows from a little smaller with a slight
// overshoot), and then shows its stars one by one. It runs on real time, because the panels
// that use it open when game time stands still.
class DialogMotion : public platform::Behaviour {
public:
    static constexpr float popSeconds = 0.25f;
    static constexpr float popFrom = 0.8f;
    static constexpr float fadeSeconds = 0.3f;
    static constexpr float starDelay = 0.2f;
    static constexpr float starSeconds = 0.15f;
    static constexpr float starGrowFrom = 1.6f;

    bool pop = false;
    // Fades the whole panel.
    platform::Ref<platform::CanvasGroup> fade;
    // What pops: it and everything inside it scale about its pivot.
    platform::Ref<platform::GameObject> window;
    // Each with a CanvasGroup and a Text; those shown when Play is called appear in order.
    std::vector<platform::Ref<platform::GameObject>> stars;

    // Starts over from the first moment; call after the panel and its stars are shown.
    void Play();
    bool playing() const { return playing_; }
    // Seconds after Play at which the `index`-th shown star starts to appear.
    float StarStart(int index) const;

protected:
    void OnDisable() override;

private:
    struct Piece {
        // A piece may be destroyed while the panel moves.
        platform::Ref<platform::GameObject> object;
        platform::Vector2 size;
        platform::Vector2 position;
        platform::Ref<platform::Text> text;
        float fontSize = 0;
        bool isWindow = false;
    };

    platform::Routine Motion();
    void CaptureLayout();
    void ShowAt(float elapsed);
    void Scale(float factor);
    void ShowStar(platform::GameObject& star, float elapsed);
    float Length() const;
    // Back to the panel as built: full size, opaque, every star in place.
    void Settle();
    const Piece* PieceOf(const platform::Text& text) const;

    std::vector<Piece> layout_;
    std::vector<platform::Ref<platform::GameObject>> shownStars_;
    bool captured_ = false;
    bool playing_ = false;
    platform::RoutineRunner::Id routine_ = 0;
};
