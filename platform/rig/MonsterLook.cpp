/*
 * Supplies four stock motions, setting just the fields in which each differs from the rest pose; a
 * field left at zero adds no movement, so only Dead tips, sinks and fades.
 */
#include "platform/rig/MonsterLook.h"

namespace platform {

MonsterLook::Motions MonsterLook::DefaultMotions() {
    MonsterMotion idle;
    idle.seconds = 1.2f;
    idle.squash = 0.04f;
    idle.sway = 0.3f;
    MonsterMotion walk;
    walk.seconds = 0.6f;
    walk.bob = 0.06f;
    walk.sway = 1;
    MonsterMotion attack;
    attack.seconds = 0.6f;
    attack.lunge = 0.4f;
    attack.squash = 0.08f;
    attack.sway = 1;
    MonsterMotion dead;
    dead.seconds = 0.8f;
    dead.fall = 80;
    dead.drop = 0.1f;
    dead.fade = 0.6f;
    return {{"Idle", idle}, {"Walk", walk}, {"Attack", attack}, {"Dead", dead}};
}

}  // namespace platform
