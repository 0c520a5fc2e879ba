/*
 * Runs work in a forked child and brings back its answer through a pipe, along with the way in
 * which the child ended.
 */
#include "playtest/commands/faults/Child.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "playtest/commands/Commands.h"

namespace playtest {
namespace {

// Of processor time, so that a busy machine is not taken for a hang.
constexpr rlim_t kMostChildSeconds = 90;

[[noreturn]] void Answer(int pipe, const std::function<std::string()>& work) {
  // The soft limit sends SIGXCPU; the hard one, a second later, ends a child that lives on after
  // it.
  const rlimit time{kMostChildSeconds, kMostChildSeconds + 1};
  setrlimit(RLIMIT_CPU, &time);
  std::string answer;
  try {
    answer = work();
  } catch (const std::exception& error) {
    answer = error.what();
  }
  // _exit leaves out the exit handlers and static destructors that the child has copied from its
  // parent. Work that threw also ends with 0 once its message is written, so it counts as
  // finished.
  _exit(write(pipe, answer.data(), answer.size()) == std::ssize(answer) ? 0 : 1);
}

}  // namespace

ChildEnd InChild(const std::function<std::string()>& work) {
  std::array<int, 2> ends{};
  const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
  if (child < 0) Fail("no process can be started");
  if (child == 0) Answer(ends[1], work);
  // While the parent holds a writing end too, the read below never comes to the end of the pipe.
  close(ends[1]);

  ChildEnd end;
  std::array<char, 4096> buffer{};
  // Read to the end before waiting: a child whose answer is larger than the pipe holds would block
  // in its write, and the wait would never return.
  for (ssize_t size = 0; (size = read(ends[0], buffer.data(), buffer.size())) > 0;)
    end.answer.append(buffer.data(), size);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  end.finished = status == 0;
  end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return end;
}

}  // namespace playtest
