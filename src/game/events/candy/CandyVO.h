#pragma once

#include <string>

#include "game/Prelude.h"

namespace Tessel {

// What the save holds of the jar.
struct CandySaveData {
  static constexpr int kClosed = 0;
  static constexpr int kOpen = 1;

  int64_t firstOpenTime = 0;  // Server time from which the windows are counted.
  int firstOpenedFlag = 0;    // 1 once the player has read the explanation.
  int purchasedCount = 0;     // In this window.
  int currentState = kOpen;
  int currentProgress = 0;
  int fullPopFlag = 0;  // 1 once this filling has been announced.
};

// The jar as it is now: the saved values, its settings and the time left.
struct CandyVO : CandySaveData {
  static CandyVO FromOptions();

  bool IsEnough() const { return currentProgress >= step2; }
  bool ProgressAvailable() const { return currentProgress >= step1; }
  bool LimitCountAvailable() const { return purchasedCount < limitCount; }
  bool CanBuy() const { return ProgressAvailable() && LimitCountAvailable(); }
  bool IsOpen() const { return currentState == kOpen; }
  bool CandyAvailable() const { return candySwitch == 1 && IsOpen(); }
  bool FirstOpenedFlag() const { return firstOpenedFlag == 1; }
  int NeedPhy() const { return std::max(0, step1 - currentProgress); }
  float FillAmount() const;
  std::string GetJarIcon() const;
  std::string RemainingTimeStr() const;

  // Half of the strength spent goes into the jar.
  void AddProgress(int phy);
  // Works out which window `now` lies in, and how long that lasts.
  void UpdateStateAndRemainTime(int64_t now);
  // The same for seconds into the cycle.
  void UpdateStateWithTs(int ts);

  int candySwitch = 0;
  int step1 = 0;  // From here it can be bought.
  int step2 = 0;  // Here it is full.
  std::string productId;
  int openDuration = 0;
  int closeDuration = 0;
  int limitCount = 0;
  int unlockTaskId = 0;
  int dropItemId = 0;
  int remainingTime = 0;
};

}  // namespace Tessel
