// Replays inputs through a fuzz target without libFuzzer, so that compilers without it (and the
// sanitizer build of the tests) run every corpus file: fuzz_x FILE_OR_FOLDER...
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> InputsUnder(const std::filesystem::path& where) {
    if (!std::filesystem::is_directory(where)) {
        return {where};
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(where)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // A failure names the same file on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

// Seconds the target took over the input; negative when the file cannot be read.
double Replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << file.string() << "\n";
        return -1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A copy of its own, so that reading past the input is caught by the sanitizer.
    const std::vector<std::uint8_t> input(bytes.begin(), bytes.end());
    const auto start = std::chrono::steady_clock::now();
    LLVMFuzzerTestOneInput(input.data(), input.size());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " FILE_OR_FOLDER...\n";
        return 2;
    }
    // Untimed: the first input pays for a target's one-time set-up.
    const std::uint8_t nothing = 0;
    LLVMFuzzerTestOneInput(&nothing, 0);
    std::size_t replayed = 0;
    double slowest = 0;
    std::filesystem::path slowestFile;
    for (int i = 1; i < argc; ++i) {
        for (const auto& file : InputsUnder(argv[i])) {
            const double seconds = Replay(file);
            if (seconds < 0) {
                return 1;
            }
            if (seconds >= slowest) {
                slowest = seconds;
                slowestFile = file;
            }
            ++replayed;
        }
    }
    std::cout << "replayed " << replayed << " inputs, slowest " << slowest << " s ("
              << slowestFile.filename().string() << ")\n";
    return replayed == 0 ? 1 : 0;
}
