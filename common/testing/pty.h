#pragma once
// Test support: a pseudo-terminal of 80x25 that a TerminalConsole can be opened on. What the
// console writes is collected by a reader thread; what a test types arrives as keys.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace nmx::testing {

class Pty {
 public:
  Pty() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    slave_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY);
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    if (slave_ >= 0) ioctl(slave_, TIOCSWINSZ, &size);
    reader_ = std::thread([this] { read_output(); });
  }
  ~Pty() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  bool ok() const { return slave_ >= 0; }
  // The terminal side, for TerminalConsole::open.
  int terminal() const { return slave_; }

  // Keys typed on the terminal's keyboard.
  void type(std::string_view keys) {
    if (::write(master_, keys.data(), keys.size()) < 0) std::abort();
  }
  // Everything written to the terminal since the last call, once it has been quiet a while.
  std::string take() {
    std::size_t seen = static_cast<std::size_t>(-1);
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      std::lock_guard lock(mutex_);
      if (output_.size() == seen) break;
      seen = output_.size();
    }
    std::lock_guard lock(mutex_);
    return std::exchange(output_, {});
  }
  std::size_t bytes_written() const { return total_.load(); }

 private:
  void read_output() {
    char buffer[4096];
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 10) <= 0) continue;
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) continue;
      total_ += static_cast<std::size_t>(n);
      std::lock_guard lock(mutex_);
      output_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  int master_ = -1;
  int slave_ = -1;
  std::thread reader_;
  std::atomic<bool> stop_{false};
  std::atomic<std::size_t> total_{0};
  std::mutex mutex_;
  std::string output_;
};

}  // namespace nmx::testing
