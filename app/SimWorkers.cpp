#include "app/SimWorkers.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "app/Command.h"

extern char** environ;

namespace app {

namespace {

struct Worker {
  pid_t pid = -1;
  int fd = -1;     // read end of its stdout; -1 once it ended
  int errFd = -1;  // read end of its stderr when it is relayed; -1 otherwise or once closed
  std::string partial, errPartial;
  std::deque<std::string> rows;
  bool ended = false;  // its output closed and the process reaped
  bool ok = false;     // it exited with 0
  int status = 0;
};

// Closes the worker's pipes and waits for it to end.
void End(Worker& w) {
  if (w.fd >= 0) ::close(w.fd);
  if (w.errFd >= 0) ::close(w.errFd);
  w.fd = w.errFd = -1;
  while (::waitpid(w.pid, &w.status, 0) < 0 && errno == EINTR) {
  }
  w.ended = true;
  w.ok = WIFEXITED(w.status) && WEXITSTATUS(w.status) == 0;
}

// Starts `args` (args[0] the program) with stdout (and stderr, when relayed) into new pipes;
// false with errno set.
bool Spawn(const std::vector<std::string>& args, bool relayErrors, Worker& w) {
  int fds[2], errFds[2] = {-1, -1};
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  if (relayErrors && ::pipe2(errFds, O_CLOEXEC) != 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  if (relayErrors) posix_spawn_file_actions_adddup2(&actions, errFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const int error = ::posix_spawn(&w.pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (relayErrors) ::close(errFds[1]);
  if (error != 0) {
    ::close(fds[0]);
    if (relayErrors) ::close(errFds[0]);
    errno = error;
    return false;
  }
  w.fd = fds[0];
  w.errFd = errFds[0];
  return true;
}

// Reads what the worker wrote to stderr and hands on each whole line; false once closed.
bool RelayErrors(Worker& w, const std::function<void(std::string_view)>& onError) {
  char buffer[1 << 14];
  const ssize_t n = ::read(w.errFd, buffer, sizeof buffer);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
  if (n <= 0) {
    if (!w.errPartial.empty()) onError(w.errPartial);
    w.errPartial.clear();
    return false;
  }
  w.errPartial.append(buffer, static_cast<size_t>(n));
  size_t start = 0;
  for (size_t end; (end = w.errPartial.find('\n', start)) != std::string::npos; start = end + 1)
    onError(std::string_view(w.errPartial).substr(start, end - start));
  w.errPartial.erase(0, start);
  return true;
}

// Reads what the worker has written; false once it has closed its end.
bool ReadSome(Worker& w) {
  char buffer[1 << 16];
  const ssize_t n = ::read(w.fd, buffer, sizeof buffer);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
  if (n <= 0) return false;
  w.partial.append(buffer, static_cast<size_t>(n));
  size_t start = 0;
  for (size_t end; (end = w.partial.find('\n', start)) != std::string::npos; start = end + 1)
    w.rows.push_back(w.partial.substr(start, end + 1 - start));
  w.partial.erase(0, start);
  return true;
}

}  // namespace

int UsableCores() {
  cpu_set_t set;
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  const long n = ::sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? static_cast<int>(n) : 1;
}

SimWorkers::SimWorkers(LevelSelection levels, int workers, std::vector<std::string> simArgs, std::string command)
    : levels_(levels), workers_(workers), simArgs_(std::move(simArgs)), command_(std::move(command)) {}

std::vector<std::string> SimWorkers::WorkerArgs(int worker) const {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::vector<std::string> args{ec ? std::string("/proc/self/exe") : self.string()};
  const GlobalOptions& g = Globals();
  if (!g.contentDir.empty()) args.insert(args.end(), {"--content", g.contentDir});
  if (!g.remoteConfig.empty()) args.insert(args.end(), {"--remote-config", g.remoteConfig});
  // Every worker plays in the same world as this process: the same clock, ads and log lines.
  if (!g.now.empty()) args.insert(args.end(), {"--now", g.now});
  if (!g.ads.empty()) args.insert(args.end(), {"--ads", g.ads});
  if (!g.store.empty()) args.insert(args.end(), {"--store", g.store});
  if (!g.review.empty()) args.insert(args.end(), {"--review", g.review});
  if (engine::Log::MinimumLevel() == engine::LogLevel::Debug) args.push_back("--verbose");
  const LevelSelection part = levels_.Shard(worker + 1, workers_);
  args.insert(args.end(), {command_, "--from", std::to_string(part.first), "--to", std::to_string(part.last),
                           "--shard", fmt::format("1/{}", part.step), "--jobs", "1", "--progress", "never"});
  args.insert(args.end(), simArgs_.begin(), simArgs_.end());
  return args;
}

void SimWorkers::Say(const std::string& line) const {
  if (onError) onError(line);
  else fmt::print(stderr, "{}\n", line);
}

int SimWorkers::Run() {
  std::vector<Worker> workers(static_cast<size_t>(workers_));
  bool failed = false;
  for (int j = 0; j < workers_ && !failed; ++j) {
    if (!Spawn(WorkerArgs(j), static_cast<bool>(onError), workers[j])) {
      Say(fmt::format("sim: cannot start a worker process: {}", std::strerror(errno)));
      failed = true;
    }
  }

  // Row k of the selection is row k / M of worker k % M. One process stops right after the
  // row of a level that went wrong, so a row is passed only once its worker is known to go
  // on: it has printed another row, or it ended well.
  const long total = levels_.Count();
  long next = 0;
  bool stopped = false;
  auto handOn = [&] {
    while (next < total) {
      if (next > 0) {
        const Worker& before = workers[static_cast<size_t>((next - 1) % workers_)];
        if (before.rows.empty() && !(before.ended && before.ok)) {
          stopped = before.ended;
          return;
        }
      }
      Worker& w = workers[static_cast<size_t>(next % workers_)];
      if (w.rows.empty()) {
        stopped = w.ended;
        return;
      }
      if (onRow) onRow(w.rows.front());
      w.rows.pop_front();
      ++next;
    }
  };
  while (!failed && !stopped && next < total) {
    std::vector<pollfd> polls;
    std::vector<std::pair<Worker*, bool>> polled;  // the worker, and whether it is its stderr
    for (Worker& w : workers) {
      if (w.ended) continue;
      if (w.fd >= 0) {
        polls.push_back({w.fd, POLLIN, 0});
        polled.emplace_back(&w, false);
      }
      if (w.errFd >= 0) {
        polls.push_back({w.errFd, POLLIN, 0});
        polled.emplace_back(&w, true);
      }
    }
    if (polls.empty()) break;
    if (::poll(polls.data(), polls.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (size_t i = 0; i < polls.size(); ++i) {
      if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      auto [w, errors] = polled[i];
      if (errors) {
        if (!RelayErrors(*w, onError)) {
          ::close(w->errFd);
          w->errFd = -1;
        }
      } else if (!ReadSome(*w)) {
        ::close(w->fd);
        w->fd = -1;
      }
      // Reaped once both its pipes are closed, so none of its last lines is lost.
      if (w->fd < 0 && w->errFd < 0) End(*w);
    }
    handOn();
  }

  const bool complete = next == total;
  for (Worker& w : workers) {
    if (w.pid <= 0 || w.ended) continue;
    // Nothing more is wanted from a worker still playing once the rows have stopped.
    if (!complete) ::kill(w.pid, SIGTERM);
    // What it still says on stderr (its reason, when it stopped of itself) is passed on.
    if (w.fd >= 0) ::close(w.fd);
    w.fd = -1;
    while (w.errFd >= 0 && RelayErrors(w, onError)) {
    }
    End(w);
  }
  for (const Worker& w : workers)
    if (w.pid > 0 && WIFSIGNALED(w.status) && !(WTERMSIG(w.status) == SIGTERM && !complete))
      Say(fmt::format("sim: a worker process was killed by signal {} ({})", WTERMSIG(w.status),
                      strsignal(WTERMSIG(w.status))));
  if (complete)
    for (const Worker& w : workers) failed |= w.pid > 0 && !w.ok;
  // A worker that ended well but short of its levels said nothing itself.
  if (!complete && !failed) {
    const Worker& owing = workers[static_cast<size_t>(next % workers_)];
    if (owing.ended && owing.ok && owing.rows.empty())
      Say("sim: a worker process ended before its levels were played");
  }
  return failed || !complete ? 1 : 0;
}

}  // namespace app
