#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace platform {

// No answer came within the time the caller waits.
class ServiceTimeout : public std::runtime_error {
public:
    explicit ServiceTimeout(double seconds)
        : std::runtime_error("The service gave no answer within " + std::to_string(seconds) +
                             " s") {}
};

// The later answer of an asynchronous service call: a value or a PlatformException. Copies
// share one answer. Answers arrive on the main thread between frames, so a routine waits for
// one with `co_await result.Wait();` and then reads it with `Get()`.
template <class T>
class ServiceResult {
public:
    ServiceResult() : state_(std::make_shared<State>()) {}

    bool IsDone() const { return state_->value || state_->error; }

    // The value, or the failure rethrown. Asking before the answer came is the caller's fault.
    const T& Get() const {
        if (state_->error) {
            std::rethrow_exception(state_->error);
        }
        if (!state_->value) {
            throw std::logic_error("A platform service answer was read before it arrived");
        }
        return *state_->value;
    }

    // Something to `co_await` in a routine: it resumes at the first frame after the answer.
    WaitUntil Wait() const {
        return WaitUntil([state = state_] { return state->value || state->error; });
    }
    // The same, giving up after `seconds` of real time: an answer that has not come by then
    // fails the result with ServiceTimeout, and a later one is ignored.
    WaitUntil WaitAtMost(double seconds) const {
        const double deadline = Time::realtimeSinceStartup + seconds;
        return WaitUntil([state = state_, seconds, deadline] {
            if (!state->value && !state->error && Time::realtimeSinceStartup >= deadline) {
                state->error = std::make_exception_ptr(ServiceTimeout(seconds));
            }
            return state->value || state->error;
        });
    }

    // The service's side; the first answer counts. `Settle` answers with what `answer` returns,
    // or with the failure it throws.
    template <class Answer>
    void Settle(Answer&& answer) const {
        try {
            Resolve(answer());
        } catch (...) {
            Fail(std::current_exception());
        }
    }
    void Resolve(T value) const {
        if (!IsDone()) {
            state_->value = std::move(value);
        }
    }
    void Fail(std::exception_ptr error) const {
        if (!IsDone()) {
            state_->error = std::move(error);
        }
    }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
    };
    std::shared_ptr<State> state_;
};

}  // namespace platform
