/*
 * Bursts a group of reward icons out of one point, lets them hop three times and swell, and flies
 * each to the target of its id. Init only stores the request; DoFrameUpdate then runs one stage a
 * frame, through RunStage, and moves on when that reports true. Preparing stages set up the cells,
 * and the moving stages after them evaluate the cells at the time since the stage began. Arrive is
 * the common end, also when no icon is left: it returns the cells to the pool, reports the gains
 * and calls back.
 */
#include "game/hud/flying/ItemFlyTaskNewNew.h"

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/flying/FlyItemLogic.h"
#include "game/hud/flying/ModuleTool.h"
#include "game/inventory/items/ItemEx.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MapCommon.h"
#include "game/ui/UIItemPool.h"

namespace Tessel {
namespace {

// Angles are radians, times seconds and speeds ground units a second.
struct ItemFlyConst {
  static constexpr float G = -9.8f;
  // 60 degrees.
  static constexpr float EveDeg = 1.0471976f;
  static constexpr float PopSpeed = 3;
  static constexpr float AC = 0.5f;
  static constexpr float Three2TwoFactor = 200;
  // 3 degrees.
  static constexpr float FlyDegOffset = 0.05235988f;
  static constexpr float FlyTime = 0.7f;

  static constexpr float BaseScale = 1;
  static constexpr float ScaleMax = 1.2f;
  static constexpr float ScaleMin = 0;
  static constexpr float ScaleTime1 = 0.15f;
  static constexpr float ScaleTime2 = 0.2f;
  static constexpr float ScaleOffset = 0.06f;

