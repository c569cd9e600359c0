/*
 * Drives taps, drags and keys through UI trees built from markup, then checks which components
 * react and in what order. The probe components append "node event" lines to the shared list
 * heard, so one list shows how events to different nodes interleave. The fixture empties that list
 * for each test, and the drag test empties it again between gestures. Other tests query the
 * raycaster directly or read a widget's state once the input has been through its frames.
 */
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/UiFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;

void Hear(const Component& listener, const char* event) {
  heard.push_back(listener.GetNode().Name() + " " + event);
}

// The overrides do not call Button's own handlers, so a probe records an event and does nothing
// else with it.
class PressProbe : public Button {
  void OnPointerEnter(const PointerEvent&) override { Hear(*this, "enter"); }
  void OnPointerDown(const PointerEvent&) override { Hear(*this, "down"); }
  void OnPointerUp(const PointerEvent&) override { Hear(*this, "up"); }
  void OnPointerClick(const PointerEvent&) override { Hear(*this, "click"); }
  void OnPointerExit(const PointerEvent&) override { Hear(*this, "exit"); }
};

class DragProbe : public Component, public DragHandler {
  void OnBeginDrag(const PointerEvent&) override { Hear(*this, "begin"); }
  void OnDrag(const PointerEvent&) override { Hear(*this, "drag"); }
  void OnEndDrag(const PointerEvent&) override { Hear(*this, "end"); }
};

// The strings are the element names by which the markup below asks for the probes.
const ComponentType<PressProbe> kPressProbeType("PressProbe");
const ComponentType<DragProbe> kDragProbeType("DragProbe");

class UiPointer : public UiFixture {
 protected:
  UiPointer() { heard.clear(); }

  // Keeps the raycaster's order, topmost node first.
  std::vector<std::string> HitsAt(Vec2 point) const {
    std::vector<std::string> names;
    for (const Handle<Node>& node : EventSystem::RaycastAll(OnScreen(point))) names.push_back(node->Name());
    return names;
  }

  static void Strike(Key key) {
    Input::QueueKey(key, true);
    Input::QueueKey(key, false);
    Frames(2);
  }
};

TEST_F(UiPointer, TapRisesFromTheTopmostGraphicToItsHandler) {
  // Icon is fully transparent yet still catches the pointer. A has no graphic of its own, so the
  // events must rise to it from Icon, while Below, covered at the same point, stays silent.
  Build(R"(<Rect name="Below"><Image/><PressProbe/></Rect>
           <Rect name="A"><PressProbe/><Rect name="Icon"><Image color="#00000000"/></Rect></Rect>)");
  Tap({0, 0});
  EXPECT_THAT(heard, ElementsAre("A enter", "A down", "A up", "A click", "A exit"));
}

TEST_F(UiPointer, DragStaysWithThePressedNodeAndEndsAfterUp) {
  Build(R"(<Rect name="Outer"><DragProbe/><Rect name="A"><Image/><PressProbe/><DragProbe/></Rect></Rect>)");
  Press({0, 0});
  // Two units make one pixel here: 18 is nine pixels, and the later 30 is fifteen, which does
  // start a drag.
  MoveTo({18, 0});
  EXPECT_THAT(heard, ElementsAre("A enter", "A down")) << "nine pixels are no drag";

  heard.clear();
  MoveTo({30, 0});
  Release({30, 0});
  // A is both the pressed and the dragged node, so a release over it still clicks. Outer hears
  // nothing because A handles the drag itself.
  EXPECT_THAT(heard, ElementsAre("A begin", "A drag", "A up", "A click", "A end", "A exit"));

  heard.clear();
  Press({0, 0});
  MoveTo({400, 0});
  Release({400, 0});
  // At 400 the pointer has left A, so the exit precedes the drag and the release brings no click,
  // yet drag and up still go to A.
  EXPECT_THAT(heard, ElementsAre("A enter", "A down", "A exit", "A begin", "A drag", "A up", "A end"));
}

TEST_F(UiPointer, DraggingAViewReleasesTheButtonInItWithoutAClick) {
  Build(R"(<Rect name="View"><DragProbe/><Rect name="A"><Image/><PressProbe/></Rect></Rect>)");
  Press({0, 0});
  MoveTo({30, 0});
  Release({30, 0});
  // The drag belongs to View, not to the pressed node, so A gets its up as the drag begins instead
  // of at the release.
  EXPECT_THAT(heard, ElementsAre("A enter", "A down", "View begin", "A up", "View drag", "View end", "A exit"));
}

TEST_F(UiPointer, HiddenNodeHearsNoMoreAndCancelledTouchDoesNotClick) {
  Build(R"(<Rect name="A"><Image/><DragProbe/></Rect> <Rect name="B" pos="300 0"><Image/><PressProbe/></Rect>)");
  Press({0, 0});
  MoveTo({30, 0});
  // Hidden in mid-drag, A must hear neither the move to 40 nor an end.
  root->Find("A")->SetActive(false);
  Release({40, 0});

  Press({300, 0});
  // A cancel still sends up and exit, so that B is not left pressed.
  Input::QueueCancel();
  Frames(2);
  EXPECT_THAT(heard, ElementsAre("A begin", "A drag", "B enter", "B down", "B up", "B exit"));
}

