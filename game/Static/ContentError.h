#pragma once

#include <stdexcept>
#include <string>

// A database text or row that the game cannot read. The message names where it was found so
// that whoever authors the content can fix it.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
    ContentError(const std::string& list, const std::string& row, const std::string& field,
                 const std::string& problem)
        : std::runtime_error(list + " row " + row + " field " + field + ": " + problem),
          list(list),
          row(row),
          field(field),
          problem(problem) {}

    // Empty when the error was raised by a bare text parser that does not know its row.
    std::string list;
    std::string row;
    std::string field;
    std::string problem;
};
