#pragma once

#include <atomic>
#include <thread>
#include <vector>

namespace levels {

// work(0) ... work(count - 1), in that order, whichever of the threads computed them.
template <typename Work>
auto MapInParallel(int count, int threads, Work work) {
    std::vector<decltype(work(0))> results(count);
    std::atomic<int> next = 0;
    std::vector<std::jthread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&] {
            for (int index = next++; index < count; index = next++) {
                results[index] = work(index);
            }
        });
    }
    workers.clear();
    return results;
}

}  // namespace levels
