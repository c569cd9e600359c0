#pragma once

#include <array>
#include <unordered_map>
#include <unordered_set>

#include "engine/scene/Node.h"
#include "game/framework/core/BaseGameModule.h"
#include "game/framework/core/StateMachine.h"
#include "game/resources/lists/BundleDetail.h"
#include "game/resources/lists/S2CDetail.h"
#include "game/resources/lists/VersionInfo.h"

namespace engine {
class Font;
class Sprite;
}  // namespace engine

namespace Tessel {

class BaseResource;
enum class DataType;

// Where the three resource lists meet: the package's, the server's and the bundle lists. It registers what they name,
// runs the boot's states, and keeps what the boot has loaded for the rest of the run.
class AssetsModule : public BaseGameModule {
 public:
  static constexpr char kMediumFont[] = "font/notosanshans-medium";
  static constexpr char kBlackFont[] = "font/notosanshans-black";
  static constexpr std::array needLoadFonts{kMediumFont, kBlackFont};
  static constexpr std::array needLoadStatic{"staticdata/qtk.txt"};
  static constexpr std::array needLoadMats{
      "material/loading",         "material/gridframe",          "material/cloudmat_mesh", "material/yellowoutline",
      "material/building_simple", "material/yellowuvanioutline", "material/standardtile",  "material/shoalwater",
      "material/seawater",        "material/yellowoutline_mesh"};

  static AssetsModule& Get();

  AssetsModule();
  void InitData() override;
  void DoFrameUpdate(int64_t /*time*/, int /*delta*/) override { _istateMachine.Update(); }
  void OnStaticInit() override;

  // The package's list of files and their digests. Until it has been read, nothing counts as packaged.
  void InitLocalConfig();
  bool LocalConfigInit() const { return _localConfigInit; }
  bool HasResInPackage(const std::string& path) const { return _localConfig.contains(path); }
  std::optional<std::string> TryGetDetailMd5(const std::string& path) const;

  // Take the server's list and run the boot's states from the first. The desktop uses the phones' maps.
  void InitResConfig(std::vector<Ref<S2CDetail>> configs);
  void InitResConfigDesktop(std::vector<Ref<S2CDetail>> configs, const std::vector<Ref<S2CDetail>>& configs_AD);
  void EnterStateMachine();
  void EndStateMachine() { _istateMachine.Destroy(); }
  // Raised by a state that cannot go on. The boot then waits for a new server list.
  Signal<>& BootFailed() { return _bootFailed; }

  const std::vector<Ref<S2CDetail>>& ConfigList() const { return _configList; }
  const VersionInfo& CVersion() const { return _cVersion; }
  const std::string& DownApkURL() const { return _downApkUrl; }
  void SetDownApkURL(std::string url) { _downApkUrl = std::move(url); }
  // Keeps the boot's fonts, shaders, materials and terrain loaded.
  Node& TerraniGo() const { return *_terrainGo; }

  // Registration. A file is read from the package when that has it with the same digest.
  void RegPackagedFile(const std::string& key, DataType type);
  void RegConfigFile(const S2CDetail& detail);
  void RegMapScene(const Ref<S2CDetail>& detail);
  void RegMapRes(const BundleDetail& detail);
  void RegGameRes(const BundleDetail& detail);
  void RegGameTxt(const BundleDetail& detail);
  void RegPatch(const BundleDetail& detail) { _patchList.push_back(detail); }
  const std::vector<BundleDetail>& PatchList() const { return _patchList; }
  // The textures and atlases that are not packaged, by key.
  OrderedMap<std::string, Ref<BaseResource>>& GameResDic() { return _gameResDict; }
  // Queues a remote resource for the boot's download.
  void AddDownRes(const Ref<BaseResource>& res);
  // For a picture of the game-resource table, once the boot knows which scenes show it.
  void AddTexAtlasDownRes(const Ref<BaseResource>& res) { AddDownRes(res); }

  // The server's entry of a map ("home") or of its object list ("home_bin").
  Ref<S2CDetail> GetDetailByName(const std::string& akey) const { return ValueOr(_scenesDic, akey); }

  // Broadcasts EVENT_LOADINGFONT_LOADED.
  void RegFont(const std::string& key, Ref<Font> font);
  Ref<Font> GetFontByKey(const std::string& key) const { return ValueOr(_localFont, key); }

  // Terrain sprites by name; the first of a name stays. No animation has frames of its own.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved in, which the check misses.
  void RegSprite(const std::string& key, Ref<Sprite> sp) { _terrainSpDic.try_emplace(key, std::move(sp)); }
  Ref<Sprite> GetSprite(const std::string& name) const { return ValueOr(_terrainSpDic, name); }
  std::vector<Ref<Sprite>> GetSprites(const std::string& /*key*/) const { return {}; }

  // Loads the tables and lets every module index them. False when the file is damaged.
  bool InitStatic(std::string_view bs);

 private:
  void OnLocalConfigLoaded(BaseResource& resource);
  Ref<BaseResource> Register(const S2CDetail& detail);
  Ref<BaseResource> Register(const BundleDetail& detail, DataType type);
  Ref<BaseResource> PreferPackage(Ref<BaseResource> resource) const;

  std::unordered_map<std::string, Ref<Sprite>> _terrainSpDic;
  std::unordered_map<std::string, Ref<S2CDetail>> _scenesDic;
  std::unordered_map<std::string, std::string> _localConfig;
  std::unordered_map<std::string, Ref<Font>> _localFont;
  std::vector<Ref<S2CDetail>> _configList;
  bool _localConfigInit = false;
  VersionInfo _cVersion;
  std::string _downApkUrl;
  StateMachine _istateMachine;
  Signal<> _bootFailed;
  std::vector<BundleDetail> _patchList;
  OrderedMap<std::string, Ref<BaseResource>> _gameResDict;
  std::unordered_set<std::string> _queuedKeys;
  Handle<Node> _terrainGo;
};

}  // namespace Tessel
