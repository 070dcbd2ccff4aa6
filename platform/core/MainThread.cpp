/*
 * Closures posted from any thread gather in one mutex-guarded queue until RunPending takes them,
 * and the same lock guards a count of errands that WaitForErrands sleeps on until it falls to
 * zero.
 */
#include "platform/core/MainThread.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
    // The queue is built on first use, so the first thread to touch it counts as the main one
    // until Adopt names another.
    std::thread::id mainThread = std::this_thread::get_id();
    std::size_t errands = 0;
    std::condition_variable errandDone;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    auto& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.work.push_back(std::move(work));
}

void MainThread::RunPending() {
    std::vector<std::function<void()>> due;
    {
        auto& queue = TheQueue();
        std::lock_guard lock(queue.mutex);
        // Taken out under the lock but run without it, so a closure may call Post; what it posts
        // waits for the next call.
        due.swap(queue.work);
    }
    for (auto& work : due) {
        work();
    }
}

bool MainThread::IsMainThread() {
    return std::this_thread::get_id() == TheQueue().mainThread;
}

void MainThread::Adopt() {
    auto& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.mainThread = std::this_thread::get_id();
}

void MainThread::ErrandBegun() {
    auto& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    ++queue.errands;
}

void MainThread::ErrandDone() {
    auto& queue = TheQueue();
    {
        std::lock_guard lock(queue.mutex);
        --queue.errands;
    }
    queue.errandDone.notify_all();
}

void MainThread::WaitForErrands() {
    auto& queue = TheQueue();
    std::unique_lock lock(queue.mutex);
    queue.errandDone.wait(lock, [&queue] { return queue.errands == 0; });
}

}  // namespace platform
