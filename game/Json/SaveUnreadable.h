#pragma once

#include <stdexcept>
#include <string>

// A stored or imported save that cannot be turned back into a record: a line that is not
// Base64, does not decrypt, is not UTF-8, or a JSON that does not parse. The message is in
// Chinese because the game shows it to the player.
class SaveUnreadable : public std::runtime_error {
public:
    explicit SaveUnreadable(const std::string& reason) : std::runtime_error(reason) {}
};
