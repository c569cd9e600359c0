#include "game/ui/anim/UIAnimManager.h"

#include "engine/base/Log.h"

namespace Tessel {

Ref<UIAnimLogic> UIAnimManager::AddAnim(Node& tran, UIAnimLogic::Listener callBack) {
  return _animList.emplace_back(MakeRef<UIAnimLogic>(tran, std::move(callBack)));
}

Ref<UIAnimTemplateBase> UIAnimManager::DoTemplate(Node& tran, UIAnimTemplate temp, const Action& callBack,
                                                  bool includeInactive) {
  const Ref<UIAnimLogic> anim = AddAnim(tran);
  auto made = UIAnimTemplateFactory::CreateUIAnimTemplate(*anim, temp, callBack, includeInactive);
  if (made) {
    made->Play();
  } else {
    anim->Stop();
    callBack();
  }
  return made;
}

void UIAnimManager::DoFrameUpdate(int64_t time, int delta) {
  for (size_t i = 0; i < _animList.size(); ++i) {
    Guarded("a UI animation", [&] { _animList[i]->DoFrameUpdate(time, delta); });
  }
  std::erase_if(_animList, [](const Ref<UIAnimLogic>& anim) { return anim->IsOver(); });
}

}  // namespace Tessel
