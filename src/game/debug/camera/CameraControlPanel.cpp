/*
 * Lets the feel of the map camera be tuned with sliders while the game runs. OnInit describes each
 * slider as a Setting with a getter and a setter, and Add connects it to its label and slider on
 * the panel. From then on the slider writes through the setter, and the frame update reads through
 * the getter to refresh the labels.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/map/model/MMapConst.h"
#include "game/staticdata/Localization.h"
#include "game/ui/BaseUIPanel.h"
#include "game/world/camera/CameraControl.h"

namespace Tessel {
namespace {

constexpr int kInertiaCaption = 370319;
constexpr int kPinchCaption = 370320;
constexpr int kDragLimitCaption = 370321;
constexpr int kFollowCaption = 370322;
constexpr int kFarthestCaption = 370323;

// Rounds to two decimals, so 1.23456 becomes 1.23. The scaling is done in double to lose less on
// the way.
float ToHundredths(float value) {
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100) / 100);
}

float FarthestZoom() {
  return CameraControl::GetIns().viewSize().cameraMaxSize();
}

// Changes a copy of the limits and hands the whole set back, so the other limits keep their
// values.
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
    // Filled in by Add before the setting joins the list that the frame update walks.
    Handle<Text> label = nullptr;
  };

  void OnInit() override {
    AddConstant("inchAcceleratedTime", Localization::Get(kInertiaCaption), 0.1f, 3, MMapConst::inchAcceleratedTime);
    AddConstant("operationAgility", Localization::Get(kPinchCaption), 0, 5, MMapConst::operationAgility);
    AddConstant("dragLimit_PIXELS", Localization::Get(kDragLimitCaption), 1, 128, MMapConst::dragLimit_PIXELS);
    AddConstant("CameraFollowSpeed", Localization::Get(kFollowCaption), 0, 50, MMapConst::CameraFollowSpeed);
    Add({"CameraSize", Localization::Get(kFarthestCaption), MMapConst::MinOrthographicSize, 20, FarthestZoom,
         SetFarthestZoom});
  }

  void OnFrameUpdate(int64_t /*time*/, int /*delta*/) override {
    for (const Setting& setting : _settings) setting.label->SetText(setting.caption + ToText(setting.get()));
  }

  // Both functions hold a reference to the constant, so it must outlive the panel. A local
  // variable would not do.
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
    // The listener takes its own copy of the setter, because the setting itself is moved into the
    // list on the next line.
    slider->onValueChanged.Add(Callback<void(float)>([set = setting.set](float value) { set(ToHundredths(value)); }));
    _settings.push_back(std::move(setting));
  }

  std::vector<Setting> _settings;
};

const PanelRegistration<CameraControlPanel> kRegistration(UIPanel::CAMERA_GM);

}  // namespace
}  // namespace Tessel
