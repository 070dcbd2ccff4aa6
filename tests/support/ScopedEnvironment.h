#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/system/Environment.h"

// Sets or clears environment variables for one test and puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            Apply(name, value);
        }
    }

    // Nothing for `value` clears the variable.
    void Set(const std::string& name, const std::optional<std::string>& value) {
        if (!saved_.contains(name)) {
            saved_[name] = platform::Environment::Get(name.c_str());
        }
        Apply(name, value);
    }

private:
    static void Apply(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            platform::Environment::Set(name.c_str(), *value);
        } else {
            platform::Environment::Unset(name.c_str());
        }
    }

    std::map<std::string, std::optional<std::string>> saved_;
};
