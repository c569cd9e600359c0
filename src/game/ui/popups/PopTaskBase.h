#pragma once

#include <variant>

#include "game/Prelude.h"
#include "game/framework/core/Registry.h"
#include "game/ui/UIIds.h"

namespace Tessel {

class SuperItem;

enum class PopTaskType {
  TaskNone,
  TaskMessageBox,
  TaskLevelUp,
  TaskNewHand,
  TaskReward,
  TaskStory,
  TaskSignIn,
  TaskBuff,
  OnlineAward,
  Notice,
  FunctionOpen,
  MissionReward,
  TaskCandy,
  TaskDiscount,
  TaskPassPort,
  TaskActivityChangeItem,
  TaskDiscountPro,
};

// What a request hands through to its kind: nothing, an object, a list of rewards or a switch.
using PopTaskObject = std::variant<std::monostate, Ref<Object>, std::vector<Ref<SuperItem>>, bool>;

// A request's parameters. Their meaning depends on the kind.
struct PopTaskParams {
  int pint1 = 0;
  std::string pstr1 = {};
  int pint2 = 0;
  // The key by which distinct requests are compared.
  std::string pstr2 = {};
  PopTaskObject obj1 = {};
  PopTaskObject obj2 = {};
  // Runs each time the task is set over.
  Action callback = {};
  Vec3 pos1 = {};
  Vec3 pos2 = {};
  bool isDistinct = false;
  // Starts inside the request if no task is running; otherwise it waits like any other.
  bool rightNow = false;
};

// One popup in the queue of `PopTaskManager`. A kind opens its panel in DoAction.
class PopTaskBase : public Object {
 public:
  virtual PopTaskType TaskType() const { return PopTaskType::TaskNone; }
  virtual bool FrameActive() const { return false; }
  virtual void OnFrame(int64_t /*time*/, int /*delta*/) {}
  virtual void DoPrepare();
  // Asked every few seconds while the task runs, so that it can end itself if its panel is gone.
  virtual void CheckValid() {}

  void SetParams(PopTaskParams params) { _params = std::move(params); }
  void StartAction();
  void DoDispose();

  bool IsStart() const { return _isStart; }
  bool IsOver() const { return _isOver; }
  void SetIsOver(bool isOver);
  int ParamInt1() const { return _params.pint1; }
  const std::string& ParamStr2() const { return _params.pstr2; }
  bool IsDistinct() const { return _params.isDistinct; }

 protected:
  virtual void DoAction() {}
  virtual void OnDispose() {}

  // A parameter that holds something else reads as empty, or as false.
  template <class T>
  static Ref<T> AsObject(const PopTaskObject& value) {
    const auto* object = std::get_if<Ref<Object>>(&value);
    return object ? object->template As<T>() : nullptr;
  }
  static std::vector<Ref<SuperItem>> AsRewards(const PopTaskObject& value);
  static bool AsBool(const PopTaskObject& value);

  PopTaskParams _params;

 private:
  bool _isStart = false;
  bool _isOver = false;
};

using PopTaskRegistry = Registry<PopTaskType, PopTaskBase>;

// Names the class of a kind. In the kind's source file:
//
//   const PopTaskRegistration<PopTaskStory> kRegistration(PopTaskType::TaskStory);
template <class T>
using PopTaskRegistration = PopTaskRegistry::Entry<T>;

}  // namespace Tessel
