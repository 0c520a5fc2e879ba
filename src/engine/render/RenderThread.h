#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// The thread that calls the driver. It holds the window's drawing context for as long as it lives and runs one job at a
// time, while the thread that gave it goes on with its own work; that thread waits only when it has the next one.
class RenderThread {
 public:
  // Takes the window's context from the calling thread, which gets it back once this is gone.
  RenderThread();
  RenderThread(const RenderThread&) = delete;
  ~RenderThread();

  // Waits until the job before is done, and starts this one.
  void Start(std::function<void()> job);
  // Until the last job is done. What it threw is thrown here.
  void Wait();
  void Run(std::function<void()> job) {
    Start(std::move(job));
    Wait();
  }

 private:
  void Loop();

  std::mutex mutex;
  std::condition_variable changed;
  std::function<void()> job;  // the one that runs, until it is done
  bool stopping = false;
  std::exception_ptr failure;
  std::thread thread;
};

}  // namespace engine
