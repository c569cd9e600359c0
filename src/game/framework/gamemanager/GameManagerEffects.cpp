/*
 * Shows short-lived visuals: icons that fly to a HUD counter, floating material and cost items,
 * loaded effects and frame effects. Flying icons and floating items come from the UI item pool and
 * go back to it in a callback when their animation is over. A flight is built in steps: take an
 * icon and an empty animation, add the moves and scalings, then play it. Effects from templates
 * are loaded by path and placed in the load callback. Positions have to be local to the layer or
 * parent that receives the item, so world and map positions are converted first.
 */
#include "game/framework/gamemanager/GameManager.h"

#include "engine/scene/Template.h"
#include "game/effects/controllers/EffectItem.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/log/Debug.h"
#include "game/hud/flying/FlyItemLogic.h"
#include "game/hud/flying/ItemFlyTaskNewNew.h"
#include "game/hud/flying/ModuleTool.h"
#include "game/hud/rewards/CommonConsumeItemLogic.h"
#include "game/map/model/MapUtils.h"
#include "game/mapitems/MapItemUtils.h"
#include "game/resources/ResConst.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/resources/icons/IconManager.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIItemPool.h"
#include "game/ui/anim/UIAnimManager.h"
#include "game/ui/widgets/FrameEffectItemLogic.h"

