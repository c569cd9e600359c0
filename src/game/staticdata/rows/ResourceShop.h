#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// An offer of the shop that sells physical strength, bombs and temporary workers.
class ResourceShop final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 15;
  int DataType() const override { return DATA_TYPE; }

  // 1 physical strength, 2 bomb, 3 worker.
  std::uint8_t getType() const { return _type; }

  const std::string& getIcon() const { return _icon; }

  // Worker offers: two lines separated by ";".
  int getDesc() const { return _desc; }

  // The item or worker bought.
  int getResourceID() const { return _resourceID; }

  // The amount; for a worker, days.
  int getResourceNum() const { return _resourceNum; }

  int getCostID() const { return _costID; }
  int getCostNum() const { return _costNum; }
  const std::string& get_desc() const { return _note; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("type", _type);
    column("icon", _icon, Refers::Sprite);
    column("desc", _desc, Refers::Text);
    column("resourceID", _resourceID);
    column("resourceNum", _resourceNum);
    column("costID", _costID, Refers::Item);
    column("costNum", _costNum);
    column("_desc", _note);
  }

  std::uint8_t _type = 0;
  std::string _icon;
  int _desc = 0;
  int _resourceID = 0;
  int _resourceNum = 0;
  int _costID = 0;
  int _costNum = 0;
  std::string _note;
};

}  // namespace Tessel
