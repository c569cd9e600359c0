#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace packer {

// A place in the content. The file is relative to the content folder; line 0 means the whole file.
struct Location {
  std::string file;
  int line = 0;

  std::string Describe() const;

  // Throws a ContentError for this place.
  template <typename... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> reason, Args&&... args) const;
};

// A fault in the content. It abandons the piece of work at hand; the other pieces go on, so one run reports many.
class ContentError : public std::runtime_error {
 public:
  ContentError(const Location& where, const std::string& reason);
};

// Collects the faults of one run, from any thread.
class Problems {
 public:
  void Add(const Location& where, const std::string& reason);

  // For a fault whose text starts with its place.
  void Add(const std::string& line);

  // Runs the work and records the fault in the content that stops it, if any. Returns whether it ran to its end.
  bool Attempt(const std::function<void()>& work);

  // Attempts work(0) to work(count - 1) on all cores. Any other exception is passed on once they have finished.
  void AttemptInParallel(size_t count, const std::function<void(size_t)>& work);

  bool Any() const;

  // "file:line: reason", sorted, each once.
  std::vector<std::string> Lines() const;

 private:
  mutable std::mutex _mutex;
  std::set<std::string> _lines;
};

template <typename... Args>
void Location::Fail(fmt::format_string<Args...> reason, Args&&... args) const {
  throw ContentError(*this, fmt::format(reason, std::forward<Args>(args)...));
}

}  // namespace packer
