#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// The sounds of a player character at work; the id is the character's.
class MainPlayer final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 46;
  int DataType() const override { return DATA_TYPE; }

  // A sound group, as are the next two.
  int getDigSound() const { return _digSound; }

  int getCutSound() const { return _cutSound; }
  int getMineSound() const { return _mineSound; }

  // [frames between sounds, frames a second, frame of the first sound], as are the next two.
  const std::vector<int>& getDigActionPara() const { return _digActionPara; }
  int getDigActionParaCount() const { return CountOf(_digActionPara); }
  int getDigActionPara(int idx) const { return ElementOf(_digActionPara, idx); }

  const std::vector<int>& getCutActionPara() const { return _cutActionPara; }
  int getCutActionParaCount() const { return CountOf(_cutActionPara); }
  int getCutActionPara(int idx) const { return ElementOf(_cutActionPara, idx); }

  const std::vector<int>& getMineActionPara() const { return _mineActionPara; }
  int getMineActionParaCount() const { return CountOf(_mineActionPara); }
  int getMineActionPara(int idx) const { return ElementOf(_mineActionPara, idx); }

  const std::string& getDynamicParas() const { return _dynamicParas; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("digSound", _digSound);
    column("cutSound", _cutSound);
    column("mineSound", _mineSound);
    column("digActionPara", _digActionPara);
    column("cutActionPara", _cutActionPara);
    column("mineActionPara", _mineActionPara);
    column("dynamicParas", _dynamicParas);
  }

  int _digSound = 0;
  int _cutSound = 0;
  int _mineSound = 0;
  std::vector<int> _digActionPara;
  std::vector<int> _cutActionPara;
  std::vector<int> _mineActionPara;
  std::string _dynamicParas;
};

}  // namespace Tessel
