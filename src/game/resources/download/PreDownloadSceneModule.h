#pragma once

#include <deque>
#include <set>
#include <unordered_map>

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class BaseResource;

// Knows which resources each map needs, and during play downloads those of the maps that are likely to come next.
class PreDownloadSceneModule : public BaseGameModule {
 public:
  using Resources = std::vector<Ref<BaseResource>>;

  static PreDownloadSceneModule& Get();

  PreDownloadSceneModule();
  void DoFrameUpdate(int64_t currentTime, int delta) override;
  void Dispose() override;

  // Downloading rests from the first to a second after the other.
  void BeforeEnterMap();
  void AfterEnterMap();

  // Works out a map's resources from its object list, one id a line. The first list of a key stays.
  void RegBinToMapObjsArr(const std::string& mapBinKey, const std::string& mapBin, int mapId);
  // Null before that.
  const Resources* BinToMapObjsArr(const std::string& mapBinKey) const;

  // Of the map that is being downloaded: 0 to 1, or -1 when there is none; and its bytes.
  float DownProgress() const { return _downloadProgress; }
  int64_t TotalSize() const { return _totalSize; }

  // Downloads everything that is still remote, whichever map needs it.
  void OnPreLeftRes();

 private:
  void CheckNet();
  void CheckActMap();
  void Enqueue(int sceneId);

  void PerLoadMapReStart();
  void CheckNext();
  void PerLoadNextMap();
  void OnDataBack(BaseResource& objectList);
  void GoOnCurrMapPerLoad();
  void OnLoadProgress(float progress);
  void AllLoadOver();
  void ClearCurrOne();

  bool _preAllSceneOver = false;
  bool _needPre = false;
  bool _isPreing = false;
  bool _isAwaitingObjectList = false;
  int64_t _enterMapTime = 0;
  int64_t _lastCheckMapTime = 0;
  std::set<int> _hasDownloaded;
  std::deque<int> _loadQueue;  // Its head is the map in progress.

  int _currMapId = 0;
  Resources _currResList;
  float _downloadProgress = -1;
  int64_t _totalSize = 0;
  int64_t _currSize = 0;  // What was local already at the last start.
  int64_t _downMapStartTime = 0;

  std::unordered_map<std::string, Resources> _allMapsBinDic;
};

}  // namespace Tessel
