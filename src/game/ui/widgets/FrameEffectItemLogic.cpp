/*
 * Steps through numbered sprites, driven by VirtualTime. A refresh loads the row and resets the
 * timing; updates then wait out the delay, hold each frame for its gap and move on. A non-looping
 * effect ends after its last frame or at its end stamp, whichever comes first.
 */
#include "game/ui/widgets/FrameEffectItemLogic.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Effect.h"
#include "game/ui/UIItemPool.h"

namespace Tessel {
namespace {

const ItemRegistration<FrameEffectItemLogic> kRegistration(UIItem::FrameEffectItem);

}  // namespace

void FrameEffectItemLogic::OnInit() {
  _sprite = GetNode().GetComponent<Image>();
}

void FrameEffectItemLogic::RefreshUI(int effectId, bool reverse, float factor, bool recyle) {
  _recyle = recyle;
  _effectData = StaticDataFactory::findEffect(effectId);
  // An unknown id sends the item back to the pool, whatever `recyle` says.
  if (!_effectData) return UIItemPool::Recyle(this);

  _delay = _effectData->getDelay();
  _curFrame = 0;
  _maxFrame = _effectData->getFrame() - 1;
  // Whole milliseconds: a rate of 30 gives 33. A rate below 1 counts as 1, which avoids dividing
  // by zero.
  _frameGap = 1000 / std::max<int>(_effectData->getFrameRate(), 1);
  _loop = _effectData->getLoop() == 1;
  // With a delay of 300, 8 frames and a rate of 10, this lies 300 + 8 * 100 = 1100 ms ahead.
  _endStamp = VirtualTime::CurTime + _delay + _effectData->getFrame() * _frameGap;

  _sprite->GetNode().SetLocalScale({reverse ? -factor : factor, factor, factor});
  _sprite->SetAlpha(_delay > 0 ? 0 : 1);
  if (_delay <= 0) ShowFrame();
}

void FrameEffectItemLogic::OnUpdate() {
  if (!_effectData) return;
  if (!_loop && VirtualTime::CurTime > _endStamp) return End();

  if (_delay > 0) {
    _delay -= VirtualTime::Delta;
    if (_delay > 0) return;
    _sprite->SetAlpha(1);
    ShowFrame();
  } else if (_leftTime > 0) {
    _leftTime -= VirtualTime::Delta;
  } else {
    // Without a loop this steps one past the last frame, which ShowFrame takes as the end.
    _curFrame = _loop && _curFrame >= _maxFrame ? 0 : _curFrame + 1;
    ShowFrame();
  }
}

void FrameEffectItemLogic::ShowFrame() {
  if (_curFrame > _maxFrame) return End();

  const std::string path = Format("{0}/{1}_{2}", _effectData->getResPath(), _effectData->getResName(), _curFrame);
  GameManager::SetUISprite(path, _sprite.Get());
  _leftTime = _frameGap;
}

void FrameEffectItemLogic::End() {
  if (_recyle) UIItemPool::Recyle(this);
}

}  // namespace Tessel
