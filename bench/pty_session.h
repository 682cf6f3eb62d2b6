#pragma once
// Whole-process measurements: an executable started on a pseudo-terminal of 80x25, its output
// followed by a small xterm screen model, so that a benchmark waits for a text to be on the screen
// (wherever the terminal library chose to skip or move) and types keys.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace nmx::bench {

// What a terminal of 80x25 shows, from the bytes an xterm-256color terminfo program writes.
class TerminalScreen {
 public:
  static constexpr int kRows = 25, kCols = 80;
  TerminalScreen() { clear_all(); }

  void feed(std::string_view bytes) {
    for (const char ch : bytes) feed(static_cast<unsigned char>(ch));
  }
  // Row r (0-based) as text; every character beyond ASCII is '?'.
  std::string row(int r) const { return std::string(cells_[r].data(), kCols); }
  bool shows(std::string_view text) const {
    for (int r = 0; r < kRows; ++r)
      if (row(r).find(text) != std::string::npos) return true;
    return false;
  }

 private:
  void clear_all() {
    for (auto& line : cells_) line.fill(' ');
  }
  void put(char c) {
    if (col_ >= kCols) {  // the pending wrap of the last column
      col_ = 0;
      line_feed();
    }
    cells_[row_][col_++] = c;
  }
  void line_feed() {
    if (row_ == bottom_) {
      for (int r = top_; r < bottom_; ++r) cells_[r] = cells_[r + 1];
      cells_[bottom_].fill(' ');
    } else if (row_ < kRows - 1) {
      ++row_;
    }
  }
  static int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }
  int param(std::size_t i, int fallback) const {
    return i < params_.size() && params_[i] > 0 ? params_[i] : fallback;
  }
  void csi(char final) {
    const int n = param(0, 1);
    switch (final) {
      case 'H':
      case 'f':
        row_ = clamp(param(0, 1) - 1, 0, kRows - 1), col_ = clamp(param(1, 1) - 1, 0, kCols - 1);
        break;
      case 'A':
        row_ = clamp(row_ - n, 0, kRows - 1);
        break;
      case 'B':
        row_ = clamp(row_ + n, 0, kRows - 1);
        break;
      case 'C':
        col_ = clamp(col_ + n, 0, kCols - 1);
        break;
      case 'D':
        col_ = clamp(col_ - n, 0, kCols - 1);
        break;
      case 'G':
        col_ = clamp(n - 1, 0, kCols - 1);
        break;
      case 'd':
        row_ = clamp(n - 1, 0, kRows - 1);
        break;
      case 'X':
        for (int c = col_; c < col_ + n && c < kCols; ++c) cells_[row_][c] = ' ';
        break;
      case 'b':
        for (int i = 0; i < n; ++i) put(last_);
        break;
      case 'K': {
        const int mode = params_.empty() ? 0 : params_[0];
        const int from = mode == 0 ? col_ : 0, to = mode == 1 ? col_ : kCols - 1;
        for (int c = from; c <= to && c < kCols; ++c) cells_[row_][c] = ' ';
        break;
      }
      case 'J': {
        const int mode = params_.empty() ? 0 : params_[0];
        if (mode == 2 || mode == 3) {
          clear_all();
        } else if (mode == 0) {
          for (int c = col_; c < kCols; ++c) cells_[row_][c] = ' ';
          for (int r = row_ + 1; r < kRows; ++r) cells_[r].fill(' ');
        }
        break;
      }
      case 'r':
        top_ = clamp(param(0, 1) - 1, 0, kRows - 1),
        bottom_ = clamp(param(1, kRows) - 1, 0, kRows - 1);
        row_ = col_ = 0;
        break;
      default:
        break;  // colours, modes: nothing a text test needs
    }
  }
  void feed(unsigned char b) {
    switch (state_) {
      case State::kEscape:
        state_ = State::kText;
        if (b == '[')
          state_ = State::kCsi, params_.assign(1, 0), private_ = false;
        else if (b == ']')
          state_ = State::kOsc;
        else if (b == '(' || b == ')')
          state_ = State::kCharset;
        else if (b == '7')
          saved_row_ = row_, saved_col_ = col_;
        else if (b == '8')
          row_ = saved_row_, col_ = saved_col_;
        else if (b == 'M' && row_ > 0)
          --row_;
        return;
      case State::kCsi:
        if (b >= '0' && b <= '9')
          params_.back() = params_.back() * 10 + (b - '0');
        else if (b == ';')
          params_.push_back(0);
        else if (b == '?' || b == '>' || b == '=')
          private_ = true;
        else if (b >= 0x40 && b <= 0x7e) {
          state_ = State::kText;
          if (!private_) csi(static_cast<char>(b));
        }
        return;
      case State::kOsc:
        if (b == 7 || b == 0x1b) state_ = State::kText;
        return;
      case State::kCharset:
        state_ = State::kText;
        return;
      case State::kText:
        break;
    }
    if (utf8_left_ > 0) {  // a continuation byte: the cell is already written
      --utf8_left_;
      return;
    }
    if (b == 0x1b)
      state_ = State::kEscape;
    else if (b == '\r')
      col_ = 0;
    else if (b == '\n')
      line_feed();
    else if (b == '\b')
      col_ = col_ > 0 ? col_ - 1 : 0;
    else if (b == '\t')
      col_ = clamp((col_ / 8 + 1) * 8, 0, kCols - 1);
    else if (b >= 0x20 && b < 0x7f)
      put(last_ = static_cast<char>(b));
    else if (b >= 0xc0) {
      utf8_left_ = b >= 0xf0 ? 3 : b >= 0xe0 ? 2 : 1;
      put(last_ = '?');
    }
  }

  enum class State { kText, kEscape, kCsi, kOsc, kCharset } state_ = State::kText;
  std::array<std::array<char, kCols>, kRows> cells_{};
  std::vector<int> params_;
  bool private_ = false;
  int row_ = 0, col_ = 0, top_ = 0, bottom_ = kRows - 1, saved_row_ = 0, saved_col_ = 0;
  int utf8_left_ = 0;
  char last_ = ' ';
};

