#pragma once

namespace platform {
class GameObject;
}

class SkillPanel;

// The profession screen: page tabs, the three equip slots, the pages of profession groups and
// the information panel.
class SkillScreen {
public:
    SkillScreen() = delete;

    // Room the pages leave; professions beyond it are not shown.
    static constexpr int pageCount = 3;
    static constexpr int groupsPerPage = 8;
    static constexpr int skillsPerGroup = 3;

    static SkillPanel& Build(platform::GameObject& screenArea);
};
