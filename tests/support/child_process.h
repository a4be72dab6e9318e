#pragma once
// A second process of a test: forked, running a function of the test (which
// may exec a program) until it ends or is killed.

#include <functional>
#include <sys/types.h>

namespace pellix::test {

class ChildProcess {
public:
  // Runs body in a new process, which ends with exit code 127 if body
  // returns.
  explicit ChildProcess(const std::function<void()>& body);
  // Kills it if it still runs.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Its exit code once it ended by itself (128 after a signal), -1 while it
  // runs.
  int ExitCode();
  // As a crash or kill -9 ends it: nothing of its own runs any more.
  void Kill();

private:
  pid_t pid_ = -1;
  int exit_ = -1;
};

} // namespace pellix::test