namespace Tessel {
namespace {

using enum UIAnimParaKey;

constexpr int kFlyIconSize = 125;
constexpr int kMaterialIconSize = 100;

// Milliseconds.
constexpr int kFlightTime = 700;
constexpr int kRiseTime = 200;
constexpr int kVanishTime = 200;

// Seconds.
constexpr float kStraightVanishDelay = 0.5f;
constexpr float kCurveVanishDelay = 0.3f;
constexpr float kEffectLife = 2;

constexpr float kRiseHeight = 100;
constexpr float kRisenScale = 1.1f;
constexpr int kCurveSegments = 50;

// The item is parented before it is activated, so it first becomes active in its place in the
// tree. Callers still have to set its position and content.
template <class Logic>
Handle<Logic> ShowItem(UIItem id, Node* parent) {
  Handle<Logic> item = UIItemPool::Get<Logic>(id);
  item->GetNode().SetParent(parent);
  item->GetNode().SetActive(true);
  return item;
}

Vec3 OnFlyLayer(Vec3 worldPos) {
  return MapItemUtils::FlyRoot()->ToLocal(worldPos);
}

// The item's icon on the fly layer, with an empty animation at whose end the HUD's counter is refreshed.
Ref<UIAnimLogic> BeginFlight(int id, Vec3 start, const std::string& showText) {
  const auto item = ShowItem<FlyItemLogic>(UIItem::FlyItem, MapItemUtils::FlyRoot().Get());
  item->RefreshUI(ModuleTool::GetIcon(id), /*setNative=*/false, kFlyIconSize, showText);
  item->GetNode().SetLocalPosition(start);

  // The listener holds the item until the flight ends. Other animation names are ignored, since
  // acting on one would give the icon back to the pool in mid-flight.
  const UIAnimLogic::Listener land([item, id](const std::string& name, UIAnimLogic&) {
    if (name != UIAnimLogic::Over) return;

    UIItemPool::Recyle(item);
    ModuleTool::AfterFlyAnim(id, /*onlyShowAdd=*/false, /*addCnt=*/0);
  });
  return UICollection::AnimManager().AddAnim(item->GetNode(), land);
}

// Callers first add the move that this scaling accompanies, and mark that move with SetExcuteNext.
// The returned action lets them add a start scale, an easing or a delay.
UIAnimActionBase& AddScaleBeside(UIAnimLogic& flight, int time, float target) {
  return flight.AddAction(UIAnimAction::Scale, time).SetPara(TarScale, target).SetExtraAction();
}

// From a start height of 40 the icon rises to 140 in 200 ms, while it grows to 1.1 times its size.
void AddRise(UIAnimLogic& flight, float startY) {
  flight.AddAction(UIAnimAction::AnchorMoveY, kRiseTime)
      .SetPara(StartPos, startY)
      .SetPara(TarPos, startY + kRiseHeight)
      .SetEase(Ease::Linear)
      .SetName("up")
      .SetExcuteNext();
  AddScaleBeside(flight, kRiseTime, kRisenScale).SetPara(StartScale, 1.0f).SetEase(Ease::Linear);
}

// `start` is the point before the rise and serves only to place the control point. From (0, 0) to
// (400, 300) that point is (200, 50): halfway across, but only half the rise height up, so the
// path sags before it climbs to the target.
void AddCurve(UIAnimLogic& flight, Vec3 start, Vec3 target) {
  const Vec3 control(start.x + (target.x - start.x) * 0.5f, start.y + kRiseHeight / 2, 0);
  // The curve begins at the current position because the rise has already moved the icon; using
  // `start` would make it jump back down.
  flight.AddAction(UIAnimAction::BezierLocalMove, kFlightTime)
      .SetPara(StartPos, UIAnimRuntimePara::CurPos)
      .SetPara(TarPos, target)
      .SetPara(ContrlPos, control)
      .SetPara(SegmentNum, kCurveSegments)
      .SetEase(Ease::InCubic)
      .SetExcuteNext();
  // The shrinking starts from the scale that the rise ended with, so the size does not jump
  // between the two phases.
  AddScaleBeside(flight, kFlightTime, 0)
      .SetPara(StartScale, kRisenScale)
      .SetEase(Ease::Linear)
      .SetDelay(kCurveVanishDelay);
}

void PlaceEffect(const CallBackParms& loaded, const std::string& key, Node* parent, Vec3 pos) {
  // The loaded object may be a template to instantiate or a node to use directly. If it is
  // neither, or null, the key is logged and nothing is placed.
  const Ref<Template> source = loaded.loadObject.As<Template>();
  const Handle<Node> effect = source ? source->Instantiate() : Handle<Node>(loaded.loadObject.As<Node>());
  if (!effect) return Debug::LogError("path==" + key + "  不存在");

  effect->GetOrAddComponent<EffectItem>()->Init(kEffectLife);
  effect->SetParent(parent);
  effect->SetLocalPosition(pos);
}

}  // namespace

// Unlike the other flights, this one is handed to the task manager, with the start and target as
// ModuleTool gives them, not converted to the fly layer here.
void GameManager::ShowDropFlyItem(int id, int cnt) {
  const auto task = MakeRef<ItemFlyTaskNewNew>();
  task->Init(/*delay=*/0, MapItemUtils::FlyRoot().Get(), ModuleTool::GetFlyStartPos(id),
             ModuleTool::GetFlyTargetPos(id), id, cnt, /*callback=*/nullptr);
  TesselGame::TaskManager().AddDataTask(task);
}

void GameManager::ShowNormalFlyItem(int id, const std::string& showText) {
  const Vec3 start = OnFlyLayer(ModuleTool::GetFlyStartPos(id));
  const Vec3 target = OnFlyLayer(ModuleTool::GetFlyTargetPos(id));

  const Ref<UIAnimLogic> flight = BeginFlight(id, start, showText);
  flight->AddAction(UIAnimAction::LocalMove, kFlightTime)
      .SetPara(StartPos, start)
      .SetPara(TarPos, target)
      .SetExcuteNext();
  // The delay of 0.5 s and the 200 ms of shrinking add up to the 700 ms of the move, so the icon
  // vanishes just as it arrives.
  AddScaleBeside(*flight, kVanishTime, 0)
      .SetPara(StartScale, UIAnimRuntimePara::CurScale)
      .SetDelay(kStraightVanishDelay);
  flight->Play();
}

void GameManager::ShowUpFlyItem(int id, const std::string& showText) {
  ShowUpFlyItem(id, OnFlyLayer(ModuleTool::GetFlyStartPos(id)), showText);
}

void GameManager::ShowUpFlyItem(int id, Vec3 startPos, const std::string& showText) {
  const Ref<UIAnimLogic> flight = BeginFlight(id, startPos, showText);
  AddRise(*flight, startPos.y);
  AddCurve(*flight, startPos, OnFlyLayer(ModuleTool::GetFlyTargetPos(id)));
  flight->Play();
}

void GameManager::ShowCommonDownMaterial(Node* parent, Vec3 localPos, const std::string& icon) {
  const auto item = ShowItem<FlyItemLogic>(UIItem::FlyItem, parent);
  item->GetNode().SetLocalPosition(localPos);
  item->RefreshUI(icon, /*setNative=*/false, kMaterialIconSize, /*showText=*/"");
  item->ShowDownDisapper(Action([item] { UIItemPool::Recyle(item); }));
}

void GameManager::ShowCommonConsume(Node* parent, Vec3 localPos, const std::string& txt, const std::string& icon) {
  const auto item = ShowItem<CommonConsumeItemLogic>(UIItem::CommonConsumeItem, parent);
  item->GetNode().SetLocalPosition(localPos);
  item->RefreshUI(icon, txt);
  item->ShowUpDisapper(Action([item] { UIItemPool::Recyle(item); }));
}

// Nothing is shown if the parent has gone by the time the template is there.
void GameManager::ShowEffect(const std::string& path, Node* parent, Vec3 pos) {
  // Callers pass the path without its extension: "Fx/Boom" becomes "fx/boom.prefab".
  const std::string key = ToLower(path + ".prefab");
  const auto place = [key, parent, pos](const CallBackParms& loaded) { PlaceEffect(loaded, key, parent, pos); };
  // A parent is also handed to the load callback as its owner, because `place` holds only a raw
  // pointer to it. Without a parent there is no owner to tie the callback to.
  GameObjectManager::GetIns().LoadObject(key, parent ? OnLoadOver(parent, place) : OnLoadOver(place), {},
                                         ResourceType::AssetType_prefab, /*source=*/nullptr, ResConst::UseAllLocalRes);
}

void GameManager::ShowEffectByMapPos(const std::string& path, Vec3 pos) {
  Node* layer = MapItemUtils::EffectRoot().Get();
  // The map position is converted at the time of the call, not when the template arrives.
  ShowEffect(path, layer, MapUtils::MapWorldPos2UIPos(pos, layer));
}

void GameManager::ShowEffectByUIPos(const std::string& path, Node* parent, Vec3 pos) {
  ShowEffect(path, parent, pos);
}

void GameManager::ShowFrameEffect(int id, Vec3 pos, float xOffset, float yOffset, bool reverse, float factor) {
  Node* layer = MapItemUtils::EffectRoot().Get();
  const auto item = ShowItem<FrameEffectItemLogic>(UIItem::FrameEffectItem, layer);
  // The offsets are added after the conversion, so they count in the layer's units and not in map
  // units.
  item->GetNode().SetLocalPosition(MapUtils::MapWorldPos2UIPos(pos, layer) + Vec3(xOffset, yOffset, 0));
  item->RefreshUI(id, reverse, factor, /*recyle=*/true);
}

// The caller gets the item back and decides through `recyle` what ShowFrameEffect fixes to true.
Handle<FrameEffectItemLogic> GameManager::ShowFrameUIEffect(int id, Node* parent, bool recyle) {
  auto item = ShowItem<FrameEffectItemLogic>(UIItem::FrameEffectItem, parent);
  item->RefreshUI(id, /*reverse=*/false, /*factor=*/1, recyle);
  return item;
}

void GameManager::SetUISprite(const std::string& path, Image* img, bool nativeSize) {
  IconManager::GetIns().SetIcon(path, img, nativeSize);
}

Ref<Sprite> GameManager::GetUISprite(const std::string& /*path*/) {
  return nullptr;
}

}  // namespace Tessel
