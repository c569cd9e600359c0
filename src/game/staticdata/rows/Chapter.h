#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A group of scenes on the map-switch panel.
class Chapter final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 21;
  int DataType() const override { return DATA_TYPE; }

  int getName() const { return _name; }

  // The chapter's map picture.
  int getIcon() const { return _icon; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("name", _name, Refers::Text);
    column("icon", _icon, Refers::Icon);
  }

  int _name = 0;
  int _icon = 0;
};

}  // namespace Tessel
