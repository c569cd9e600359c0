/*
 * Runs one marker from binding to its end. A bindData call records the target and its cell and
 * hands the timing to Start; after that, repeated Tigger calls do the work. Each step applies the
 * ending rules of the marker's kind, moves the view if the target has moved, lights the sprite
 * once the delay is over, and checks the end time. Requests to end mostly just change the end
 * time, which a later step then acts on.
 */
#include "game/map/model/points/MPointOutInfo.h"

#include "engine/scene/Node.h"
#include "game/framework/core/VirtualTime.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/sprites/MMapSprite.h"

namespace Tessel {
namespace {

constexpr int kBombSelectionFadeMs = 3000;

bool MarksAPlace(PointType type) {
  using enum PointType;
  return type == Ring || type == FOG || type == PointTag || type == PointTagEnd;
}

// Relies on the tool effects standing together in PointType, from DigEffect to MineEffect.
bool IsToolEffect(PointType type) {
  return type >= PointType::DigEffect && type <= PointType::MineEffect;
}

bool LightsItsSprite(PointType type) {
  return type == PointType::Arrow || type == PointType::OnlyLight;
}

Vec2 WorldAnchorOf(int row, int col) {
  const auto map = MapHelper::CurMapData();
  // Without a current map the result is the zero vector. The factor turns map pixels into world
  // units.
  return map ? map->AnchorOf(row, col) * MMapConst::VIEW_PIXEL_FACTOR : Vec2();
}

Vec2 MiddleOf(const MSpriteInfo& sprite) {
  if (const auto view = sprite.Display().As<MMapSprite>()) {
    // Halfway between the corners: a minimum of (2, 4) and a maximum of (6, 10) give (4, 7).
    return view->GetMinPos() + (view->GetMaxPos() - view->GetMinPos()) * 0.5f;
  }
  const auto node = sprite.Display().GetNode();
  return node ? node->Position() : Vec3();
}

}  // namespace

void MPointOutInfo::bindData(MSpriteInfo* sprite, PointType t, int64_t end, int64_t lightDelay, bool ignoreTime) {
  // Each bindData sets only its own kind of target, so dispose a used marker before binding it to
  // another kind; an old sprite would otherwise still win in Name and PositionOverTarget.
  _sprite = sprite;
  Start(t, {_sprite->RowIndex(), _sprite->ColIndex()}, end, lightDelay, ignoreTime);
}

void MPointOutInfo::bindData(MFuncPoint* point, PointType t, int64_t end, int64_t lightDelay, bool ignoreTime) {
  _point = point;
  Start(t, {_point->RowIndex(), _point->ColIndex()}, end, lightDelay, ignoreTime);
}

void MPointOutInfo::bindData(Vec2 index, PointType t, int64_t end, int64_t lightDelay, bool ignoreTime) {
  _index = index;
  const Vec2 pixels = index * static_cast<float>(MMapConst::UNIT_PIXELS);
  // The cell is looked up in the current map, which must exist by now. `_index` keeps the exact
  // position, while the cell serves the fog test.
  Start(t, MapHelper::CurMapData()->getGridIndex(pixels.x, pixels.y), end, lightDelay, ignoreTime);
}

void MPointOutInfo::Start(PointType type, GridIndex cell, int64_t end, int64_t lightDelay, bool ignoreTime) {
  _ptype = type;
  _cell = cell;
  _endTime = end;
  _lightDelayTime = lightDelay;
  _ignoreTime = ignoreTime;
  // Arms the light again, so that Tigger calls updateView once for this binding.
  _delayDone = false;
  MapHelper::DispatchPointOutStart(type, lightDelay);
}

void MPointOutInfo::dispose() {
  // With the type at None, EndsBy reports the marker as ended whatever the time.
  _ptype = PointType::None;
  _sprite = nullptr;
  _point = nullptr;
  _index = {};
  _cell = GridIndex::Zero;
  _endTime = 0;
  _lightDelayTime = 0;
  _delayDone = false;
  _display.Dispose();
}

bool MPointOutInfo::IsSame(const MSpriteInfo* obj) const {
  return _sprite == obj;
}

std::string MPointOutInfo::Name() const {
  if (_sprite) return ToText(_sprite->SpriteId());
  return _point ? ToText(_point->PointId()) : _cell.ToString();
}

Vec3 MPointOutInfo::getDisplayPosition() const {
  return {Position(), 0};
}

Vec2 MPointOutInfo::Position() const {
  if (MarksAPlace(_ptype) || IsToolEffect(_ptype)) return _index;
  if (_ptype == PointType::BombSelected) return WorldAnchorOf(_cell.Row, _cell.Col);
  if (_ptype == PointType::Building_Repair) return _sprite ? MiddleOf(*_sprite) : Vec2();
  if (_ptype == PointType::NeedClear && _sprite) {
    // Integer halves pick a middle cell: from row 10, a sprite 3 rows high gives row 11, and one 4
    // rows high gives row 12.
    return WorldAnchorOf(_cell.Row + _sprite->LogicRowSize() / 2, _cell.Col + _sprite->LogicColSize() / 2);
  }
  return PositionOverTarget();
}

// Tries the sprite's node, then the point's node, and then the stored place. A target whose view
// is not there yet therefore still gets a position from its cell; -1 in the row or column means
// there is no cell, and `_index` is used.
Vec2 MPointOutInfo::PositionOverTarget() const {
  if (const auto node = _sprite ? _sprite->Display().GetNode() : nullptr) {
    const auto view = _sprite->Display().As<MMapSprite>();
    return view && _ptype != PointType::Point ? view->GetMaxPos() : node->Position();
  }
  if (const auto node = _point ? _point->Display().GetNode() : nullptr) return node->Position();
  return _cell.Row == -1 || _cell.Col == -1 ? _index : WorldAnchorOf(_cell.Row, _cell.Col);
}

bool MPointOutInfo::Tigger(int64_t currTime) {
  _currTime = currTime;
  // Comes first so that an end set by these rules takes effect within this same step.
  ApplyRulesOfKind();

  const Vec3 position = getDisplayPosition();
  // `_lastV3` is updated only when a view exists, so a view bound later is still moved on the next
  // step.
  if (position != _lastV3 && _display) {
    _display->updatePos();
    _lastV3 = position;
  }

  if (!_delayDone && currTime >= _lightDelayTime) {
    updateView();
    _delayDone = true;
  }
  // The end time itself counts as over: with an end of 5000, the step at 4999 returns false and
  // the step at 5000 completes the marker.
  if (_ignoreTime || currTime < _endTime) return false;

  DoComplete();
  return true;
}

void MPointOutInfo::ApplyRulesOfKind() {
  if (_ptype == PointType::Point) {
    if (_sprite && !_sprite->IsInFog()) EndAt(0);
  } else if (_ptype == PointType::PointTag || _ptype == PointType::PointTagEnd) {
    if (!MapCommon::IsFogAtPoint(_cell.Row, _cell.Col)) EndAt(0);
  } else if (_sprite && _sprite->IsRecyled()) {
    EndAt(0);
    // Marks the light as done, so the rest of this step does not light a sprite that has been
    // recycled.
    _delayDone = true;
  }
}

void MPointOutInfo::EndAt(int64_t time) {
  _endTime = time;
  // Needed because Tigger ignores the end time while this flag is set.
  _ignoreTime = false;
}

void MPointOutInfo::ImEndTime(PointType type) {
  // The range test relies on the order of PointType. Only the end time changes below, so a marker
  // bound with `ignoreTime` carries on.
  if (type != _ptype || type < PointType::Arrow || type > PointType::PointTagEnd) return;

  _endTime = 0;
  Tigger(VirtualTime::CurTime);
}

void MPointOutInfo::ImEndTime(PointType type, const Object* data) {
  if (type != _ptype) return;

  // NOLINTNEXTLINE(bugprone-branch-clone): a bomb's selection has its own rule between the two that end at once.
  if (MarksAPlace(type)) {
    EndAt(0);
  } else if (type == PointType::BombSelected) {
    if (_sprite != data) return;

    // Counts from the clock of the last step: if that was 10000, the marker ends at 13000.
    EndAt(_currTime + kBombSelectionFadeMs);
    // Set before the view update, so that a view asking DelayEnd during it learns of the fade.
    _delayEnd = true;
    _display.UpdateView();
  } else if (LightsItsSprite(type) ? _sprite == data : data && (_sprite == data || _point == data)) {
    EndAt(0);
  }
}

Handle<MMapSprite> MPointOutInfo::ViewToLight() const {
  return _sprite && LightsItsSprite(_ptype) ? _sprite->Display().As<MMapSprite>() : nullptr;
}

void MPointOutInfo::updateView() {
  if (const auto view = ViewToLight()) view->OnLightRender();
}

void MPointOutInfo::DoComplete() {
  // The light goes out before the marker's own view is disposed. The type and target stay set
  // until dispose.
  if (const auto view = ViewToLight()) view->OnUnLightRender();
  _display.Dispose();
}

}  // namespace Tessel
