/*
 * Builds a record for each companion in the sheet, then overlays what the save holds. Init has to
 * run first, since the merge only updates records that exist.
 */
#include "game/events/partner/PartnerInfo.h"

#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Partner.h"

namespace Tessel {
namespace {

constexpr int kTitleText = 1070000;

}  // namespace

void PartnerInfo::Init() {
  title = Localization::Get(kTitleText);
  currentVO = followVO = comingVO = storyVO = nullptr;

  RuntimeItemDict.clear();
  for (const Ref<Partner>& row : StaticDataManager::getSheetDatas<Partner>()) {
    // The first row wins if an id occurs twice.
    RuntimeItemDict.try_emplace(row->getId(), MakeRef<PartnerItemVO>(*row));
  }
}

void PartnerInfo::UpdateRuntimeData() {
  for (const auto& [id, saved] : ServerData) {
    const Ref<PartnerItemVO> vo = ValueOr(RuntimeItemDict, id);
    // A saved id that the sheet lacks is skipped.
    if (!vo) continue;

    vo->status = static_cast<PartnerStatus>(saved.status);
    vo->inviteFinishTime = saved.inviteFinishTime;
    vo->consumePhy = saved.consumePhy;
    vo->UpdateCurrentEnergy();
    // An invitation whose time is already up goes straight on to the follow step.
    if (vo->status == PartnerStatus::ShowInviteCD && vo->GetTimeRemaining() < 1) vo->status = PartnerStatus::ShowFollow;
  }
}

Ref<PartnerItemVO> PartnerInfo::GetStoryVO(int id) {
  storyVO = ValueOr(RuntimeItemDict, id);
  return storyVO;
}

void PartnerInfo::ResumeAllAnimal() const {
  for (const auto& [id, vo] : RuntimeItemDict) {
    // The status names what the card offers, not what the companion does: one that can be asked to
    // follow belongs at home, and one that can be told to rest is following.
    if (vo->status == PartnerStatus::ShowFollow) vo->StayHome();
    if (vo->status == PartnerStatus::ShowRest) vo->ActiveFollow();
  }
}

}  // namespace Tessel
