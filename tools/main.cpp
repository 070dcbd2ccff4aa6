#include <iostream>
#include <string>
#include <vector>

#include "DbCheck.h"
#include "SaveCommands.h"
#include "Sim/SimCommands.h"

namespace {

void PrintHelp(std::ostream& out) {
    out << "usage: quillmere-tool MODE [ARGS]\n"
           "\n"
           "modes:\n"
           "  --help          show this text\n"
           "  db check [FILE] read the database (the shipped assets/DataBase/DataBaseID.json\n"
           "                  by default) with the game's parsers and list every content\n"
           "                  error by list, row and field; exit 1 when there is any\n"
           "  save show [--data-dir DIR]\n"
           "                  print the stored save's JSON, decrypted\n"
           "  save put FILE [--data-dir DIR]\n"
           "                  encrypt the JSON record in FILE and store it as the save\n"
           "  sim battle STAGE_ID [--save FILE] [--runs N] [--seed S]\n"
           "                  fight the stage N times (100) with the hero of the save FILE (a\n"
           "                  new hero without one) and print the win rate, the seconds and\n"
           "                  the stars\n"
           "  sim progress [--hours H] [--seed S]\n"
           "                  play a new game for H simulated hours (168) and print when\n"
           "                  each stage was cleared, then the combat power\n";
}

// Takes "--data-dir DIR" out of the arguments.
std::optional<std::filesystem::path> TakeDataFolder(std::vector<std::string>& args) {
    for (auto at = args.begin(); at != args.end(); ++at) {
        if (*at == "--data-dir" && at + 1 != args.end()) {
            std::filesystem::path folder = *(at + 1);
            args.erase(at, at + 2);
            return folder;
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto dataFolder = TakeDataFolder(args);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        PrintHelp(args.empty() ? std::cerr : std::cout);
        return args.empty() ? 2 : 0;
    }
    if (args.size() >= 2 && args.size() <= 3 && args[0] == "db" && args[1] == "check") {
        const auto file =
            args.size() == 3 ? std::optional<std::filesystem::path>(args[2]) : std::nullopt;
        return RunDbCheck(file, std::cout, std::cerr);
    }
    if (args.size() == 2 && args[0] == "save" && args[1] == "show") {
        return RunSaveShow(dataFolder, std::cout, std::cerr);
    }
    if (!args.empty() && args[0] == "sim") {
        return RunSim({args.begin() + 1, args.end()}, std::cout, std::cerr);
    }
    if (args.size() == 3 && args[0] == "save" && args[1] == "put") {
        return RunSavePut(args[2], dataFolder, std::cout, std::cerr);
    }
    std::cerr << "quillmere-tool: unknown mode";
    for (const std::string& arg : args) {
        std::cerr << " " << arg;
    }
    std::cerr << "\n\n";
    PrintHelp(std::cerr);
    return 2;
}