TEST_F(UiPointer, ButtonIsSelectedInItsClickAndMayDestroyItself) {
  Build(
      R"(<Rect name="Below"><Image/><PressProbe/></Rect> <Rect name="A"><Image/><Button interactable="false"/></Rect>)");
  std::vector<std::string> selected;
  Get<Button>("A").onClick.Add(Action([&] {
    // The name is copied before the node goes, and the selection must already be A while the click
    // callbacks run.
    selected.push_back(EventSystem::Selected()->Name());
    root->Find("A")->DestroyNow();
  }));

  Tap({0, 0});
  EXPECT_THAT(selected, IsEmpty());

  Get<Button>("A").SetInteractable(true);
  Tap({0, 0});
  EXPECT_THAT(selected, ElementsAre("A"));
  // Below stays silent in both taps: A takes the pointer even while it is not interactable.
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(UiPointer, RaycastFollowsMasksGroupsAndOrderOverrides) {
  Build(R"(<Rect name="Mask"><RectMask/>
             <Rect name="Clipped" size="400"><Image/></Rect>
             <Rect name="Raised" size="400"><Image/><Canvas overrideSorting="true" sortingOrder="5"/><Raycaster/></Rect>
             <Rect name="OnlyShown" size="400"><Image/><Canvas overrideSorting="true" sortingOrder="99"/></Rect>
           </Rect>
           <Rect name="Cover" anchor="fill"><Image/></Rect>
           <Rect name="Decor"><Image raycastTarget="false"/></Rect>
           <Rect name="Flat" scale="0"><Image/></Rect>
           <Rect name="Ghost"><CanvasGroup blocksRaycasts="false"/><Rect name="InGhost"><Image/></Rect></Rect>)");
  // OnlyShown has the highest order but no Raycaster on its canvas, so it is drawn without being
  // hit.
  EXPECT_THAT(HitsAt({0, 0}), ElementsAre("Raised", "Cover", "Clipped"));
  // The 400-wide rects reach 200 to each side, so 150 is inside them but outside Mask. Raised
  // escapes the clipping through its sorting override.
  EXPECT_THAT(HitsAt({150, 0}), ElementsAre("Raised", "Cover"));

  Get<Canvas>("Raised").SetOverrideSorting(false);
  // Without the override Raised falls back to tree order, under Cover and over its earlier sibling
  // Clipped, and Mask clips it again.
  EXPECT_THAT(HitsAt({0, 0}), ElementsAre("Cover", "Raised", "Clipped"));
  EXPECT_THAT(HitsAt({150, 0}), ElementsAre("Cover"));
}

TEST_F(UiPointer, ToggleGroupTellsTheOldToggleFirstAndOnlyOfRealChanges) {
  Build(R"(<Rect name="Tabs"><ToggleGroup/>
             <Rect name="A"><Image/><Toggle group="Tabs" isOn="true"/></Rect>
             <Rect name="B" pos="200 0"><Image/><Toggle group="Tabs"/></Rect></Rect>)");
  for (const char* name : {"A", "B"}) {
    Toggle& toggle = Get<Toggle>(name);
    // The capture refers to the component itself, not to the loop's local name for it, so it stays
    // valid after the iteration.
    toggle.onValueChanged.Add(Callback<void(bool)>([&toggle](bool on) { Hear(toggle, on ? "on" : "off"); }));
  }

  Tap({200, 0});
  Tap({200, 0});
  Get<Toggle>("B").SetOn(true);
  Get<Toggle>("A").SetOn(true);
  // The second tap on B and SetOn(true) on it add nothing, since B is already on.
  EXPECT_THAT(heard, ElementsAre("A off", "B on", "B off", "A on"));
}

TEST_F(UiPointer, SliderFollowsThePointerWithinItsRange) {
  Build(R"(<Rect name="S" size="400 40"><Image/><Slider min="4" max="8" handle="Knob"/><Rect name="Knob"/></Rect>)");
  std::vector<float> values;
  Get<Slider>("S").onValueChanged.Add(Callback<void(float)>([&](float value) { values.push_back(Round(value)); }));

  Press({-100, 0});
  MoveTo({700, 0});
  Release({800, 0});
  // The track runs from -200 to 200, so -100 is a quarter of the way: 4 + 0.25 * 4 = 5. 700 is
  // held at 8, and the release further out reports no new value.
  EXPECT_THAT(values, ElementsAre(5, 8));
  EXPECT_EQ(root->Find("Knob")->LocalPosition().x, 200);
}

TEST_F(UiPointer, InputFieldEditsByCharacterAndKeepsTheCaretInView) {
  Build(R"(<Rect name="F" size="200 60"><Image/><InputField label="Label" placeholder="Hint" characterLimit="30"/>
             <Rect name="Label" anchor="fill"><Text align="left"/></Rect> <Rect name="Hint"><Text text="Name"/></Rect>
           </Rect>)");
  InputField& field = Get<InputField>("F");
  Tap({0, 0});
  Input::QueueText("a农场");
  Frames();
  Strike(Key::LeftArrow);
  // The caret now stands before the last character, so this removes the middle one whole, though
  // it takes three bytes in UTF-8.
  Strike(Key::Backspace);
  EXPECT_EQ(field.GetText(), "a场");
  EXPECT_FALSE(Get<Text>("Hint").IsEnabled());

  field.SetText("abcdefghijklmnopqrstuvwxyz0123456789");
  // Of 36 characters the limit keeps 30: the 26 letters and four digits.
  EXPECT_EQ(field.GetText(), "abcdefghijklmnopqrstuvwxyz0123");
  EXPECT_THAT(Get<Text>("Label").GetText(), testing::EndsWith("xyz0123"));
  EXPECT_LE(Get<Text>("Label").PreferredWidth(), 200);

  // This is outside the field, which then ignores Backspace and shows its text from the start
  // again.
  Tap({500, 0});
  Strike(Key::Backspace);
  EXPECT_THAT(field.GetText(), testing::EndsWith("0123"));
  EXPECT_THAT(Get<Text>("Label").GetText(), testing::StartsWith("abcdef"));
}

}  // namespace
}  // namespace engine
