/*
 * Passes jobs to the thread through `job`, guarded by `mutex`; an empty `job` means idle.
 * `changed` signals both ways, new work to Loop and completion to Wait.
 */
#include "engine/render/RenderThread.h"

#include "engine/platform/Window.h"

namespace engine {

RenderThread::RenderThread() {
  // A context can be current on only one thread, so it is let go before the new thread takes it.
  Window::Get().ReleaseContext();
  thread = std::thread([this] { Loop(); });
  Run([] { Window::Get().TakeContext(); });
}

RenderThread::~RenderThread() {
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !job; });
    // Set directly, since Start could rethrow an earlier job's failure out of the destructor.
    job = [] {  // the last, which nothing waits for
      Window::Get().ReleaseContext();
      Window::EndThread();
    };
    stopping = true;
  }
  changed.notify_all();
  thread.join();
  try {
    Window::Get().TakeContext();
  } catch (const std::exception&) {
    // The window deletes the context in any case.
  }
}

void RenderThread::Start(std::function<void()> next) {
  Wait();
  {
    const std::scoped_lock lock(mutex);
    job = std::move(next);
  }
  changed.notify_all();
}

void RenderThread::Wait() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return !job; });
  if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void RenderThread::Loop() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [this] { return job || stopping; });
    // Checked instead of `stopping`, so that the last job still runs.
    if (!job) break;
    lock.unlock();
    std::exception_ptr thrown;
    try {
      job();
    } catch (...) {
      thrown = std::current_exception();
    }
    lock.lock();
    failure = thrown;
    job = nullptr;
    changed.notify_all();
  }
}

}  // namespace engine
