#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// An advanced offer, chosen by what the player has paid.
class DiscountPro final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 48;
  int DataType() const override { return DATA_TYPE; }

  int getTitle() const { return _title; }

  // Seconds that it stays open once shown.
  int getDuration() const { return _duration; }

  // The base DiscountProPackage.
  int getPackageId() const { return _packageId; }

  // Shown beside it when stepping up; 0: none.
  int getPackageUpId() const { return _packageUpId; }

  // Shown beside it when stepping down; 0: none.
  int getPackageDownId() const { return _packageDownId; }

  // 1: offered first to players who have paid nothing.
  int getIsDefault() const { return _isDefault; }

  // Leaves the base package out: 1 always, 4 when stepping up, 3 otherwise.
  int getPackageCount() const { return _packageCount; }

  const std::vector<int>& getLevelRange() const { return _levelRange; }
  int getLevelRangeCount() const { return CountOf(_levelRange); }
  int getLevelRange(int idx) const { return ElementOf(_levelRange, idx); }

  // [min, max] of the player's payment level.
  const std::vector<float>& getPriceRange() const { return _priceRange; }
  int getPriceRangeCount() const { return CountOf(_priceRange); }
  float getPriceRange(int idx) const { return ElementOf(_priceRange, idx); }

  // [min, max] of the total paid.
  const std::vector<float>& getPaidRange() const { return _paidRange; }
  int getPaidRangeCount() const { return CountOf(_paidRange); }
  float getPaidRange(int idx) const { return ElementOf(_paidRange, idx); }

  const std::string& getBackImg() const { return _backImg; }
  const std::string& getNpcImg() const { return _npcImg; }
  const std::string& getDes() const { return _des; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("title", _title, Refers::Text);
    column("duration", _duration);
    column("packageId", _packageId);
    column("packageUpId", _packageUpId);
    column("packageDownId", _packageDownId);
    column("isDefault", _isDefault);
    column("packageCount", _packageCount);
    column("levelRange", _levelRange);
    column("priceRange", _priceRange);
    column("paidRange", _paidRange);
    column("backImg", _backImg);
    column("npcImg", _npcImg, Refers::Sprite);
    column("des", _des);
  }

  int _title = 0;
  int _duration = 0;
  int _packageId = 0;
  int _packageUpId = 0;
  int _packageDownId = 0;
  int _isDefault = 0;
  int _packageCount = 0;
  std::vector<int> _levelRange;
  std::vector<float> _priceRange;
  std::vector<float> _paidRange;
  std::string _backImg;
  std::string _npcImg;
  std::string _des;
};

}  // namespace Tessel
