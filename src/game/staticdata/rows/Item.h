#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// Something that the player keeps in the bag.
class Item final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 3;
  int DataType() const override { return DATA_TYPE; }

  // A BagType. An item of the use-item bag turns into its UseItem outcome when gained.
  int getBagType() const { return _bagType; }

  // 0 ordinary, 1 and 2 special, 3 mission item, 6 important (announced when gained), 10001 crop product.
  int getType() const { return _type; }

  int getName() const { return _name; }
  int getDesc() const { return _desc; }
  int getIconPic() const { return _iconPic; }

  // Gold for one piece sold.
  int getPrice() const { return _price; }

  // Diamonds for 1000 pieces; 0 or less: cannot be bought.
  int getDiamondPrice() const { return _diamondPrice; }

  // Activity items only: [activity, currency it converts into, worth of one piece].
  const std::vector<int>& getGiftDropIDs() const { return _giftDropIDs; }
  int getGiftDropIDsCount() const { return CountOf(_giftDropIDs); }
  int getGiftDropIDs(int idx) const { return ElementOf(_giftDropIDs, idx); }

  // The source that the how-to-get hint tries first: 0 default order, 1 production, 2 exchange, 3 crop.
  int getHintType() const { return _hintType; }

  const std::string& get_desc() const { return _note; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("bagType", _bagType);
    column("type", _type);
    column("name", _name, Refers::Text);
    column("desc", _desc, Refers::Text);
    column("iconPic", _iconPic, Refers::Icon);
    column("price", _price);
    column("diamondPrice", _diamondPrice);
    column("giftDropIDs", _giftDropIDs);
    column("hintType", _hintType);
    column("_desc", _note);
  }

  int _bagType = 0;
  int _type = 0;
  int _name = 0;
  int _desc = 0;
  int _iconPic = 0;
  int _price = 0;
  int _diamondPrice = 0;
  std::vector<int> _giftDropIDs;
  int _hintType = 0;
  std::string _note;
};

}  // namespace Tessel
