/*
 * Keeps the members of a pass sorted by start order and then creation sequence, while behaviours
 * join and leave at any moment. Joining only queues an entry and leaving only clears a flag;
 * sorting and merging wait until Run calls MergeJoiners before its walk, or MergeLatecomers in the
 * middle of it. Each entry carries a copy of its key, which has to be refreshed from the behaviour
 * after a start order changes.
 */
#include "platform/core/BehaviourPass.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Behaviour.h"

namespace platform {

BehaviourPass::StartKey BehaviourPass::KeyOf(const Behaviour& behaviour) {
    return {behaviour.startOrder_, behaviour.sequence_};
}

bool BehaviourPass::InStartOrder(const Behaviour* a, const Behaviour* b) {
    return KeyOf(*a) < KeyOf(*b);
}

BehaviourPass::Member BehaviourPass::MemberOf(Behaviour& behaviour) {
    return {KeyOf(behaviour), &behaviour};
}

bool BehaviourPass::MembersInStartOrder(const Member& a, const Member& b) {
    return a.key < b.key;
}

// One that left and comes back while still listed only gets its flag back, so it is not queued a
// second time.
void BehaviourPass::Join(Behaviour& behaviour) {
    PassMembership& entry = behaviour.*membership_;
    entry.member = true;
    if (!entry.listed) {
        entry.listed = true;
        joining_.push_back(MemberOf(behaviour));
    }
}

void BehaviourPass::Leave(Behaviour& behaviour) {
    (behaviour.*membership_).member = false;
}

// Leavers go, and joiners that left again before they were merged.
void BehaviourPass::SortJoiners() {
    std::erase_if(joining_, [&](const Member& joiner) {
        PassMembership& entry = joiner.behaviour->*membership_;
        entry.listed = entry.member;
        return !entry.member;
    });
    // A start order may have changed since its behaviour joined.
    for (Member& joiner : joining_) {
        joiner = MemberOf(*joiner.behaviour);
    }
    std::stable_sort(joining_.begin(), joining_.end(), MembersInStartOrder);
}

void BehaviourPass::MergeJoiners() {
    if (joining_.empty() && sorted_) {
        return;
    }
    SortJoiners();
    const auto joined = static_cast<std::ptrdiff_t>(listed_.size());
    listed_.insert(listed_.end(), joining_.begin(), joining_.end());
    joining_.clear();
    if (!sorted_) {
        for (Member& member : listed_) {
            member = MemberOf(*member.behaviour);
        }
        std::stable_sort(listed_.begin(), listed_.end(), MembersInStartOrder);
        sorted_ = true;
        return;
    }
    // Joiners that all come after the listed ones are in place already.
    const auto first = listed_.begin() + joined;
    // With 0 and 5 listed, a joiner of order 7 needs no merge, while one of order 3 does.
    if (first != listed_.begin() && first != listed_.end() &&
        MembersInStartOrder(*first, *(first - 1))) {
        std::inplace_merge(listed_.begin(), first, listed_.end(), MembersInStartOrder);
    }
}

void BehaviourPass::MergeLatecomers(std::size_t visited) {
    SortJoiners();
    // With order 5 being visited, joiners of 3 and 8 part here: 8 enters this pass and 3 stays
    // queued.
    const auto late =
        std::upper_bound(joining_.begin(), joining_.end(), listed_[visited], MembersInStartOrder);
    // Only places after the visited one may move, as those up to it were already walked and
    // compacted.
    const auto rest = static_cast<std::ptrdiff_t>(visited + 1);
    const auto joined = static_cast<std::ptrdiff_t>(listed_.size());
    listed_.insert(listed_.end(), late, joining_.end());
    joining_.erase(late, joining_.end());
    std::inplace_merge(listed_.begin() + rest, listed_.begin() + joined, listed_.end(),
                       MembersInStartOrder);
}

}  // namespace platform
