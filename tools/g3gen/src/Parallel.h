#pragma once
// Runs f(0) ... f(n - 1) on `jobs` threads. Each f writes only its own
// result, so the outcome does not depend on the number of threads.
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace g3gen {

template <class F>
void parallelFor(int n, int jobs, F&& f) {
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i; (i = next++) < n;) f(i);
    };
    std::vector<std::thread> threads;
    for (int j = 1; j < std::min(jobs, n); ++j) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
}

}  // namespace g3gen