  static constexpr float BaseAlpha = 1;
  static constexpr float AlphaMin = 0;
  static constexpr float AlphaTime = 0.3f;
  static constexpr float AlphaOffset = 0.06f;
};

// The hops are twice as wide in the closest view as in the widest.
int GroundToScreenFactor() {
  const Handle<Camera> camera = MapCommon::GetSceneCamera();
  const float max = MMapConst::MaxOrthographicSize;
  // Without a camera the widest view is assumed, which gives 200. The closest view gives 400 and
  // one halfway between gives 300.
  const float size = camera ? camera->OrthographicSize() : max;
  return FloorToInt(((max - size) / (max - MMapConst::MinOrthographicSize) + 1) * ItemFlyConst::Three2TwoFactor);
}

// The frame of one of these stages counts towards the motion that follows it.
bool KeepsClock(ItemFlyStage stage) {
  using enum ItemFlyStage;
  // Other stages restart the clock when they end. With frames of 16 ms, PrepareData2 runs at 16
  // and leaves it alone, so the next hop is first evaluated at 32.
  return stage == PrepareData2 || stage == PrepareData3 || stage == PrepareScale || stage == PrepareFly;
}

}  // namespace

void ItemFlyTaskNewNew::Init(int delay, Node* flyRoot, Vec3 startPos, Vec3 targetPos, int id, int cnt,
                             Action callback) {
  Init(delay, flyRoot, startPos, targetPos, std::vector{id}, std::vector{cnt}, std::move(callback));
}

// `delay` is in milliseconds, as it is compared with the summed frame deltas. Nothing is created
// until the first updates.
void ItemFlyTaskNewNew::Init(int delay, Node* flyRoot, Vec3 startPos, Vec3 /*targetPos*/, std::vector<int> ids,
                             std::vector<int> cnts, Action callback) {
  _delay = delay;
  _flyRoot = flyRoot;
  _startPos = startPos;
  _ids = std::move(ids);
  _cnts = std::move(cnts);
  _callback = std::move(callback);
  _curStateTime = 0;
  _curStage = ItemFlyStage::PrepareData;
}

Handle<Node> ItemFlyTaskNewNew::FlyRoot() const {
  if (!_flyRoot) Debug::Log("飞行节点为空 NULL");
  return _flyRoot;
}

// AddCell leaves the icons inactive, so they stay unseen through the preparing stages and appear
// with the first hop.
void ItemFlyTaskNewNew::ShowView() const {
  for (const PopupCell& cell : _activeCells) cell.GetSprite()->SetActive(true);
}

void ItemFlyTaskNewNew::Dispose() {
  _isDone = true;
  _soundID = 0;
}

void ItemFlyTaskNewNew::DoFrameUpdate(int64_t /*time*/, int delta) {
  if (_curStage == ItemFlyStage::End) return;

  // With nothing left to show, the counters must still learn what was gained.
  std::erase_if(_activeCells, [](const PopupCell& cell) { return !cell.GetSprite(); });
  if (_curStage > ItemFlyStage::PrepareView && _activeCells.empty()) return Arrive();

  _curStateTime += delta;
  // False means that the stage needs more frames.
  if (!RunStage(_curStateTime / 1000.0f)) return;

  if (!KeepsClock(_curStage)) _curStateTime = 0;
  // Stages run in the order in which the enum declares them, so a new one has to be declared at
  // its place in the sequence.
  _curStage = static_cast<ItemFlyStage>(static_cast<int>(_curStage) + 1);
  if (_curStage == ItemFlyStage::End) Arrive();
}

// `seconds` is the time on the stage's clock. Stages that only prepare report true at once and so
// take a single frame.
bool ItemFlyTaskNewNew::RunStage(float seconds) {
  switch (_curStage) {
    case ItemFlyStage::PrepareData:
      _popupOption = MakeRef<PopupOption>();
      // Has to come before PrepareView, which hands this one object to each cell.
      _popupOption->init(ItemFlyConst::G, ItemFlyConst::EveDeg, ItemFlyConst::PopSpeed, ItemFlyConst::AC);
      return true;
    case ItemFlyStage::Wait: return WaitForDelay();
    case ItemFlyStage::PrepareView: PrepareView(); return true;
    case ItemFlyStage::PrepareData2:
    case ItemFlyStage::PrepareData3: PrepareHop(); return true;
    case ItemFlyStage::Popup1:
    case ItemFlyStage::Popup2:
    case ItemFlyStage::Popup3: return RefreshCell(seconds);
    case ItemFlyStage::PrepareScale:
      for (PopupCell& cell : _activeCells) {
        // The first argument is the change in scale, not the final scale: 1.2 - 1 = 0.2.
        cell.prepareScale(ItemFlyConst::ScaleMax - ItemFlyConst::BaseScale, ItemFlyConst::ScaleTime1, /*delay=*/0);
      }
      return true;
    case ItemFlyStage::Scale: return RefreshCellScale(seconds);
    case ItemFlyStage::PrepareFly: PrepareFly(); return true;
    case ItemFlyStage::Fly: return RefreshCellFly(seconds);
    case ItemFlyStage::End: return false;
  }
  return false;
}

bool ItemFlyTaskNewNew::WaitForDelay() const {
  if (_curStateTime < _delay) return false;
  // Reached once a flight, because returning true leaves the stage.
  if (_soundID != 0) GameManager::PlaySoundByID(_soundID);
  return true;
}

void ItemFlyTaskNewNew::PrepareView() {
  _activeCells.clear();
  if (_ids.empty()) return Debug::LogError("道具飞行 count <=0");
  const Handle<Node> flyRoot = FlyRoot();
  // Leaves no cells, so the next update goes straight to Arrive and the gains are still reported.
  if (!flyRoot) return;

  const int factor = GroundToScreenFactor();
  for (int i = 0; i < Count(_ids); ++i) AddCell(i, *flyRoot, factor);
}

// Each icon leaves in its own sector of the circle.
void ItemFlyTaskNewNew::AddCell(int index, Node& flyRoot, int factor) {
  const float sector = 2 * kPi / Count(_ids);
  // With four ids a sector is 90 degrees, and the icon at index 1 leaves between 87 and 183
  // degrees. The 3 degrees on either side let neighbouring sectors overlap a little.
  const float direction = Random::Shared().Range(sector * index - ItemFlyConst::FlyDegOffset,
                                                 sector * (index + 1) + ItemFlyConst::FlyDegOffset);
  const Handle<FlyItemLogic> item = UIItemPool::Get<FlyItemLogic>(UIItem::FlyItem);
  // Only this icon is left out; Arrive goes through the ids, so its gain still counts.
  if (!item) return;

  const int id = _ids[index];
  const std::string itemIcon = ItemEx::GetIconStrByID(id);
  item->SetActive(false);
  // An id without an item icon is taken for a currency.
  item->RefreshUI(itemIcon.empty() ? GameManager::GetMoneyIconStr(id) : itemIcon, /*setNative=*/false,
                  FlyItemLogic::kIconSize, {});
  item->GetNode().SetParent(&flyRoot);

  PopupCell& cell = _activeCells.emplace_back();
  cell.PosOffset = flyRoot.ToLocal(_startPos);
  cell.initCell(_popupOption, direction, item->GetNode(), flyRoot.ToLocal(ModuleTool::GetFlyTargetPos(id)), factor,
                ItemFlyConst::FlyTime * ItemFlyConst::FlyTime);
}

void ItemFlyTaskNewNew::PrepareHop() {
  // The cells share the option, so this is called once a hop and not once a cell.
  _popupOption->fallOff();
  for (PopupCell& cell : _activeCells) cell.preparePop();
}

void ItemFlyTaskNewNew::PrepareFly() {
  using Const = ItemFlyConst;
  for (PopupCell& cell : _activeCells) {
    cell.prepareFly();
    // Shrinking starts at 0.7 - 0.2 - 0.06 = 0.44 seconds and fading, below, at 0.7 - 0.3 - 0.06 =
    // 0.34. Both are over at 0.64, just before the flight's 0.7.
    cell.prepareScale(Const::ScaleMin - Const::BaseScale, Const::ScaleTime2,
                      Const::FlyTime - Const::ScaleTime2 - Const::ScaleOffset);
    cell.prepareAlpha(Const::AlphaMin - Const::BaseAlpha, Const::AlphaTime,
                      Const::FlyTime - Const::AlphaTime - Const::AlphaOffset);
  }
}

bool ItemFlyTaskNewNew::RefreshCell(float seconds) {
  ShowView();
  bool hasLanded = false;
  // `|=` still calls the function after a cell has landed, where `||` would skip the remaining
  // cells for that frame. The first cell to land ends the hop for the whole group.
  for (PopupCell& cell : _activeCells) hasLanded |= cell.processCurPopPos(seconds);
  return hasLanded;
}

bool ItemFlyTaskNewNew::RefreshCellScale(float seconds) {
  bool hasGrown = false;
  for (PopupCell& cell : _activeCells) hasGrown |= cell.processScale(seconds);
  return hasGrown;
}

bool ItemFlyTaskNewNew::RefreshCellFly(float seconds) {
  bool hasArrived = false;
  for (PopupCell& cell : _activeCells) {
    // Only the position decides when the stage ends; the results of scaling and fading are
    // ignored.
    hasArrived |= cell.processCurFlyPos(seconds);
    cell.processScale(seconds);
    cell.processAlpha(seconds);
  }
  return hasArrived;
}

void ItemFlyTaskNewNew::Arrive() {
  // Set first, so that later updates return at once.
  _curStage = ItemFlyStage::End;
  for (const PopupCell& cell : std::exchange(_activeCells, {})) {
    // The flight faded the icon, and the pool would hand it out again that way.
    cell.GetSprite()->GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
    UIItemPool::Recyle(*cell.GetSprite());
  }
  _isDone = true;

  int count = 1;
  for (int i = 0; i < Count(_ids); ++i) {
    // An id without a count of its own takes the previous one, or 1 at the start: three ids with
    // counts 5 and 2 report 5, 2 and 2.
    count = ElementOr(_cnts, i, count);
    ModuleTool::AfterFlyAnim(_ids[i], /*onlyShowAdd=*/true, count);
  }
  // Comes last, when the gains have been reported and the cells are back in the pool.
  _callback();
}

}  // namespace Tessel
