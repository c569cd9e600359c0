#pragma once

#include <string>
#include <utility>

#include "engine/base/Asset.h"

namespace engine {

// A text that travels in a bundle, such as a file that shaders include.
class TextAsset : public Asset {
 public:
  explicit TextAsset(std::string text) : _text(std::move(text)) {}

  const std::string& GetText() const { return _text; }

 private:
  std::string _text;
};

}  // namespace engine
