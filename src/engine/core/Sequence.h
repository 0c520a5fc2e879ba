#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// What a sequence waits for. Every wait lasts at least until the next frame.
class Wait {
 public:
  Wait() = default;
  Wait(float seconds, std::function<bool()> condition);

  bool IsOver() const;

 private:
  std::int64_t frame = -1;
  double time = 0;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return {0, nullptr}; }
inline Wait Seconds(float seconds) { return {seconds, nullptr}; }

template <class F>
Wait Until(F&& condition) {
  static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_copyable_v<std::remove_cvref_t<F>>,
                "g++ 12 corrupts such a temporary inside co_await: name the lambda first");
  return {0, std::forward<F>(condition)};
}

// Steps with waits between them, written as a coroutine that may `co_await` a Wait or another Sequence. Make it a
// member function that takes its arguments by value, never a capturing lambda, and start it with Component::Run.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;

  Sequence(Sequence&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Sequence();

  // Goes on if its wait is over. False once it has ended.
  bool Step();

 private:
  using Frame = std::coroutine_handle<promise_type>;

  explicit Sequence(Frame frame) : frame(frame) {}

  Frame frame;
};

struct Sequence::promise_type {
  struct Pause : std::suspend_always {
    bool skipped = false;
    bool await_ready() const noexcept { return skipped; }
  };

  Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }
  Pause await_transform(const Wait& next);
  Pause await_transform(Sequence&& next);

  Wait wait;
  std::unique_ptr<Sequence> inner;
  std::exception_ptr error;
};

// Names a started sequence. An empty or ended one may be stopped too.
class SequenceHandle {
 public:
  bool IsRunning() const;
  // A sequence that stops itself runs on to its next wait.
  void Stop() const;

 private:
  friend class SequenceRunner;

  struct Run {
    Sequence sequence;
    std::function<void(const std::exception&)> onError;
    bool ended = false;
  };

  std::weak_ptr<Run> run;
};

class SequenceRunner {
 public:
  using OnError = std::function<void(const std::exception&)>;

  // The caller runs the first step.
  SequenceHandle Add(Sequence sequence, OnError onError);
  static void Step(const SequenceHandle& handle) { Step(*handle.run.lock()); }
  void Resume();
  void Clear() { runs.clear(); }

 private:
  static void Step(SequenceHandle::Run& run);

  std::vector<std::shared_ptr<SequenceHandle::Run>> runs;
};

}  // namespace engine
