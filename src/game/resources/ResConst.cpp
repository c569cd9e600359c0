/*
 * Fills and queries the static resource settings that the whole program shares. InitResConfig
 * overwrites paths, addresses and switches in one go and stores the built-in names in lower case,
 * the form both built-in checks compare against. FollowPersistentFolder later rewrites the two
 * cache folders in place. The remaining functions turn platforms into folder names and join listed
 * paths to a cache folder.
 */
#include "game/resources/ResConst.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "game/framework/startup/ModuleConst.h"

namespace Tessel {

void ResConst::InitResConfig(const std::string& streamPath, const std::string& cacheBundlePath,
                             const std::string& cacheImagePath, const std::string& streamUrl,
                             const std::string& remoteUrlBase, bool useVar, const std::vector<std::string>& buildInRes,
                             bool localConfig, const std::string& forceLocalPath, const std::string& project,
                             const std::string& cdnDir, const std::string& fallBackCDN) {
  StreamPath = streamPath;
  BundlePath = cacheBundlePath;
  BinPath = cacheImagePath;
  StreamUrl = streamUrl;
  RemoteResPath = remoteUrlBase;
  UseVar = useVar;
  // Cleared so that a second call replaces the names instead of adding to them. They are lowered
  // once here, and the checks lower only the name they are asked about.
  _buildInRes.clear();
  for (const std::string& name : buildInRes) _buildInRes.push_back(ToLower(name));
  UseLocalConfig = localConfig;
  ForceBinPath = forceLocalPath;
  PROJECT = project;
  cdnRootDir = cdnDir;
  Fallback_RemoteResPath = fallBackCDN;
}

void ResConst::FollowPersistentFolder(const std::string& was, const std::string& now) {
  for (std::string* folder : {&BundlePath, &BinPath}) {
    // The added slash keeps sibling folders out. With `was` "/data/a" and `now` "/data/b",
    // "/data/a/res/" becomes "/data/b/res/", while "/data/ab/res/" stays.
    if (folder->starts_with(was + "/")) *folder = now + folder->substr(was.size());
  }
}

const std::string& ResConst::AssetKey() {
  return ModuleConst::TOKEN;
}

bool ResConst::CheckBuildInRes(const std::string& resName) {
  return UseAllLocalRes || Contains(_buildInRes, ToLower(resName));
}

bool ResConst::CheckBuildInResWithOutVar(const std::string& resName) {
  // Looser than CheckBuildInRes: a built-in name may stand anywhere inside `resName`. With
  // "shader" in the list, "res/shader_x" passes here but not there.
  return std::ranges::any_of(_buildInRes, [&](const std::string& name) { return Contains(ToLower(resName), name); });
}

std::string ResConst::GetPlatformName() {
  return Application::PlatformName();
}

std::string ResConst::GetPlatformForAssetBundles(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::OSXPlayer: return C_Windows;
    case RuntimePlatform::IPhonePlayer: return C_iOS;
    case RuntimePlatform::Android: return C_Android;
    case RuntimePlatform::WebGLPlayer: return C_WebGL;
    case RuntimePlatform::tvOS: return C_tvOS;
    // A platform without a folder name gives an empty string, which callers have to expect.
    default: return {};
  }
}

std::string ResConst::GetPublishPlatform(pubEnum platform) {
  switch (platform) {
    case pubEnum::Android: return C_Android;
    case pubEnum::IOS: return C_iOS;
    case pubEnum::PC: return C_Windows;
  }
  return {};
}

// Leading slashes are dropped before the check, so "/a/b.t" is taken as "a/b.t" below the folder
// and not as an absolute path.
std::optional<std::string> ResConst::CacheFile(const std::string& folder, std::string_view path) {
  while (path.starts_with('/')) path.remove_prefix(1);
  if (!Path::StaysInside(path)) return std::nullopt;
  return Path::Join(folder, path);
}

}  // namespace Tessel
