/*
 * Facts about the machine are read from the system's files, SDL or OpenGL when asked for; the
 * device's id is the one thing made and kept here. DeviceId looks in the id's file, then in the
 * sealed copy, then takes a random id, and leaves the result in both places. StoredDeviceId looks
 * in the same order but writes nothing, and RestoreDeviceId writes an id that the caller found.
 * Without a persistent folder nothing is written, and an id lasts only for the run.
 */
#include "engine/device/SystemInfo.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/device/Application.h"
#include "engine/device/ProtectedStore.h"
#include "engine/device/Window.h"

namespace engine {
namespace {

constexpr std::size_t kDeviceIdBytes = 16;
// The guest sign-in knows the player by the device's id alone: a new one signs in as a new player, and the farm seems
// gone. So it is kept twice, in a file of its own and sealed among the preferences, and either gives it back when the
// other is lost or damaged.
constexpr const char* kDeviceIdFile = "device-id";
constexpr const char* kDeviceIdSecret = "DeviceId";
// Graphics memory is taken to be a quarter of the system's: 16384 megabytes give 4096.
constexpr int kMemoryPerGraphicsMemory = 4;

// A file that cannot be opened gives an empty line, the same as an empty file.
std::string FirstLine(const std::string& path) {
  std::string line;
  std::getline(std::ifstream(path), line);
  return std::string(Trim(line));
}

// The file repeats its labels for every processor; the first match answers for all of them.
std::string ProcessorFact(std::string_view label) {
  std::ifstream facts("/proc/cpuinfo");
  for (std::string line; std::getline(facts, line);) {
    if (line.starts_with(label)) return std::string(Trim(line.substr(line.find(':') + 1)));
  }
  return "";
}

// OpenGL answers only while a context exists, and may return null even then; both cases give an
// empty text.
std::string GraphicsFact(GLenum name) {
  const GLubyte* text = Window::IsOpen() ? glGetString(name) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

// 16 bytes written as hex make 32 digits, in capitals or not.
bool IsDeviceId(std::string_view text) {
  return text.size() == 2 * kDeviceIdBytes &&
         std::ranges::all_of(text, [](char letter) { return std::isxdigit(static_cast<unsigned char>(letter)); });
}

// What the damaged file's id was replaced by.
enum class Replacement { CopyAmongPreferences, NewId, IdFoundInSave };

// A damaged file is kept as it was, and says on stderr and in the log which file it was and what became of the farm.
void SetAsideDamaged(const std::string& path, Replacement replacement) {
  const std::string aside = Files::SetAsideName(path);
  const std::string kept = Files::Rename(path, aside) ? "The file is kept as it was, as " + aside : "It";
  const std::string damaged = "The device's id in " + path + " is damaged";
  const std::string noCopy = damaged + ", and the preferences hold no copy of it. " + kept;
  switch (replacement) {
    case Replacement::CopyAmongPreferences:
      return Log::Warning(damaged + ". " + kept +
                          ", and is written afresh from the copy among the preferences: the game signs in to the same "
                          "farm.");
    case Replacement::NewId:
      return Log::Error(noCopy + "; the game signs in as a new player, and leaves the farm of the old id as it was.");
    case Replacement::IdFoundInSave:
      return Log::Warning(noCopy + ", and the id of the farm that was found in the save is written in its place.");
  }
}

// The two copies are written independently, so a folder that refuses the file still leaves the
// sealed one. FirstLine drops the line break again when the file is read.
void Keep(const std::string& path, const std::string& id) {
  if (!Files::Write(path, id + "\n")) Log::Error("Cannot write " + path);
  ProtectedStore::Set(kDeviceIdSecret, id);
}

}  // namespace

std::string SystemInfo::DeviceId() {
  // Made once, so that repeated calls agree even when neither copy could be written.
  static const std::string idOfThisRun = ToHex(SecureRandomBytes(kDeviceIdBytes));
  if (Application::PersistentFolder().empty()) return idOfThisRun;

  const std::string path = SystemInfo::DeviceIdFile();
  const std::string stored = FirstLine(path);
  if (IsDeviceId(stored)) {
    // Sealing takes a new nonce each time, so the sealed text would differ even for the same id.
    // Comparing first spares the preferences a write at every call.
    if (ProtectedStore::Get(kDeviceIdSecret) != stored) ProtectedStore::Set(kDeviceIdSecret, stored);
    return stored;
  }

  const std::string copy = ProtectedStore::Get(kDeviceIdSecret);
  const std::string id = IsDeviceId(copy) ? copy : idOfThisRun;
  // A file that exists at this point holds no valid id. It has to be moved away before Keep writes
  // to the same path; a file that is merely absent needs no report.
  if (Files::Exists(path)) {
    // An invalid copy can never equal the id, which is then the random one of this run, so
    // equality means that the copy was used.
    SetAsideDamaged(path, id == copy ? Replacement::CopyAmongPreferences : Replacement::NewId);
  }
  Keep(path, id);
  return id;
}

std::string SystemInfo::DeviceIdFile() {
  return Path::Join(Application::PersistentFolder(), kDeviceIdFile);
}

std::string SystemInfo::StoredDeviceId() {
  if (Application::PersistentFolder().empty()) return "";

  const std::string stored = FirstLine(DeviceIdFile());
  if (IsDeviceId(stored)) return stored;
  const std::string copy = ProtectedStore::Get(kDeviceIdSecret);
  return IsDeviceId(copy) ? copy : "";
}

bool SystemInfo::RestoreDeviceId(const std::string& id) {
  if (Application::PersistentFolder().empty() || !IsDeviceId(id)) return false;

  const std::string path = SystemInfo::DeviceIdFile();
  // Only a damaged file is set aside. One that holds a valid id is replaced by Keep.
  if (Files::Exists(path) && !IsDeviceId(FirstLine(path))) SetAsideDamaged(path, Replacement::IdFoundInSave);
  Keep(path, id);
  // Says that the id was accepted; a write that fails is only logged.
  return true;
}

std::string SystemInfo::DeviceModel() {
  const std::string model = FirstLine("/sys/class/dmi/id/product_name");
  return model.empty() ? "PC" : model;
}

std::string SystemInfo::OperatingSystem() {
  utsname system{};
  uname(&system);
  return Format("{0} {1}", system.sysname, system.release);
}

// SDL lists the locales by preference in one block, which a single SDL_free releases. Only the
// first is looked at, and it may name a language without a country.
std::string SystemInfo::Country() {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->country ? locales->country : "";
}

std::vector<std::string> SystemInfo::HostAddresses() {
  std::vector<std::string> addresses;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return addresses;

  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface may have no address at all, so the pointer is tested before its family is read.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
    // inet_ntoa reuses one buffer, so its text is copied into the list before the next call
    // overwrites it.
    addresses.push_back(inet_ntoa(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr));
  }
  return addresses;
}

int SystemInfo::MemoryMegabytes() {
  return SDL_GetSystemRAM();
}

std::string SystemInfo::ProcessorName() {
  return ProcessorFact("model name");
}

int SystemInfo::ProcessorMegahertz() {
  const int kilohertz = ParseInt(FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
  // The kernel gives the highest frequency in kilohertz, so 3600000 becomes 3600. Without that
  // file the processor's listed speed serves, which may be the current one and so change between
  // calls.
  return kilohertz > 0 ? kilohertz / 1000 : RoundToInt(ParseDouble(ProcessorFact("cpu MHz")));
}

int SystemInfo::ProcessorCount() {
  return SDL_GetCPUCount();
}

std::string SystemInfo::GraphicsVendor() {
  return GraphicsFact(GL_VENDOR);
}
std::string SystemInfo::GraphicsName() {
  return GraphicsFact(GL_RENDERER);
}
std::string SystemInfo::GraphicsVersion() {
  return GraphicsFact(GL_VERSION);
}

int SystemInfo::GraphicsMemoryMegabytes() {
  return Window::IsOpen() ? MemoryMegabytes() / kMemoryPerGraphicsMemory : 0;
}

int SystemInfo::RenderTargetCount() {
  // Stays 0 when there is no window to ask.
  GLint count = 0;
  if (Window::IsOpen()) glGetIntegerv(GL_MAX_DRAW_BUFFERS, &count);
  return count;
}

bool SystemInfo::SupportsAstcTextures() {
  // The extensions come as one long text, which is empty without a window, so the answer is then
  // false.
  return Contains(GraphicsFact(GL_EXTENSIONS), "GL_KHR_texture_compression_astc_ldr");
}

}  // namespace engine
