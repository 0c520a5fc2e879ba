/*
 * Spreads indices over threads that draw from one shared counter, so a thread with short jobs
 * simply takes more.
 */
#include "engine/core/Parallel.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

thread_local bool insideParallelFor = false;

}  // namespace

void ParallelFor(int count, const std::function<void(int index)>& job) {
  std::atomic<int> next = 0;
  std::exception_ptr failure;
  std::once_flag failed;
  const auto work = [&] {
    const bool wasInside = std::exchange(insideParallelFor, true);
    try {
      for (int index = next++; index < count; index = next++) job(index);
    } catch (...) {
      // A thread that throws takes no more indices, while the others carry on.
      std::call_once(failed, [&] { failure = std::current_exception(); });
    }
    insideParallelFor = wasInside;
  };
  // hardware_concurrency may return 0; no thread is started then, and the call to work() below
  // does everything itself.
  const int threadCount = insideParallelFor ? 1 : std::min(count, int(std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (int i = 1; i < threadCount; ++i) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
