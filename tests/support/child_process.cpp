/*
 * The constructor forks and the child runs body, then _exit(127), so it never goes back into the
 * test runner. The parent polls with ExitCode and ends the child with Kill. pid_ is set to -1 once
 * the child is reaped; if fork fails it is -1 from the start, and ExitCode then keeps returning
 * -1.
 */
#include "tests/support/child_process.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace pellix::test {

ChildProcess::ChildProcess(const std::function<void()>& body) {
  pid_ = ::fork();
  if (pid_ == 0) {
    body();
    ::_exit(127);
  }
}

ChildProcess::~ChildProcess() { Kill(); }

int ChildProcess::ExitCode() {
  if (pid_ <= 0)
    return exit_;
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child runs, giving -1.
  if (::waitpid(pid_, &status, WNOHANG) != pid_)
    return -1;
  pid_ = -1;
  exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  return exit_;
}

void ChildProcess::Kill() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    // Reaped, so a later Kill, including the destructor's, does nothing.
    pid_ = -1;
  }
}

} // namespace pellix::test
