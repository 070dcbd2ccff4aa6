/*
 * Loads a content database, collects its data errors and its missing art in one list, prints them
 * and turns the result into an exit code. The art check needs the loaded database, so a failed
 * load leaves it out.
 */
#include "DbCheck.h"

#include <exception>

#include "Art/ArtCheck.h"
#include "Art/ArtProviders.h"
#include "DataBase/DataBaseCheck.h"
#include "DataBase/DataBaseID.h"
#include "platform/resources/ShippedFolder.h"
#include "platform/system/Utf8Path.h"

namespace {

std::filesystem::path ShippedDataBase() {
    return platform::FindShippedFolder("assets") / "DataBase" / "DataBaseID.json";
}

}  // namespace

int RunDbCheck(const std::optional<std::filesystem::path>& file, std::ostream& out,
               std::ostream& err) {
    std::filesystem::path path;
    std::vector<ContentError> errors;
    try {
        path = file ? *file : ShippedDataBase();
        const DataBaseID db = DataBaseID::LoadFile(path);
        errors = CheckDataBase(db);
        ArtProviders::Register();
        for (ContentError& missing : CheckArt(db)) {
            errors.push_back(std::move(missing));
        }
    } catch (const ContentError& error) {
        // A content error that stops the load becomes the whole list and is printed and counted
        // like the others; other exceptions go to the error stream without a summary.
        errors = {error};
    } catch (const std::exception& error) {
        err << "db check: " << error.what() << "\n";
        return 1;
    }
    for (const ContentError& error : errors) {
        out << error.what() << "\n";
    }
    if (errors.empty()) {
        out << platform::Utf8FromPath(path) << ": no content errors\n";
        return 0;
    }
    out << platform::Utf8FromPath(path) << ": " << errors.size() << " content error"
        << (errors.size() == 1 ? "" : "s") << "\n";
    return 1;
}
