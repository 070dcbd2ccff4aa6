#include <gtest/gtest.h>

#include <cstdlib>

// The SDL tests draw and play into SDL's dummy devices, so the suite runs the same by hand, on
// a machine with no display or sound card; drivers chosen in the environment still win.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
