/*
 * Turns what is known about a kept save into a small JSON text and back, and derives the key that
 * text is stored under. Unknown numbers are left out on writing and come back as none, and a field
 * of the wrong type counts as unknown without spoiling the others.
 */
#include "Json/SaveAbout.h"

#include "platform/core/Json.h"

namespace {

// Far deeper than the flat object this is.
constexpr std::size_t deepest = 4;

template <class Number>
std::optional<Number> NumberAt(const platform::Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    return found->get<Number>();
}

std::string TextAt(const platform::Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

std::string SaveAbout::KeyBeside(const std::string& key) {
    return key + ".about";
}

std::string SaveAbout::ToText() const {
    platform::Json object = platform::Json::object();
    object["savedAt"] = savedAt;
    object["reason"] = reason;
    if (totalLevel) {
        object["totalLevel"] = *totalLevel;
    }
    if (power) {
        object["power"] = *power;
    }
    return object.dump();
}

SaveAbout SaveAbout::FromText(const std::string& text) {
    const auto parsed = platform::ParseJsonWithin(text, deepest);
    if (!parsed || !parsed->is_object()) {
        return {};
    }
    // Filled by position in the order of the struct's fields; savedAt and reason are both strings,
    // so swapping them would still compile.
    return {TextAt(*parsed, "savedAt"), TextAt(*parsed, "reason"),
            NumberAt<std::int32_t>(*parsed, "totalLevel"),
            NumberAt<std::int64_t>(*parsed, "power")};
}
