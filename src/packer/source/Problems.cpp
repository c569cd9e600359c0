/*
 * Gathers faults in the content as lines in a set behind a mutex, so equal lines merge and come
 * out sorted. Attempt turns two kinds of exception into such lines, and AttemptInParallel spreads
 * numbered pieces of work over threads, each piece through Attempt. Other exceptions pass through
 * both.
 */
#include "packer/source/Problems.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "engine/scene/Element.h"

namespace packer {

std::string Location::Describe() const {
  return line > 0 ? fmt::format("{}:{}", file, line) : file;
}

ContentError::ContentError(const Location& where, const std::string& reason)
    : std::runtime_error(where.Describe() + ": " + reason) {}

void Problems::Add(const Location& where, const std::string& reason) {
  Add(ContentError(where, reason).what());
}

void Problems::Add(const std::string& line) {
  const std::lock_guard lock(_mutex);
  _lines.insert(line);
}

bool Problems::Attempt(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const ContentError& error) {
    Add(error.what());
  } catch (const engine::TemplateError& error) {
    Add(error.what());
  }
  return false;
}

void Problems::AttemptInParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  const auto takeWork = [&] {
    // The atomic counter hands each index to one thread only, and a recorded fault in one piece
    // does not end the loop.
    for (size_t index = next++; index < count; index = next++) {
      Attempt([&] { work(index); });
    }
  };

  const size_t threads = std::min<size_t>(count, std::thread::hardware_concurrency());
  std::vector<std::future<void>> others;
  // Starts at 1 because the calling thread works too. That also covers a hardware_concurrency of
  // 0, which means unknown.
  for (size_t i = 1; i < threads; ++i) others.push_back(std::async(std::launch::async, takeWork));
  takeWork();
  for (auto& other : others) other.get();
}

bool Problems::Any() const {
  const std::lock_guard lock(_mutex);
  return !_lines.empty();
}

std::vector<std::string> Problems::Lines() const {
  const std::lock_guard lock(_mutex);
  return {_lines.begin(), _lines.end()};
}

}  // namespace packer
