#pragma once

#include <string>

namespace Tessel {

// What the device-profile service is told. The fields are named and ordered as the keys of the request.
struct Device {
  std::string model;
  int width = 0;
  int height = 0;
  std::string sysversion;
  std::string gravendor;
  std::string graname;
  std::string graversion;
  int sysmemory = 0;  // Megabytes, as is the next.
  int gramemory = 0;
  int mrt = 0;  // Render targets that can be drawn to at once.
  std::string processor;
  int processorfrequency = 0;
  int processorcount = 0;
  std::string astc;
};

// What it answers.
struct DeviceResult {
  int level = 0;
  int adjustleft = 0;
  int adjustright = 0;
};

}  // namespace Tessel
