#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A sprite that other sheets name by number.
class Icon final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 47;
  int DataType() const override { return DATA_TYPE; }

  // With its file extension.
  const std::string& getPath() const { return _path; }

  // The scene that it is downloaded for; 0: the main scene.
  int getSceneId() const { return _sceneId; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("path", _path, Refers::Sprite);
    column("sceneId", _sceneId);
  }

  std::string _path;
  int _sceneId = 0;
};

}  // namespace Tessel
