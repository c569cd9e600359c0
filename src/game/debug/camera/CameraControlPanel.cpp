#include <cmath>
#include <functional>
#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/map/model/MMapConst.h"
#include "game/ui/BaseUIPanel.h"
#include "game/world/camera/CameraControl.h"

namespace Tessel {
namespace {

float ToHundredths(float value) {
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100) / 100);
}

float FarthestZoom() {
  return CameraControl::GetIns().viewSize().cameraMaxSize();
}

void SetFarthestZoom(float size) {
  CameraControl::ViewSize limits = CameraControl::GetIns().viewSize();
  limits.cameraMaxOrthographicSize = size;
  CameraControl::GetIns().SetViewSize(limits);
}

// Sliders for the feel of the map's camera. What they set lasts until the game is closed.
class CameraControlPanel : public BaseUIPanel {
  struct Setting {
    std::string name;
    std::string caption;
    float min;
    float max;
    std::function<float()> get;
    std::function<void(float)> set;
    Handle<Text> label = nullptr;
  };

  void OnInit() override {
    AddConstant("inchAcceleratedTime", "惯性(越大放手滑动越远）：", 0.1f, 3, MMapConst::inchAcceleratedTime);
    AddConstant("operationAgility", "双指缩放力度值（越小缩越灵敏）：", 0, 5, MMapConst::operationAgility);
    AddConstant("dragLimit_PIXELS", "拖拽限制距离：（N像素内不移动）", 1, 128, MMapConst::dragLimit_PIXELS);
    AddConstant("CameraFollowSpeed", "摄像机跟随", 0, 50, MMapConst::CameraFollowSpeed);
    Add({"CameraSize", "摄像机最远调节大小：", MMapConst::MinOrthographicSize, 20, FarthestZoom, SetFarthestZoom});
  }

  void OnFrameUpdate(int64_t /*time*/, int /*delta*/) override {
    for (const Setting& setting : _settings) setting.label->SetText(setting.caption + ToText(setting.get()));
  }

  void AddConstant(std::string name, std::string caption, float min, float max, float& constant) {
    Add({std::move(name), std::move(caption), min, max, [&constant] { return constant; },
         [&constant](float value) { constant = value; }});
  }

  // The listener comes last, so that the start value does not count as a change.
  void Add(Setting setting) {
    Bind(setting.label, setting.name);
    const Handle<Slider> slider = GetUIComponet<Slider>(setting.name + "_Slider");
    slider->SetRange(setting.min, setting.max);
    slider->SetValue(setting.get());
    slider->onValueChanged.Add(Callback<void(float)>([set = setting.set](float value) { set(ToHundredths(value)); }));
    _settings.push_back(std::move(setting));
  }

  std::vector<Setting> _settings;
};

const PanelRegistration<CameraControlPanel> kRegistration(UIPanel::CAMERA_GM);

}  // namespace
}  // namespace Tessel
