/*
 * The command line entry of the tool: it turns the arguments into one mode and hands the work to
 * that mode's Run function, passing the standard streams along and returning its result as the
 * exit code. The data folder option is taken out first, so the mode tests can simply count and
 * compare what is left. Arguments that fit no mode fall through to an error and the help text with
 * exit code 2.
 */
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "DbCheck.h"
#include "KillTest.h"
#include "SaveCommands.h"
#include "Sim/SimCommands.h"
#include "Static/Settings.h"
#include "platform/core/FileHandle.h"
#include "platform/system/ParentConsole.h"
#include "platform/system/ProgramArguments.h"
#include "platform/system/Utf8Path.h"

namespace {

// The defaults named here, such as 200 kills, are plain text and must be changed together with the
// code that applies them.
void PrintHelp(std::ostream& out) {
    out << "usage: quillmere-tool MODE [ARGS]\n"
           "\n"
           "modes:\n"
           "  --help          show this text\n"
           "  --version       print the game's version\n"
           "  db check [FILE] read the database (the shipped assets/DataBase/DataBaseID.json\n"
           "                  by default) with the game's parsers and list every content\n"
           "                  error by list, row and field; exit 1 when there is any\n"
           "  save show [--data-dir DIR]\n"
           "                  print the stored save's JSON, decrypted\n"
           "  save put FILE [--data-dir DIR]\n"
           "                  encrypt the JSON record in FILE and store it as the save\n"
           "  save backups [--data-dir DIR]\n"
           "                  list the kept saves, numbered: the last saves that differed,\n"
           "                  newest first, then the saves put aside, with the reason\n"
           "  save restore N [--data-dir DIR]\n"
           "                  make kept save N the stored save; the current save becomes\n"
           "                  backup 1 first, so save restore 1 undoes it\n"
           "  save kill-test [--kills N] [--seed S]\n"
           "                  kill a process that saves and exports in a loop N times (200)\n"
           "                  at random moments and check the store and the export files\n"
           "                  after each kill; exit 1 on any corrupt outcome\n"
           "  save churn --data-dir DIR\n"
           "                  the saving loop kill-test runs: save, export, print the count\n"
           "  sim battle STAGE_ID [--save FILE] [--runs N] [--seed S]\n"
           "                  fight the stage N times (100) with the hero of the save FILE (a\n"
           "                  new hero without one) and print the win rate, the seconds and\n"
           "                  the stars\n"
           "  sim progress [--hours H] [--seed S] [--wear all|weapon]\n"
           "                  play a new game for H simulated hours (168) and print when\n"
           "                  each stage was cleared, then the combat power; the player\n"
           "                  presses 一键装备 (all) or wears only the strongest weapon\n";
}

// Takes "NAME VALUE" out of the arguments.
std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& name) {
    for (auto at = args.begin(); at != args.end(); ++at) {
        // The name counts only with a value behind it; a trailing name stays in the arguments and
        // then upsets the caller's size check. Only the first occurrence is taken, so a repeated
        // option is left over in the same way.
        if (*at == name && at + 1 != args.end()) {
            // Copied before the erase, which destroys the string and invalidates the iterator;
            // returning straight away keeps the loop from using it again.
            std::string value = *(at + 1);
            args.erase(at, at + 2);
            return value;
        }
    }
    return std::nullopt;
}

// Takes "--data-dir DIR" out of the arguments.
std::optional<std::filesystem::path> TakeDataFolder(std::vector<std::string>& args) {
    const auto folder = TakeOption(args, "--data-dir");
    return folder ? std::optional(platform::PathFromUtf8(*folder)) : std::nullopt;
}

// Taking both options out must come before the size check, which then expects just the two mode
// words. For example, "save kill-test --kills 50 --seed 7" shrinks from six arguments to two. Zero
// or negative kills, leftover arguments and numbers that cannot be parsed all end at the usage
// message with exit code 2.
int KillTest(std::vector<std::string>& args) {
    try {
        const int kills = std::stoi(TakeOption(args, "--kills").value_or("200"));
        const auto seed = TakeOption(args, "--seed");
        if (args.size() == 2 && kills > 0) {
            return RunKillTest(
                kills, seed ? static_cast<unsigned>(std::stoul(*seed)) : std::random_device{}(),
                std::cout, std::cerr);
        }
    } catch (const std::exception&) {
    }
    std::cerr << "quillmere-tool: save kill-test takes --kills N (above 0) and --seed S\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    platform::FileHandle::ReportSizeLimitAsWriteError();
    platform::UseParentConsole();
    std::vector<std::string> args = platform::ProgramArguments(argc, argv);
    // Drops the program's own name, so args[0] is the mode from here on.
    args.erase(args.begin());
    // Must run before the mode tests, whose sizes do not count this option: "save show --data-dir
    // D" arrives below as two arguments. The option may stand anywhere on the line.
    const auto dataFolder = TakeDataFolder(args);
    // The empty test comes first because args[0] needs an element. Asked-for help goes to standard
    // output with code 0; a call without a mode gets the same text on the error stream with code
    // 2.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        PrintHelp(args.empty() ? std::cerr : std::cout);
        return args.empty() ? 2 : 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << "quillmere-tool " << Settings::version << "\n";
        return 0;
    }
    if (args.size() >= 2 && args.size() <= 3 && args[0] == "db" && args[1] == "check") {
        // Without a file name an empty optional is passed, which selects the shipped database.
        const auto file =
            args.size() == 3 ? std::optional(platform::PathFromUtf8(args[2])) : std::nullopt;
        return RunDbCheck(file, std::cout, std::cerr);
    }
    if (args.size() == 2 && args[0] == "save" && args[1] == "show") {
        return RunSaveShow(dataFolder, std::cout, std::cerr);
    }
    if (!args.empty() && args[0] == "sim") {
        // Passes on everything after "sim", so the sub-mode and its options are parsed there, and
        // mistakes in them do not reach the unknown mode message below.
        return RunSim({args.begin() + 1, args.end()}, std::cout, std::cerr);
    }
    if (args.size() == 3 && args[0] == "save" && args[1] == "put") {
        return RunSavePut(platform::PathFromUtf8(args[2]), dataFolder, std::cout, std::cerr);
    }
    if (args.size() == 2 && args[0] == "save" && args[1] == "backups") {
        return RunSaveBackups(dataFolder, std::cout, std::cerr);
    }
    if (args.size() == 3 && args[0] == "save" && args[1] == "restore") {
        return RunSaveRestore(args[2], dataFolder, std::cout, std::cerr);
    }
    // Never over the player's own folder: it would bury their save under endless test saves.
    if (args.size() == 2 && args[0] == "save" && args[1] == "churn" && dataFolder) {
        return RunSaveChurn(*dataFolder, std::cout, std::cerr);
    }
    // Accepts extra arguments here because the options are still in the list; KillTest takes them
    // out and checks the rest.
    if (args.size() >= 2 && args[0] == "save" && args[1] == "kill-test") {
        return KillTest(args);
    }
    // Also reached by known modes with the wrong number of arguments, and by save churn without a
    // data folder. The echoed arguments no longer include the data folder option.
    std::cerr << "quillmere-tool: unknown mode";
    for (const std::string& arg : args) {
        std::cerr << " " << arg;
    }
    std::cerr << "\n\n";
    PrintHelp(std::cerr);
    return 2;
}
