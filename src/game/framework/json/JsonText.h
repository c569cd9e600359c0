#pragma once

#include <string>
#include <string_view>

namespace Tessel {

// The spelling of single values, shared by the JSON writers.

// Appends the text in double quotes, with quotes, backslashes and control characters escaped.
void AppendJsonString(std::string& json, std::string_view text);
// Appends the name as a JSON string, and a colon.
void AppendJsonName(std::string& json, std::string_view name);
// Fixed-point notation. JSON cannot hold an infinity or NaN, so those are written as zero.
void AppendJsonFixed(std::string& json, float value, int decimals);

}  // namespace Tessel