// One executable on its own pseudo-terminal of 80x25.
class PtySession {
 public:
  using Clock = std::chrono::steady_clock;

  explicit PtySession(const std::vector<std::string>& argv) {
    winsize size{};
    size.ws_row = TerminalScreen::kRows;
    size.ws_col = TerminalScreen::kCols;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execv(args[0], args.data());
      _exit(127);
    }
  }
  ~PtySession() {
    finish();
    if (master_ >= 0) close(master_);
  }
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  bool ok() const { return pid_ > 0; }

  // Reads the output until `text` is on the screen; false after `limit`.
  bool wait_for(std::string_view text, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const Clock::time_point end = Clock::now() + limit;
    while (!screen_.shows(text)) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      if (left.count() <= 0 || !read_some(static_cast<int>(left.count()))) return false;
    }
    return true;
  }
  // Reads the output until `text` is no longer on the screen; false after `limit`.
  bool wait_until_gone(std::string_view text,
                       std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const Clock::time_point end = Clock::now() + limit;
    while (screen_.shows(text)) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      if (left.count() <= 0 || !read_some(static_cast<int>(left.count()))) return false;
    }
    return true;
  }
  // Reads whatever arrives until the terminal has been quiet for `quiet`.
  void drain(std::chrono::milliseconds quiet) {
    while (read_some(static_cast<int>(quiet.count()))) {
    }
  }
  void type(std::string_view keys) {
    if (write(master_, keys.data(), keys.size()) < 0) std::abort();
  }
  std::size_t bytes_read() const { return bytes_; }
  const TerminalScreen& screen() const { return screen_; }

  // Ends the process with SIGTERM and returns its peak memory in kilobytes, the high-water mark
  // of the program itself (the memory of the benchmark it was forked from is left before exec).
  long finish() {
    if (pid_ <= 0) return peak_kb_;
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("VmHWM:", 0) == 0) peak_kb_ = std::atol(line.c_str() + 6);
    kill(pid_, SIGTERM);
    drain(std::chrono::milliseconds(20));
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return peak_kb_;
  }

 private:
  bool read_some(int timeout_ms) {
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0) return false;
    char buffer[8192];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    bytes_ += static_cast<std::size_t>(n);
    screen_.feed({buffer, static_cast<std::size_t>(n)});
    return true;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  long peak_kb_ = 0;
  std::size_t bytes_ = 0;
  TerminalScreen screen_;
};

}  // namespace nmx::bench
