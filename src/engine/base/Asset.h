#pragma once

#include <string>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

// Named content that many nodes share: a sprite, a material, a sound, a font, a template.
class Asset : public Object {
 public:
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

 private:
  std::string _name;
};

}  // namespace engine
