/*
 * Asks the bridge for facts about the device, checks and requests permissions, and opens pages of
 * the system settings. The functions are static and hold no state, so they need neither a delegate
 * nor an instance. Facts and checks are returned by the call itself; requests return nothing.
 */
#pragma once

#include "game/sdk/wrapper/QLFacade.h"

namespace Tessel {

// This module sends no answers.
class QLSdkUtilsDelegate {};

// What the SDK knows about the device, and its ways into the system's settings.
class QLSdkUtils final : public QLFacade<QLSdkUtils, QLSdkUtilsDelegate> {
 public:
  // `QLFacade` uses this name too when it sends the host object, so it has to be reachable from
  // outside the class.
  static constexpr BridgeClass kBridge{"QLSdkUtilsWrapper"};

  // Sizes and amounts come as text like the other facts, so a caller that wants to calculate must
  // parse them and allow for an empty or odd answer.
  static std::string GetTotalMemory() { return Fact("getTotalMemory"); }
  static std::string GetAvailableMemory() { return Fact("getAvailableMemory"); }
  static std::string GetDeviceName() { return Fact("getDeviceName"); }
  static std::string GetDeviceType() { return Fact("getDeviceType"); }
  static std::string GetOsName() { return Fact("getOsName"); }
  static std::string GetOsVersion() { return Fact("getOsVersion"); }
  static std::string GetLanguage() { return Fact("getLanguage"); }
  static std::string GetCountry() { return Fact("getCountry"); }
  static std::string GetScreenSize() { return Fact("getScreenSize"); }
  static std::string GetScreenOrientation() { return Fact("getScreenOrientation"); }
  static std::string GetScreenDensity() { return Fact("getScreenDensity"); }
  static std::string GetDisplayWidth() { return Fact("getDisplayWidth"); }
  static std::string GetDisplayHeight() { return Fact("getDisplayHeight"); }
  static std::string GetGAID() { return Fact("getGAID"); }
  static std::string GetAndroidID() { return Fact("getAndroidID"); }
  // These two exist on another platform only.
  static std::string GetIDFA() { return {}; }
  static std::string GetIDFV() { return {}; }
  // A 64-bit count, since a 32-bit int ends at 2147483647 bytes, about 2 GiB. The bridge method
  // starts with a capital letter, unlike most names here.
  static int64_t GetFreeDiskSpaceBytes() { return kBridge.Call<int64_t>("GetFreeDiskSpaceBytes"); }

  static bool CheckSelfPermission(const std::string& name) { return kBridge.Call<bool>("checkSelfPermission", name); }
  // Returns before the user has decided. `Receive` below ignores everything; permission results
  // are handled in `QLSdk::Receive`, as `OnSdkRequestPermissionResult`.
  static void RequestPermissions(const std::string& names) { kBridge.Call("requestPermissions", names); }
  static bool IsNotificationStatus() { return kBridge.Call<bool>("isNotificationStatus"); }
  static void ShowNotificationSettings() { kBridge.Call("showNotificationSettings"); }
  static void RequestInAppNotificationAuthorization() { kBridge.Call("requestInAppNotificationAuthorization"); }

  static void OpenSystemSettingsHome() { kBridge.Call("OpenSystemSettingsHome"); }
  static void OpenSystemSettingsStorage() { kBridge.Call("OpenSystemSettingsStorage"); }
  static void OpenSystemSettingsApp() { kBridge.Call("OpenSystemSettingsApp"); }

  // Whatever is sent to this module is dropped, so a new callback needs code here as well as a
  // method in the delegate.
  void Receive(const std::string& callback, const std::string& message) override {}

 private:
  // Fixes the return type to text for the getters above; a fact of another type needs its own
  // `Call`, as the free disk space has.
  static std::string Fact(const char* method) { return kBridge.Call<std::string>(method); }
};

}  // namespace Tessel
