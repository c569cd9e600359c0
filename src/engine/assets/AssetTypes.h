#pragma once

#include <typeinfo>

#include "engine/assets/BundleFile.h"

namespace engine {

// The class that a bundle's entry of that kind becomes.
const std::type_info& ClassOf(AssetKind kind);

}  // namespace engine
