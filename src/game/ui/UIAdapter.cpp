#include "engine/device/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "game/Prelude.h"
#include "game/framework/startup/ModuleConst.h"

namespace Tessel {
namespace {

constexpr float kReferenceWidth = 1920;
constexpr float kReferenceHeight = 1080;
constexpr float kReferenceAspect = 1.7777778f;

// Scales the UI so that all of its reference rectangle shows on a screen of any shape, also after the window changes.
class UIAdapter : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("cs", _cs); }

 private:
  void OnStart() override { ResetCanvasScaler(); }

  void OnUpdate() override {
    if (Screen::Size() != _screen) ResetCanvasScaler();
  }

  void ResetCanvasScaler() {
    _screen = Screen::Size();
    if (_screen.x <= 0 || _screen.y <= 0) return;

    const bool isWider = _screen.x / _screen.y > kReferenceAspect;
    _cs->SetMatch(isWider ? 1 : 0);
    ModuleConst::RealScreenWidth = isWider ? kReferenceHeight / _screen.y * _screen.x : kReferenceWidth;
    ModuleConst::RealScreenHeight = isWider ? kReferenceHeight : kReferenceWidth / _screen.x * _screen.y;
  }

  Handle<CanvasScaler> _cs;
  Vec2 _screen;
};

const ComponentType<UIAdapter> kType("UIAdapter");

}  // namespace
}  // namespace Tessel
