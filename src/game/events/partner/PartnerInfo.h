#pragma once

#include <string>

#include "engine/base/Collections.h"
#include "game/events/partner/PartnerItemVO.h"

namespace Tessel {

struct PartnerItemSaveData {
  int id = 0;
  int status = 0;
  int64_t inviteFinishTime = 0;
  int consumePhy = 0;
};

// All companions, and those among them that have a role just now.
class PartnerInfo {
 public:
  // Builds the records afresh from the sheet.
  void Init();
  // Merges the saved records into them.
  void UpdateRuntimeData();
  Ref<PartnerItemVO> GetStoryVO(int id);
  void ResumeAllAnimal() const;

  std::string title;
  OrderedMap<int, Ref<PartnerItemVO>> RuntimeItemDict;  // In sheet order.
  OrderedMap<int, PartnerItemSaveData> ServerData;
  Ref<PartnerItemVO> currentVO;  // The one that the next save writes.
  Ref<PartnerItemVO> followVO;
  Ref<PartnerItemVO> comingVO;  // The one announced last.
  Ref<PartnerItemVO> storyVO;
};

}  // namespace Tessel
