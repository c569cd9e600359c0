#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// The pictures of a growing crop and the price of planting it; the id is the seed's item id.
class Crop final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 14;
  int DataType() const override { return DATA_TYPE; }

  int getSeedID() const { return _seedID; }
  int getSproutID() const { return _sproutID; }
  int getGrowID() const { return _growID; }
  int getRipeID() const { return _ripeID; }

  // In gold.
  int getPrice() const { return _price; }

  // Scene units by which tips rise over the ripe crop.
  float getCropHeight() const { return _cropHeight; }

  const std::string& get_desc() const { return _note; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("seedID", _seedID, Refers::MapObject);
    column("sproutID", _sproutID, Refers::MapObject);
    column("growID", _growID, Refers::MapObject);
    column("ripeID", _ripeID, Refers::MapObject);
    column("price", _price);
    column("cropHeight", _cropHeight);
    column("_desc", _note);
  }

  int _seedID = 0;
  int _sproutID = 0;
  int _growID = 0;
  int _ripeID = 0;
  int _price = 0;
  float _cropHeight = 0;
  std::string _note;
};

}  // namespace Tessel
