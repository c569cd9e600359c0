/*
 * Draws one place of the portrait dialogue and moves it between lines. Refresh reads the place's
 * NPC from the Talk row and either sets up a first portrait or cross-fades from the one before,
 * using the sprite and role remembered from the last call. The entrance and exit animations rely
 * on the target position and role that Refresh has stored, so it must run before them. Both images
 * are moved and scaled together, so that one can fade into the other without a jump.
 */
#include "game/story/panels/NpcTalkHeadItem.h"

#include "engine/base/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/resources/icons/IconEx.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Npc.h"
#include "game/staticdata/rows/Talk.h"
#include "game/ui/UIView.h"

namespace Tessel {
namespace {

constexpr float ANIM_TIME = 0.3f;
constexpr float SCALE_MAX = 1;
constexpr float SCALE_MIN = 0.8f;
constexpr float GRAY = 0.6f;

constexpr int kPlacesOnTheLeft = 2;
constexpr float kOffScreen = 1000;
constexpr float kSpeakerInSeconds = 0.53f;
constexpr float kPlateInDelay = 0.25f;
constexpr float kListenerInSeconds = 0.43f;
constexpr float kListenerInDelay = 0.35f;
constexpr float kOutSeconds = 0.65f;
constexpr float kOutDelay = 0.22f;

void SetLook(Image& image, bool speaks, float alpha) {
  const float brightness = speaks ? 1 : GRAY;
  image.SetColor({brightness, brightness, brightness, alpha});
}

// Fades are bound to the graphic, while slides and scales are bound to its node, so both have to
// be killed.
void Reset(Graphic& graphic) {
  Tweens::Kill(graphic);
  Tweens::Kill(graphic.GetNode());
  graphic.SetAlpha(1);
  graphic.GetNode().SetActive(false);
}

}  // namespace

// Names in the panel count from 1: index 0 binds NpcImg1 and NpcImg11, index 3 binds NpcImg4 and
// NpcImg14.
NpcTalkHeadItem::NpcTalkHeadItem(const UIView& panel, int index)
    : _index(index),
      _npcImg1(panel.GetUIComponet<Image>(Format("NpcImg{0}", index + 1))),
      _npcImg2(panel.GetUIComponet<Image>(Format("NpcImg1{0}", index + 1))),
      _nameImg(panel.GetUIComponet<Image>(Format("NameImg{0}", index + 1))),
      _arrowImg(panel.GetUIComponet<Image>(Format("NpcArrowImg{0}", index + 1))),
      _nameTxt(panel.GetUIComponet<Text>(Format("NameTxt{0}", index + 1))) {}

std::array<Image*, 2> NpcTalkHeadItem::Portraits() const {
  return {&*_npcImg1, &*_npcImg2};
}

std::array<Graphic*, 3> NpcTalkHeadItem::Plate() const {
  return {&*_nameImg, &*_arrowImg, &*_nameTxt};
}

void NpcTalkHeadItem::Clear() {
  _isSaying = false;
  // An empty path makes the next Refresh treat its portrait as a first one, with nothing to fade
  // from.
  _lastImageSprite.clear();
  for (Image* portrait : Portraits()) Reset(*portrait);
  for (Graphic* part : Plate()) Reset(*part);
}

void NpcTalkHeadItem::Refresh(const Talk& talk, bool first, float x) {
  _targetX = x;
  // getCurrNPC counts from 1, so a value of 3 makes the place with index 2 the speaker.
  const bool speaks = talk.getCurrNPC() == _index + 1;
  for (Image* portrait : Portraits()) portrait->GetNode().SetActive(false);
  for (Graphic* part : Plate()) {
    Reset(*part);
    part->GetNode().SetActive(speaks);
  }

  const Ref<Npc> npc = StaticDataFactory::findNpc(talk.getNPCS(_index));
  if (!npc) return;

  const std::string path = IconEx::GetIconPathByIconId(npc->getBigPic());
  _nameTxt->SetText(Localization::Get(npc->getName()));
  _npcImg1->GetNode().SetActive(true);
  if (first || _lastImageSprite.empty()) {
    ShowFirstPortrait(path, speaks);
  } else {
    ShowNextPortrait(path, speaks);
  }
  // Stored last, because ShowNextPortrait still needs the old path and the old role.
  _lastImageSprite = path;
  _isSaying = speaks;
}

void NpcTalkHeadItem::ShowFirstPortrait(const std::string& path, bool speaks) {
  GameManager::SetUISprite(path, _npcImg1.Get());
  // A speaker shows on the second image, so the first one gets the same sprite but stays
  // transparent. A listener shows on the first, and the second remains inactive.
  SetLook(*_npcImg1, speaks, speaks ? 0 : 1);
  if (speaks) {
    _npcImg2->GetNode().SetActive(true);
    GameManager::SetUISprite(path, _npcImg2.Get());
    SetLook(*_npcImg2, speaks, 1);
  }

  for (Image* portrait : Portraits()) portrait->GetNode().SetLocalScale(Vec3(speaks ? SCALE_MAX : SCALE_MIN));
  PlaceAt(_targetX);
}

void NpcTalkHeadItem::ShowNextPortrait(const std::string& path, bool speaks) {
  Image& coming = speaks ? *_npcImg2 : *_npcImg1;
  Image& going = speaks ? *_npcImg1 : *_npcImg2;
  _npcImg2->GetNode().SetActive(true);
  GameManager::SetUISprite(path, &coming);
  // The image that fades out gets the old picture, since it may hold another one. When a change of
  // role comes with a new picture, the old therefore blends into the new.
  GameManager::SetUISprite(_lastImageSprite, &going);
  SlideTo(_targetX, ANIM_TIME, /*delay=*/0);

  const bool roleChanges = speaks != _isSaying;
  // With the same role as before there is no fade: the new picture is opaque at once, and only the
  // slide to the new position runs.
  SetLook(coming, speaks, roleChanges ? 0 : 1);
  SetLook(going, speaks, roleChanges ? 1 : 0);
  if (!roleChanges) return;

  for (Image* portrait : Portraits()) Tweens::Scale(portrait->GetNode(), speaks ? SCALE_MAX : SCALE_MIN, ANIM_TIME);
  UiTweens::Fade(coming, 1, ANIM_TIME);
  UiTweens::Fade(going, 0, ANIM_TIME);
}

void NpcTalkHeadItem::ShowNpcInAnim() {
  PlaceAt(OffScreenX());
  if (!_isSaying) return SlideTo(_targetX, kListenerInSeconds, kListenerInDelay);

  SlideTo(_targetX, kSpeakerInSeconds, /*delay=*/0);
  // The plate waits 0.25 s, so the name appears when the speaker's slide of 0.53 s is about half
  // done.
  FadePlate(0, 1, kPlateInDelay);
}

void NpcTalkHeadItem::ShowNpcOutAnim() {
  PlaceAt(_targetX);
  SlideTo(OffScreenX(), kOutSeconds, kOutDelay);
  if (_isSaying) FadePlate(1, 0, /*delay=*/0);
}

void NpcTalkHeadItem::FadePlate(float from, float to, float delay) {
  for (Graphic* part : Plate()) {
    part->SetAlpha(from);
    UiTweens::Fade(*part, to, ANIM_TIME).SetDelay(delay);
  }
}

void NpcTalkHeadItem::PlaceAt(float x) {
  for (Image* portrait : Portraits()) {
    RectTransform& rect = *portrait->GetNode().GetRectTransform();
    // Only x belongs to this code; y stays as the panel has it.
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
  }
}

void NpcTalkHeadItem::SlideTo(float x, float seconds, float delay) {
  for (Image* portrait : Portraits()) Tweens::AnchoredMoveX(portrait->GetNode(), x, seconds).SetDelay(delay);
}

float NpcTalkHeadItem::OffScreenX() const {
  // Each side leaves by its own edge: a target of 320 on the left gives -680, and one of -320 on
  // the right gives 680.
  return _targetX + (_index < kPlacesOnTheLeft ? -kOffScreen : kOffScreen);
}

}  // namespace Tessel
