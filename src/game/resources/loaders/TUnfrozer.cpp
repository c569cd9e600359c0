/*
 * Polls an open request and reports its progress, then one final event with the bundle or an error
 * text.
 */
#include "game/resources/loaders/TUnfrozer.h"

namespace Tessel {

void TUnfrozer::Start(std::string fullPath) {
  _fullPath = std::move(fullPath);
  _abcr.emplace(_fullPath);
}

void TUnfrozer::Update() {
  if (!_abcr) return;

  const bool isDone = _abcr->Poll();
  dispatchEvent(EVENT_PROGRESS, _abcr->Progress());
  if (!isDone) return;

  const Ref<Bundle> bundle = _abcr->GetBundle();
  // The request is cleared before the final event, so further updates do nothing until the next
  // Start.
  _abcr.reset();
  if (bundle) {
    dispatchEvent(EVENT_COMPLETE, bundle);
  } else {
    dispatchEvent(EVENT_FAIL, _fullPath + "TUnfrozer.NotifySuccess error. Disk is find file!!!");
  }
}

}  // namespace Tessel
