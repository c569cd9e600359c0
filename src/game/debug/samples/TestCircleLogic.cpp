/*
 * Hands the dial its center, radius, count and gap at start, and lays the item and its clones out
 * on an arc when the refresh button is clicked. The layout waits for that click, so nothing is
 * placed before it. Dial and layout read the same three numbers, which keeps them in step. The
 * nodes stay in one list that later clicks reuse.
 */
#include <cmath>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/debug/samples/CircleDragLogic.h"

namespace Tessel {
namespace {

// Tries the dial out: lays copies of an item on a circle, which the dial turns.
class TestCircleLogic : public Component {
  void Describe(Fields& fields) override {
    fields.Add("centerObj", _centerObj);
    fields.Add("itemObj", _itemObj);
    fields.Add("btnObj", _btnObj);
    fields.Add("refreshBtn", _refreshBtn);
    fields.Add("itemCnt", _itemCnt);
    fields.Add("gapAngle", _gapAngle);
    fields.Add("radius", _radius);
  }

  void OnStart() override {
    if (_refreshBtn) _refreshBtn->onClick.Add({this, &TestCircleLogic::RefreshItem});
    if (_btnObj && _centerObj) {
      _btnObj->Init(*_centerObj, static_cast<float>(_radius), _itemCnt, _gapAngle, /*curIndex=*/0, /*showAnim=*/false);
    }
  }

  void RefreshItem() {
    if (!_centerObj || !_itemObj) return;

    // Hiding the whole list first keeps surplus nodes off the screen when the count has shrunk
    // since the last click.
    for (const Handle<Node>& item : _items) item->SetActive(false);
    for (int i = 0; i < _itemCnt; ++i) {
      // The list grows by at most one node per step, so slot i exists below. Slot 0 is the
      // original item itself, and the clones join it under its parent.
      if (i == Count(_items)) _items.push_back(i == 0 ? _itemObj : _itemObj->Clone(_itemObj->Parent().Get()));

      const float radians = static_cast<float>(i * _gapAngle) * kDegToRad;
      _items[i]->SetActive(true);
      // With a gap of 30 and a radius of 500, item 1 lands near (433, -250) and item 3 at (0,
      // -500).
      _items[i]->GetRectTransform()->SetAnchoredPosition(Vec2(std::cos(radians), -std::sin(radians)) *
                                                         static_cast<float>(_radius));
    }
  }

  Handle<Node> _centerObj;
  Handle<Node> _itemObj;
  Handle<CircleDragLogic> _btnObj;
  Handle<Button> _refreshBtn;
  int _itemCnt = 5;
  int _gapAngle = 30;
  int _radius = 500;
  std::vector<Handle<Node>> _items;
};

const ComponentType<TestCircleLogic> kType("TestCircleLogic");

}  // namespace
}  // namespace Tessel
