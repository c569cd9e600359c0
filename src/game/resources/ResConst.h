#pragma once

#include <optional>

#include "game/Prelude.h"

namespace Tessel {

enum class RuntimePlatform { WindowsPlayer, OSXPlayer, IPhonePlayer, Android, WebGLPlayer, tvOS, Other };
enum class pubEnum { Android, IOS, PC };

// Where resources come from: folders, download addresses, switches and the names of the resource lists.
class ResConst {
 public:
  static constexpr char abAssetKey[] = "resconfig";
  static constexpr char MapObjAssetKey[] = "mapobjects";
  static constexpr char AbConfig[] = "/abconfig.t";
  static constexpr char SceneConfig[] = "mapSource/scene.t";
  static constexpr char IconConfig[] = "qtk/Imgs/iconconfig.t";
  static constexpr char MapObjConfig[] = "/mapobjs.t";
  static constexpr char GameRes[] = "/gameres.t";
  static constexpr char GameTex[] = "/tex.t";
  static constexpr char GameStatic[] = "/qtk.txt";
  static constexpr char LocalConfig[] = "localRes.t";
  static constexpr char ShaderConfig[] = "res/shaders.shader";
  static constexpr char Shader_Game_Config[] = "game.shader";

  static constexpr char C_Android[] = "Android";
  static constexpr char C_iOS[] = "iOS";
  static constexpr char C_tvOS[] = "tvOS";
  static constexpr char C_WebGL[] = "WebGL";
  static constexpr char C_Windows[] = "Windows";
  static constexpr char C_OSX[] = "OSX";

  // The bundle-list types of hot patches, for builds with and without the publisher's services.
  static constexpr int PatchsSDK = 20;
  static constexpr int PatchsNoSDK = 21;

  static void InitResConfig(const std::string& streamPath, const std::string& cacheBundlePath,
                            const std::string& cacheImagePath, const std::string& streamUrl,
                            const std::string& remoteUrlBase, bool useVar, const std::vector<std::string>& buildInRes,
                            bool localConfig, const std::string& forceLocalPath, const std::string& project,
                            const std::string& cdnDir, const std::string& fallBackCDN);

  // The download caches under the persistent folder, for a folder that was moved while the game ran.
  static void FollowPersistentFolder(const std::string& was, const std::string& now);

  // The salt of request tokens.
  static const std::string& AssetKey();

  // Whether the resource is loaded from the built-in ones instead of through the registry. Case does not matter.
  static bool CheckBuildInRes(const std::string& resName);
  static bool CheckBuildInResWithOutVar(const std::string& resName);

  static std::string GetPlatformName();
  static std::string GetPlatformForAssetBundles(RuntimePlatform platform);
  static std::string GetPublishPlatform(pubEnum platform);

  // Whether a file is read from `ForceBinPath` instead of the download cache. None is.
  static bool ForceReadAtPath(const std::string& /*path*/) { return false; }

  // The place of a listed file below a cache folder. Nothing for a path that would leave the folder.
  static std::optional<std::string> CacheFile(const std::string& folder, std::string_view path);

  // The packaged folder, as a path and as an address.
  static inline std::string StreamPath;
  static inline std::string StreamUrl;

  // The download cache, with a closing slash.
  static inline std::string BundlePath;
  static inline std::string BinPath;
  static inline std::string ForceBinPath;

  static inline std::string RemoteResPath;
  static inline std::string Fallback_RemoteResPath;
  static inline std::string PROJECT = "qtk";
  static inline std::string cdnRootDir = "qtk";

  static inline bool UseVar = false;  // Variant atlases.
  static inline bool UseLocalConfig = false;
  static inline bool UseAllLocalRes = false;
  static inline bool ForceUseLocalShader = false;

 private:
  static inline std::vector<std::string> _buildInRes;
};

}  // namespace Tessel
