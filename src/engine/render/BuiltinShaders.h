#pragma once

#include <span>
#include <string_view>

namespace engine {

// The text of the shaders that the engine needs before any content is loaded.
std::span<const std::string_view> BuiltinShaderTexts();

}  // namespace engine
