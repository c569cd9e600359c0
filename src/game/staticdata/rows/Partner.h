/*
 * Holds one row of the companion sheet: where the animal starts, what it gives, what unlocks it
 * and what inviting it costs. DeclareColumns ties each sheet column to a member, and the getters
 * only read, so callers cannot alter a row. A list column has three getters: the whole list, its
 * length and one element by index. Nothing here checks or combines the values; that is left to the
 * callers.
 */
#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// An animal companion.
class Partner final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 36;
  int DataType() const override { return DATA_TYPE; }

  // [row, column] of its place at home.
  const std::vector<int>& getInitPos() const { return _initPos; }
  int getInitPosCount() const { return CountOf(_initPos); }
  int getInitPos(int idx) const { return ElementOf(_initPos, idx); }

  // Shown as it stands.
  const std::string& getName() const { return _name; }

  // The PartnerStatus that it starts in.
  int getStatus() const { return _status; }

  // What it gives, a PartnerCapacity.
  int getCapacity() const { return _capacity; }

  // [physical strength a step, energy a step, energy capacity].
  const std::vector<int>& getCapacityProduce() const { return _capacityProduce; }
  int getCapacityProduceCount() const { return CountOf(_capacityProduce); }
  int getCapacityProduce(int idx) const { return ElementOf(_capacityProduce, idx); }

  const std::vector<int>& getCapacityItem() const { return _capacityItem; }
  int getCapacityItemCount() const { return CountOf(_capacityItem); }
  int getCapacityItem(int idx) const { return ElementOf(_capacityItem, idx); }

  int getUnlockType() const { return _unlockType; }

  // The mission that unlocks it.
  int getUnlockTaskId() const { return _unlockTaskId; }

  int getUnlockLevel() const { return _unlockLevel; }
  int getUnlockDesId() const { return _unlockDesId; }

  // The cost of inviting it.
  const std::vector<int>& getInviteItem() const { return _inviteItem; }
  int getInviteItemCount() const { return CountOf(_inviteItem); }
  int getInviteItem(int idx) const { return ElementOf(_inviteItem, idx); }

  // Seconds until it arrives.
  int getInviteDuration() const { return _inviteDuration; }

  int getIcon() const { return _icon; }
  const std::string& getIconBg() const { return _iconBg; }
  int getIconHead() const { return _iconHead; }
  const std::string& getDes() const { return _des; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("initPos", _initPos);
    column("name", _name);
    column("status", _status);
    column("capacity", _capacity);
    // Only the position tells the three numbers apart: [5, 2, 40] means 5 physical strength and 2
    // energy a step, with a capacity of 40. Swapping two of them still loads as a list of ints but
    // changes the meaning.
    column("capacityProduce", _capacityProduce);
    column("capacityItem", _capacityItem, Refers::Reward);
    column("unlockType", _unlockType);
    column("unlockTaskId", _unlockTaskId);
    column("unlockLevel", _unlockLevel);
    // The id of a text, whereas name and des hold their strings directly and so carry no Refers
    // tag.
    column("unlockDesId", _unlockDesId, Refers::Text);
    column("inviteItem", _inviteItem, Refers::Reward);
    column("inviteDuration", _inviteDuration);
    column("icon", _icon, Refers::Icon);
    // A sprite given by name, hence a string, while icon and iconHead are numeric icon ids.
    column("iconBg", _iconBg, Refers::Sprite);
    column("iconHead", _iconHead, Refers::Icon);
    column("des", _des);
  }

  std::vector<int> _initPos;
  std::string _name;
  int _status = 0;
  int _capacity = 0;
  std::vector<int> _capacityProduce;
  std::vector<int> _capacityItem;
  int _unlockType = 0;
  int _unlockTaskId = 0;
  int _unlockLevel = 0;
  int _unlockDesId = 0;
  std::vector<int> _inviteItem;
  int _inviteDuration = 0;
  int _icon = 0;
  std::string _iconBg;
  int _iconHead = 0;
  std::string _des;
};

}  // namespace Tessel
