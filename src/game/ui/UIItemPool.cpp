#include "game/ui/UIItemPool.h"

#include <algorithm>
#include <deque>
#include <map>

#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

std::map<UIItem, std::deque<Handle<BaseUIItem>>> pool;

}  // namespace

// A spare stays under its last parent, so it may have been destroyed with it.
Handle<BaseUIItem> UIItemPool::Get(UIItem uiId) {
  auto& spares = pool[uiId];
  while (!spares.empty()) {
    Handle<BaseUIItem> spare = spares.front();
    spares.pop_front();
    if (spare && !spare->GetNode().IsDoomed()) return spare;
  }
  return UICollection::GetIns().GetItem(uiId);
}

void UIItemPool::Recyle(const Handle<BaseUIItem>& logic) {
  if (!logic) return;

  logic->GetNode().SetLocalScale(Vec3(1));
  logic->GetNode().SetActive(false);

  // Queued twice, it would be handed to two owners.
  auto& spares = pool[logic->UIID()];
  if (std::find(spares.begin(), spares.end(), logic) == spares.end()) spares.push_back(logic);
}

void UIItemPool::Recyle(Node& tran) {
  Recyle(tran.GetComponent<BaseUIItem>());
}

}  // namespace Tessel
