#pragma once

#include <string>
#include <vector>

#include "packer/source/Words.h"

namespace packer {

struct Workshop;

// The JSON script of a story's lines.
std::string CompileStory(const std::vector<SourceLine>& lines);

std::string StoryKey(const std::string& name);
void PackStories(Workshop& workshop);

}  // namespace packer
