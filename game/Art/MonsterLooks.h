#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"
#include "platform/rig/MonsterLook.h"

namespace platform {
class ArtLibrary;
}

// The looks of the enemies, one per enemy `Path`, from the "monster" entry of the definitions
// in assets/Art/Monsters:
//   {"name": "Goblin", "parts": [{"name": "Body", "picture": "Monster/Goblin/Body",
//    "joint": [x, y], "offset": [x, y], "order": 1, "sway": 4}, ...],
//    "motions": {"Attack": {"seconds": 0.8, "lunge": 0.3}}}
// Joints are world units from the feet, y up; each part's picture hangs from its own pivot at
// the joint. A motion given replaces only the fields it names of the usual one.
class MonsterLooks {
public:
    MonsterLooks() = delete;

    // Null when no monster has that name; throws platform::ArtError for a broken definition.
    static std::shared_ptr<const platform::MonsterLook> Find(std::string_view path);
    // The look an enemy of `path` fights in: its own, or a plain shape standing in for one that
    // art has not drawn yet or whose definition is broken, reported once.
    static std::shared_ptr<const platform::MonsterLook> LookOf(const std::string& path);
    // Every monster's name, in name order.
    static std::vector<std::string> Names();
    // How far the look's highest part reaches above the feet, and its farthest to either side
    // of them, at rest.
    static float Height(const platform::MonsterLook& look);
    static float HalfWidth(const platform::MonsterLook& look);

    // One definition, its pictures looked up in `library`. Throws platform::ArtError naming
    // `where` and the problem.
    static platform::MonsterLook Read(const platform::Json& definition,
                                      const platform::ArtLibrary& library,
                                      const std::string& where);
};
