// Facts about the machine. The graphics facts are empty or 0 while there is no window.
#pragma once

#include <string>
#include <vector>

namespace engine {

class SystemInfo {
 public:
  // Tied to the persistent folder, not the hardware: it survives lost preferences and moves with the player's files.
  static std::string DeviceId();
  // The id that either of its two copies holds, or empty when neither can be read; changes nothing, where DeviceId
  // would make a new one.
  static std::string StoredDeviceId();
  // Takes an id found elsewhere, such as in a save that knows which device plays each farm, when neither copy could be
  // read: a damaged file is set aside as it was, and both copies are written. False for text that is not an id.
  static bool RestoreDeviceId(const std::string& id);
  // The file that holds the id, in the persistent folder.
  static std::string DeviceIdFile();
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
