#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// An offer pushed to players who fit its ranges. A range is [exactly] or [min, max]; zeros accept anyone.
class Discount final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 41;
  int DataType() const override { return DATA_TYPE; }

  int getTitle() const { return _title; }

  // Seconds that it stays open once shown.
  int getDuration() const { return _duration; }

  // DiscountPackage rows.
  const std::vector<int>& getPackageId() const { return _packageId; }
  int getPackageIdCount() const { return CountOf(_packageId); }
  int getPackageId(int idx) const { return ElementOf(_packageId, idx); }

  const std::vector<int>& getLevelRange() const { return _levelRange; }
  int getLevelRangeCount() const { return CountOf(_levelRange); }
  int getLevelRange(int idx) const { return ElementOf(_levelRange, idx); }

  // On the total paid. Here [0, 0] accepts only those who never paid.
  const std::vector<int>& getPaidRange() const { return _paidRange; }
  int getPaidRangeCount() const { return CountOf(_paidRange); }
  int getPaidRange(int idx) const { return ElementOf(_paidRange, idx); }

  const std::vector<int>& getDiamondRange() const { return _diamondRange; }
  int getDiamondRangeCount() const { return CountOf(_diamondRange); }
  int getDiamondRange(int idx) const { return ElementOf(_diamondRange, idx); }

  const std::vector<int>& getPhyRange() const { return _phyRange; }
  int getPhyRangeCount() const { return CountOf(_phyRange); }
  int getPhyRange(int idx) const { return ElementOf(_phyRange, idx); }

  // How often the shop must have been opened.
  int getClickBank() const { return _clickBank; }

  // Not 0: held back while the candy jar is full.
  int getCandyFull() const { return _candyFull; }

  // The layout, a DiscountPackageType.
  int getPackageType() const { return _packageType; }

  // The highest is tried first.
  int getPriority() const { return _priority; }

  const std::string& getBackImg() const { return _backImg; }
  const std::string& getNpcImg() const { return _npcImg; }
  const std::string& getDes() const { return _des; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("title", _title, Refers::Text);
    column("duration", _duration);
    column("packageId", _packageId);
    column("levelRange", _levelRange);
    column("paidRange", _paidRange);
    column("diamondRange", _diamondRange);
    column("phyRange", _phyRange);
    column("clickBank", _clickBank);
    column("candyFull", _candyFull);
    column("packageType", _packageType);
    column("priority", _priority);
    column("backImg", _backImg);
    column("npcImg", _npcImg, Refers::Sprite);
    column("des", _des);
  }

  int _title = 0;
  int _duration = 0;
  std::vector<int> _packageId;
  std::vector<int> _levelRange;
  std::vector<int> _paidRange;
  std::vector<int> _diamondRange;
  std::vector<int> _phyRange;
  int _clickBank = 0;
  int _candyFull = 0;
  int _packageType = 0;
  int _priority = 0;
  std::string _backImg;
  std::string _npcImg;
  std::string _des;
};

}  // namespace Tessel
