#pragma once

#include <string>

namespace Tessel {

// For translators: writes every bubble line of the scripts below `scriptFolder` into `dataFolder`/st.txt, as script,
// text id, speaker and text apart by tabs. Throws JsonSyntaxError.
bool GenStoryInfo2Text(const std::string& scriptFolder, const std::string& dataFolder);

}  // namespace Tessel
