#pragma once

namespace packer {

struct Workshop;

// Bundles shaders/, materials/ and models/, each checked by the engine's own reader. The art must be packed by now.
void PackMaterialsAndModels(Workshop& workshop);

}  // namespace packer
