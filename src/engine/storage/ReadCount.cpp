/*
 * Counts file reads in an atomic and passes each path to one optional watcher.
 */
#include "engine/storage/ReadCount.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace engine::files {
namespace {

std::atomic<std::uint64_t> reads{0};
std::mutex watching;  // pictures may be read on several threads at once

std::function<void(std::string_view)>& watcher() {
    static std::function<void(std::string_view)> w;
    return w;
}

}  // namespace

void countRead(std::string_view path) {
    reads.fetch_add(1, std::memory_order_relaxed);
    // Held while the watcher runs, so calls come one at a time. The watcher must not read a
    // counted file or call watchReads itself: the mutex is not recursive.
    std::lock_guard lock(watching);
    if (watcher()) watcher()(path);
}

std::uint64_t readCount() { return reads.load(std::memory_order_relaxed); }

void watchReads(std::function<void(std::string_view)> w) {
    std::lock_guard lock(watching);
    watcher() = std::move(w);
}

}  // namespace engine::files
