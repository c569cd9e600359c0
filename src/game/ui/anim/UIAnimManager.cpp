/*
 * Puts each animation into a list when it is added and scans that list on each frame update,
 * letting go of those that are over. Time and delta travel through fields because ScanAnim is
 * given only the animation.
 */
#include "game/ui/anim/UIAnimManager.h"

#include "engine/base/Log.h"

namespace Tessel {

UIAnimManager::UIAnimManager() {
  _animList.bindFrameScanHaldler({this, &UIAnimManager::ScanAnim});
}

Ref<UIAnimLogic> UIAnimManager::AddAnim(Node& tran, UIAnimLogic::Listener callBack) {
  const auto anim = MakeRef<UIAnimLogic>(tran, std::move(callBack));
  _animList.add(anim);
  return anim;
}

Ref<UIAnimTemplateBase> UIAnimManager::DoTemplate(Node& tran, UIAnimTemplate temp, const Action& callBack,
                                                  bool includeInactive) {
  const Ref<UIAnimLogic> anim = AddAnim(tran);
  auto made = UIAnimTemplateFactory::CreateUIAnimTemplate(*anim, temp, callBack, includeInactive);
  if (made) {
    made->Play();
  } else {
    // The animation is already in the list; Stop marks it as over, so the next scan lets it go.
    anim->Stop();
    callBack();
  }
  return made;
}

void UIAnimManager::DoFrameUpdate(int64_t time, int delta) {
  _time = time;
  _delta = delta;
  _animList.frameScan();
}

bool UIAnimManager::ScanAnim(const Ref<UIAnimLogic>& anim) {
  Guarded("a UI animation", [&] { anim->DoFrameUpdate(_time, _delta); });
  return !anim->IsOver();
}

}  // namespace Tessel
