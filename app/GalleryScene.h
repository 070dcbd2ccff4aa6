#pragma once

#include <string>
#include <vector>

namespace platform {
class Scene;
}

// A scene that shows every picture of the art, every monster in each of its animations and
// every companion look, each labelled with its name, a page at a time.
class GalleryScene {
public:
    GalleryScene() = delete;

    static constexpr int index = 90;
    static constexpr int columns = 8;
    static constexpr int rows = 4;
    static constexpr int perPage = columns * rows;

    // What the gallery shows, in page order: "picture:<name>", "monster:<name>:<animation>",
    // "companion:<name>".
    static std::vector<std::string> Entries();
    static int PageCount();
    // Registers the scene showing page `page` (from 1).
    static void Register(int page);
    static void Build(platform::Scene& scene, int page);
};
