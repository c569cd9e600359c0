#pragma once

#include <any>
#include <map>

#include "game/framework/containers/XComponentSingleton.h"

namespace Tessel {

// Repeating timers: `XTime::Instance()->AddTimer(1, {this, &MailPanelLogic::RefreshTime})`.
//
// A period is in seconds of engine time and counts from the frame of the last triggering, so lateness is not caught
// up. Timers are checked four times a frame, which shows only with a period of 0: such a timer triggers each time.
class XTime : public XComponentSingleton<XTime> {
 public:
  using Args = std::vector<std::any>;
  using ArgsAction = Callback<void(const Args&)>;

  // Each returns the timer's id. After `ticks` triggerings the timer ends; 0 means never.
  int AddTimer(float rate, Action callBack);
  int AddTimer(float rate, int ticks, Action callBack, Action completeCallback = nullptr);
  int AddTimer(float rate, ArgsAction callBack, Args args);
  int AddTimer(float rate, int ticks, ArgsAction callBack, Args args);

  void RemoveTimer(int timerId) { _timerDict.erase(timerId); }
  bool HasTimer(int timerId) const { return _timerDict.contains(timerId); }

 private:
  struct XTimer : Object {
    Args args;
    Action callBack;
    ArgsAction callBackWithParamList;  // Given `args` when there is no `callBack`.
    Action completeCallback;
    float rate = 0;
    int ticks = 0;
    float last = 0;
    int ticksElapsed = 0;
  };

  int Add(const Ref<XTimer>& timer, float rate, int ticks);
  void OnUpdate() override;
  void Tick();
  void TriggerIfDue(int timerId, XTimer& timer);

  std::map<int, Ref<XTimer>> _timerDict;
  int _idCounter = 0;
};

}  // namespace Tessel
