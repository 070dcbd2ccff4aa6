#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

class Behaviour;

// Whether a behaviour belongs to one pass, and whether it is still listed there.
struct PassMembership {
    bool member = false;
    bool listed = false;
};

// The behaviours that take part in one phase of the frame (updating, waiting routines), in start
// order. Joining and leaving cost nothing at the moment: joiners are merged in and leavers
// dropped when a pass runs, so a frame walks only the behaviours that have work and never copies
// the list.
class BehaviourPass {
public:
    // Whether one that joins during a pass and comes later in start order is visited in it.
    enum class Latecomers { NextPass, ThisPass };

    BehaviourPass(PassMembership Behaviour::*membership, Latecomers latecomers)
        : membership_(membership), latecomers_(latecomers) {}

    // Lower start order first; ties in creation order.
    static bool InStartOrder(const Behaviour* a, const Behaviour* b);

    void Join(Behaviour& behaviour);
    void Leave(Behaviour& behaviour);
    // After a start order changed: the next pass sorts again.
    void Unsort() { sorted_ = false; }
    // Forgets destroyed behaviours at once.
    template <class Predicate>
    void Forget(const Predicate& doomed) {
        std::erase_if(listed_, [&](const Member& member) { return doomed(member.behaviour); });
        std::erase_if(joining_, [&](const Member& member) { return doomed(member.behaviour); });
    }

    // Calls `each` on every member in start order; one that leaves meanwhile is not visited.
    template <class Each>
    void Run(const Each& each) {
        MergeJoiners();
        // Leavers are dropped on the way, so that a frame walks the list only once.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < listed_.size(); ++i) {
            Behaviour& behaviour = *listed_[i].behaviour;
            if ((behaviour.*membership_).member) {
                each(behaviour);
            }
            if (PassMembership& entry = behaviour.*membership_; entry.member) {
                if (kept != i) {
                    listed_[kept] = listed_[i];
                }
                ++kept;
            } else {
                entry.listed = false;
            }
            if (latecomers_ == Latecomers::ThisPass && !joining_.empty()) {
                MergeLatecomers(i);
            }
        }
        listed_.resize(kept);
    }

private:
    // Start order, then creation order.
    using StartKey = std::pair<int, std::uint64_t>;
    static StartKey KeyOf(const Behaviour& behaviour);
    // A member with its place in start order, so that sorting and merging read only the list.
    struct Member {
        StartKey key;
        Behaviour* behaviour;
    };
    static Member MemberOf(Behaviour& behaviour);
    static bool MembersInStartOrder(const Member& a, const Member& b);

    void MergeJoiners();
    // Joiners later in start order than the one at `visited` are merged into the rest of the
    // pass; the others wait for the next.
    void MergeLatecomers(std::size_t visited);
    void SortJoiners();

    PassMembership Behaviour::*membership_;
    Latecomers latecomers_;
    std::vector<Member> listed_;
    std::vector<Member> joining_;
    bool sorted_ = true;
};

}  // namespace platform
