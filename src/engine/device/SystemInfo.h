// Facts about the machine. The graphics facts are empty or 0 while there is no window.
#pragma once

#include <string>
#include <vector>

namespace engine {

class SystemInfo {
 public:
  // Tied to the persistent folder, not the hardware: it survives lost preferences and moves with the player's files.
  static std::string DeviceId();
  static std::string DeviceModel();
  static std::string OperatingSystem();
  // Two capital letters from the user's locale, or empty.
  static std::string Country();
  // IPv4, loopback first.
  static std::vector<std::string> HostAddresses();

  static int MemoryMegabytes();
  static std::string ProcessorName();
  static int ProcessorMegahertz();
  static int ProcessorCount();

  static std::string GraphicsVendor();
  static std::string GraphicsName();
  static std::string GraphicsVersion();
  // An estimate: OpenGL ES does not tell.
  static int GraphicsMemoryMegabytes();
  static int RenderTargetCount();
  static bool SupportsAstcTextures();
};

}  // namespace engine
