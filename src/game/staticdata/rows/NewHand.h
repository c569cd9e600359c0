#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// One small step of the tutorial, found by (step, smallStep).
class NewHand final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 33;
  int DataType() const override { return DATA_TYPE; }

  // A NewHandID.
  int getStep() const { return _step; }

  // From 1.
  int getSmallStep() const { return _smallStep; }

  // Its name in analytics.
  const std::string& getBIKey() const { return _bIKey; }

  // [NewHandTrigger, story, function or building]; empty: not started by an event.
  const std::vector<int>& getTrigger() const { return _trigger; }
  int getTriggerCount() const { return CountOf(_trigger); }
  int getTrigger(int idx) const { return ElementOf(_trigger, idx); }

  // The map object pointed at.
  const std::string& getTargetTag() const { return _targetTag; }

  int getDesc() const { return _desc; }

  // Width of the text box.
  int getBackWidth() const { return _backWidth; }

  // The guide's picture; 0 keeps the current one.
  int getNpc() const { return _npc; }

  // The camera size to zoom to.
  float getZoom() const { return _zoom; }

  // The function point to centre on; 0: none.
  int getFocus() const { return _focus; }

  // 1: taps on the map still move the player character.
  int getCanMove() const { return _canMove; }

  // 1: shows the text box.
  int getShowDesc() const { return _showDesc; }

  // Tens: 1 left, 2 right. Units: 1 top, 2 bottom. Otherwise centred.
  int getDescPos() const { return _descPos; }

  int getShowArrow() const { return _showArrow; }

  // A two-digit direction.
  int getArrowDir() const { return _arrowDir; }

  int getArrowOffset() const { return _arrowOffset; }
  int getShowHand() const { return _showHand; }

  // A two-digit direction.
  int getHandDir() const { return _handDir; }

  // 0 tap, 1 harvest, 2 plant, 3 market, 4 produce, 5 exchange.
  int getHandAnim() const { return _handAnim; }

  // 1: a tap anywhere completes it.
  int getClickNext() const { return _clickNext; }

  int getClickThrough() const { return _clickThrough; }

  // Milliseconds that the guide stays once it is complete.
  int getDelayEndTime() const { return _delayEndTime; }

  // Afterwards, [action, story]: 1 next small step, 2 next step, 3 play the story.
  const std::vector<int>& getClickDoWhat() const { return _clickDoWhat; }
  int getClickDoWhatCount() const { return CountOf(_clickDoWhat); }
  int getClickDoWhat(int idx) const { return ElementOf(_clickDoWhat, idx); }

  // 1: completing it saves the whole step as done.
  int getKeyStep() const { return _keyStep; }

  // Of the hole in the mask; a circle's diameter.
  int getWidth() const { return _width; }

  int getHeight() const { return _height; }

  // Of the area that lets taps through.
  int getEventWidth() const { return _eventWidth; }

  int getEventHeight() const { return _eventHeight; }

  // 1: the target is drawn above the mask instead of in a hole.
  int getBtnShow() const { return _btnShow; }

  // A NewHandMaskType.
  int getCoverShape() const { return _coverShape; }

  // 1: uses the mask.
  int getUseCover() const { return _useCover; }

  // 1: the mask can be seen.
  int getShowCover() const { return _showCover; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("step", _step);
    column("smallStep", _smallStep);
    column("bIKey", _bIKey);
    column("trigger", _trigger);
    column("targetTag", _targetTag);
    column("desc", _desc, Refers::Text);
    column("backWidth", _backWidth);
    column("npc", _npc, Refers::Icon);
    column("zoom", _zoom);
    column("focus", _focus);
    column("canMove", _canMove);
    column("showDesc", _showDesc);
    column("descPos", _descPos);
    column("showArrow", _showArrow);
    column("arrowDir", _arrowDir);
    column("arrowOffset", _arrowOffset);
    column("showHand", _showHand);
    column("handDir", _handDir);
    column("handAnim", _handAnim);
    column("clickNext", _clickNext);
    column("clickThrough", _clickThrough);
    column("delayEndTime", _delayEndTime);
    column("clickDoWhat", _clickDoWhat);
    column("keyStep", _keyStep);
    column("width", _width);
    column("height", _height);
    column("eventWidth", _eventWidth);
    column("eventHeight", _eventHeight);
    column("btnShow", _btnShow);
    column("coverShape", _coverShape);
    column("useCover", _useCover);
    column("showCover", _showCover);
  }

  int _step = 0;
  int _smallStep = 0;
  std::string _bIKey;
  std::vector<int> _trigger;
  std::string _targetTag;
  int _desc = 0;
  int _backWidth = 0;
  int _npc = 0;
  float _zoom = 0;
  int _focus = 0;
  int _canMove = 0;
  int _showDesc = 0;
  int _descPos = 0;
  int _showArrow = 0;
  int _arrowDir = 0;
  int _arrowOffset = 0;
  int _showHand = 0;
  int _handDir = 0;
  int _handAnim = 0;
  int _clickNext = 0;
  int _clickThrough = 0;
  int _delayEndTime = 0;
  std::vector<int> _clickDoWhat;
  int _keyStep = 0;
  int _width = 0;
  int _height = 0;
  int _eventWidth = 0;
  int _eventHeight = 0;
  int _btnShow = 0;
  int _coverShape = 0;
  int _useCover = 0;
  int _showCover = 0;
};

}  // namespace Tessel
