#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A map that the player can enter.
class Scene final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 17;
  int DataType() const override { return DATA_TYPE; }

  int getSceneName() const { return _sceneName; }

  // Scenes downloaded in the background after entering this one.
  const std::vector<int>& getPerLoads() const { return _perLoads; }
  int getPerLoadsCount() const { return CountOf(_perLoads); }
  int getPerLoads(int idx) const { return ElementOf(_perLoads, idx); }

  // On the map-switch panel.
  int getIcon() const { return _icon; }

  // On the missions of this scene.
  int getTaskIcon() const { return _taskIcon; }

  // Names "UI/loading/<name>_1.jpg" and "_2.jpg".
  const std::string& getLoadingPic() const { return _loadingPic; }

  // Key-value text for the map-switch panel: "path" (a template in effects/ui_map), "hideicon", "notsetorder".
  const std::string& getEffectPath() const { return _effectPath; }

  // [x, y, z] of that effect.
  const std::vector<float>& getEffectOffset() const { return _effectOffset; }
  int getEffectOffsetCount() const { return CountOf(_effectOffset); }
  float getEffectOffset(int idx) const { return ElementOf(_effectOffset, idx); }

  // On the map-switch panel.
  int getPos_X() const { return _pos_X; }

  int getPos_Y() const { return _pos_Y; }
  const std::string& getPath() const { return _path; }

  // Its place in its chapter and among the explore scenes.
  int getSceneIndex() const { return _sceneIndex; }

  // A SceneType.
  int getMapType() const { return _mapType; }

  // 1: the main scene.
  int getIsMain() const { return _isMain; }

  const std::vector<int>& getSubmaps() const { return _submaps; }
  int getSubmapsCount() const { return CountOf(_submaps); }
  int getSubmaps(int idx) const { return ElementOf(_submaps, idx); }

  int getChapter() const { return _chapter; }

  // [kind, value]: 0 hidden until it opens, 1 shown, 2 mission complete, 3 login days.
  const std::vector<int>& getAppearCon() const { return _appearCon; }
  int getAppearConCount() const { return CountOf(_appearCon); }
  int getAppearCon(int idx) const { return ElementOf(_appearCon, idx); }

  // [kind, value]: 1 has mission, 2 mission complete, 3 player level.
  const std::vector<int>& getOpenCon() const { return _openCon; }
  int getOpenConCount() const { return CountOf(_openCon); }
  int getOpenCon(int idx) const { return ElementOf(_openCon, idx); }

  // [kind, hours]: 1 a fixed time after the next scene is begun, 2 hours after this one is begun.
  const std::vector<int>& getCloseCon() const { return _closeCon; }
  int getCloseConCount() const { return CountOf(_closeCon); }
  int getCloseCon(int idx) const { return ElementOf(_closeCon, idx); }

  // Recipe groups of the travelling shop keeper's goods.
  const std::vector<int>& getSceneRewards() const { return _sceneRewards; }
  int getSceneRewardsCount() const { return CountOf(_sceneRewards); }
  int getSceneRewards(int idx) const { return ElementOf(_sceneRewards, idx); }

  int getBgmMusic() const { return _bgmMusic; }

  // Ambience: [building sound, sea sound group, mountain sound group].
  const std::vector<int>& getEnSound() const { return _enSound; }
  int getEnSoundCount() const { return CountOf(_enSound); }
  int getEnSound(int idx) const { return ElementOf(_enSound, idx); }

  // In thousandths: [resources, rare chests, filler chests].
  const std::vector<int>& getDropFactor() const { return _dropFactor; }
  int getDropFactorCount() const { return CountOf(_dropFactor); }
  int getDropFactor(int idx) const { return ElementOf(_dropFactor, idx); }

  // Special chests, in threes: box group, box number from 1, Drop.
  const std::vector<int>& getSpBoxDrop() const { return _spBoxDrop; }
  int getSpBoxDropCount() const { return CountOf(_spBoxDrop); }
  int getSpBoxDrop(int idx) const { return ElementOf(_spBoxDrop, idx); }

  // Key-value text: "initmid" is the mission given when exploring starts.
  const std::string& getDynamicParas() const { return _dynamicParas; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("sceneName", _sceneName, Refers::Text);
    column("perLoads", _perLoads);
    column("icon", _icon, Refers::Icon);
    column("taskIcon", _taskIcon, Refers::Icon);
    column("loadingPic", _loadingPic, Refers::LoadingPictures);
    column("effectPath", _effectPath, Refers::MapSwitchEffect);
    column("effectOffset", _effectOffset);
    column("pos_X", _pos_X);
    column("pos_Y", _pos_Y);
    column("path", _path, Refers::Map);
    column("sceneIndex", _sceneIndex);
    column("mapType", _mapType);
    column("isMain", _isMain);
    column("submaps", _submaps);
    column("chapter", _chapter);
    column("appearCon", _appearCon);
    column("openCon", _openCon);
    column("closeCon", _closeCon);
    column("sceneRewards", _sceneRewards);
    column("bgmMusic", _bgmMusic, Refers::Sound);
    column("enSound", _enSound);
    column("dropFactor", _dropFactor);
    column("spBoxDrop", _spBoxDrop);
    column("dynamicParas", _dynamicParas);
  }

  int _sceneName = 0;
  std::vector<int> _perLoads;
  int _icon = 0;
  int _taskIcon = 0;
  std::string _loadingPic;
  std::string _effectPath;
  std::vector<float> _effectOffset;
  int _pos_X = 0;
  int _pos_Y = 0;
  std::string _path;
  int _sceneIndex = 0;
  int _mapType = 0;
  int _isMain = 0;
  std::vector<int> _submaps;
  int _chapter = 0;
  std::vector<int> _appearCon;
  std::vector<int> _openCon;
  std::vector<int> _closeCon;
  std::vector<int> _sceneRewards;
  int _bgmMusic = 0;
  std::vector<int> _enSound;
  std::vector<int> _dropFactor;
  std::vector<int> _spBoxDrop;
  std::string _dynamicParas;
};

}  // namespace Tessel
