#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// A database text or row that the game cannot read. The message names where it was found so
// that whoever authors the content can fix it.
class ContentError : public std::runtime_error {
public:
    // From a bare text parser that does not know where its text came from.
    explicit ContentError(const std::string& problem)
        : std::runtime_error(problem), problem(problem) {}
    ContentError(const std::string& list, const std::string& row, const std::string& field,
                 const std::string& problem)
        : std::runtime_error(Describe(list, row, field, problem)),
          list(list),
          row(row),
          field(field),
          problem(problem) {}

    // The same problem, placed at a row and field.
    ContentError At(const std::string& atList, const std::string& atRow,
                    const std::string& atField) const {
        return ContentError(atList, atRow, atField, problem);
    }

    // What `read` gives from a field of the row `id`; a ContentError it throws is placed there.
    template <class Read>
    static auto ReadAt(const std::string& atList, std::int32_t id, const std::string& atField,
                       Read&& read) -> decltype(read()) {
        try {
            return read();
        } catch (const ContentError& error) {
            throw error.At(atList, std::to_string(id), atField);
        }
    }

    std::string list;
    std::string row;
    std::string field;
    std::string problem;

private:
    static std::string Describe(const std::string& list, const std::string& row,
                                const std::string& field, const std::string& problem) {
        std::string where = list;
        if (!row.empty()) {
            where += " row " + row;
        }
        if (!field.empty()) {
            where += " field " + field;
        }
        return where + ": " + problem;
    }
};
