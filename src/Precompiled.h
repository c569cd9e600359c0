// The system headers that nearly every file needs, compiled once. Files still include what they use.
#pragma once

#include <fmt/core.h>
#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <set>
#include <source_location>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

// Using these here puts their instantiations into the precompiled header, which saves every other file the work.
inline void InstantiateCommonTemplates(std::vector<int>& numbers, std::vector<std::string>& texts) {
  numbers = std::vector<int>(numbers);
  numbers.push_back(0);
  texts = std::vector<std::string>(texts);
  texts.push_back(std::string("a") + texts.front() + "b" + std::to_string(0));
}
