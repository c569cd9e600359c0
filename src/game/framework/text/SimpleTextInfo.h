/*
 * Pairs a numeric text id with its content, initially empty.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Tessel {

struct SimpleTextInfo {
  uint32_t TextId = 0;
  std::string Content;
};

}  // namespace Tessel
