/*
 * Turns the words after "sim" into either repeated battles on one stage or a stretch of simulated
 * play, and prints the figures. Options gathers the name and value pairs, Allow refuses names the
 * command does not know, and Option and Parse convert the values; SimGame and SimPlayer then do
 * the playing. Mistakes in the arguments travel as UsageError and give exit status 2, other
 * failures 1.
 */
#include "Sim/SimCommands.h"

#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <iomanip>
#include <map>
#include <optional>
#include <stdexcept>

#include "Adventure/AdventureManager.h"
#include "Json/JsonUse.h"
#include "Sim/SimGame.h"
#include "Sim/SimPlayer.h"
#include "platform/core/TextFile.h"

namespace {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "--name VALUE" pairs after the leading words.
std::map<std::string, std::string> Options(const std::vector<std::string>& args, std::size_t from) {
    std::map<std::string, std::string> options;
    // Names and values are taken in pairs, and the word after a name is its value whatever it
    // looks like: "--runs --seed" gives --runs the value "--seed", which Parse later refuses. A
    // repeated name keeps its last value.
    for (std::size_t at = from; at < args.size(); at += 2) {
        if (!args[at].starts_with("--") || at + 1 == args.size()) {
            throw UsageError("expected --name VALUE, found " + args[at]);
        }
        options[args[at]] = args[at + 1];
    }
    return options;
}

template <class Number>
Number Parse(const std::string& text, const std::string& what, Number least, Number most) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < least || value > most) {
        throw UsageError(what + " must be a number from " + std::to_string(least) + " to " +
                         std::to_string(most) + ", not " + text);
    }
    return value;
}

// The fallback is returned without a range check. Number is deduced from the fallback and both
// bounds together, so they must share one type; the seed calls name uint32_t because their
// literals differ from UINT32_MAX.
template <class Number>
Number Option(const std::map<std::string, std::string>& options, const std::string& name,
              Number fallback, Number least, Number most) {
    const auto found = options.find(name);
    return found == options.end() ? fallback : Parse(found->second, name, least, most);
}

void Allow(const std::map<std::string, std::string>& options,
           std::initializer_list<const char*> names) {
    for (const auto& [name, value] : options) {
        if (std::ranges::find(names, name) == names.end()) {
            throw UsageError("unknown option " + name);
        }
    }
}

// "--wear all" presses 一键装备; "--wear weapon" puts on only the strongest weapon by hand.
SimPlayer::Wearing WearingOption(const std::map<std::string, std::string>& options) {
    const auto found = options.find("--wear");
    if (found == options.end() || found->second == "all") {
        return SimPlayer::Wearing::AutoEquip;
    }
    if (found->second == "weapon") {
        return SimPlayer::Wearing::StrongestWeaponByHand;
    }
    throw UsageError("--wear takes all or weapon, not " + found->second);
}

// No option means no record, and SimGame then stores none before it loads the scene. An unreadable
// file is not a usage mistake, so it ends with status 1.
std::optional<J_Data> SavedHero(const std::map<std::string, std::string>& options) {
    const auto found = options.find("--save");
    if (found == options.end()) {
        return std::nullopt;
    }
    std::string reason;
    const auto json = platform::TextFile::Read(found->second, JsonUse::largestSaveText, &reason);
    if (!json) {
        throw std::runtime_error("cannot read " + found->second + ": " + reason);
    }
    return JsonUse::FromJsonText(*json);
}

int SimBattle(const std::vector<std::string>& args, std::ostream& out) {
    if (args.size() < 2) {
        throw UsageError("sim battle needs a STAGE_ID");
    }
    const auto stageId = Parse<std::int32_t>(args[1], "STAGE_ID", 1, INT32_MAX);
    const auto options = Options(args, 2);
    Allow(options, {"--save", "--runs", "--seed"});
    const int runs = Option(options, "--runs", 100, 1, 1'000'000);
    // The game is built before the stage lookup, since its constructor loads the scene whose
    // AdventureManager is asked next. One game and one seed serve all the runs, so each battle
    // follows on from the one before.
    SimGame game(Option<std::uint32_t>(options, "--seed", 1, 0, UINT32_MAX), SavedHero(options));
    const auto& stages = AdventureManager::instance->adventure_Dic;
    const auto stage = stages.find(stageId);
    if (stage == stages.end()) {
        throw UsageError("there is no stage " + args[1]);
    }
    // A designer weighs any stage, whatever this hero has opened so far.
    const bool locked = !stage->second->isUnlock;
    stage->second->isUnlock = true;
    int wins = 0;
    std::array<int, 4> stars{};
    double sum = 0;
    double squares = 0;
    for (int run = 0; run < runs; ++run) {
        const SimGame::Fight fight = game.FightStage(*stage->second);
        wins += fight.won ? 1 : 0;
        // The clamp keeps the index within the four counters. A lost fight reports 0 stars, so
        // losses are counted in the first one.
        ++stars[static_cast<std::size_t>(std::clamp(fight.stars, 0, 3))];
        sum += fight.seconds;
        squares += static_cast<double>(fight.seconds) * fight.seconds;
    }
    const double mean = sum / runs;
    // Standard deviation as the root of the mean square less the squared mean: fights of 10 and 14
    // seconds give mean 12, 296 / 2 - 144 = 4 and spread 2. Rounding can push equal times slightly
    // below zero, where the root would be NaN, hence the max.
    const double spread = std::sqrt(std::max(0.0, squares / runs - mean * mean));
    out << "stage " << stage->second->StageNumber() << " " << stage->second->adventureType->Name
        << ", " << runs << " runs" << (locked ? " (not yet open to this hero)" : "") << "\n"
        << std::fixed << std::setprecision(1) << "win rate " << 100.0 * wins / runs << "% (" << wins
        << " of " << runs << ")\n"
        << "seconds mean " << mean << ", spread " << spread << "\n"
        << "stars 0: " << stars[0] << ", 1: " << stars[1] << ", 2: " << stars[2]
        << ", 3: " << stars[3] << "\n";
    return 0;
}

int SimProgress(const std::vector<std::string>& args, std::ostream& out) {
    const auto options = Options(args, 1);
    Allow(options, {"--hours", "--seed", "--wear"});
    // The default of 168 hours is one week, and the upper bound, 8760 hours, is 365 days.
    const double hours = Option(options, "--hours", 168.0, 0.0, 24.0 * 365);
    const SimPlayer::Wearing wearing = WearingOption(options);
    SimGame game(Option<std::uint32_t>(options, "--seed", 1, 0, UINT32_MAX), std::nullopt);
    SimPlayer player(game, wearing);
    player.Play(hours);
    player.Report(out);
    return 0;
}

}  // namespace

int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        if (!args.empty() && args[0] == "battle") {
            return SimBattle(args, out);
        }
        if (!args.empty() && args[0] == "progress") {
            return SimProgress(args, out);
        }
        throw UsageError("sim takes battle or progress");
    } catch (const UsageError& error) {
        err << "quillmere-tool: " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        err << "quillmere-tool: " << error.what() << "\n";
        return 1;
    }
}
