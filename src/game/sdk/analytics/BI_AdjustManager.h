#pragma once

#include "game/sdk/analytics/PointData.h"

namespace Tessel {

// Builds, sends and logs point events. Those that come before a login wait for the first one after it.
class BI_AdjustManager {
 public:
  static constexpr const char* Point_PlayerRegister = "PlayerRegister";
  static constexpr const char* Point_PlayerLogin = "PlayerLogin";
  static constexpr const char* Point_PlayerOut = "PlayerOut";
  static constexpr const char* Point_PlayerLoadiing = "PlayerLoadiing";
  static constexpr const char* Point_Tutorials = "Tutorials";
  static constexpr const char* Point_Revenue = "Revenue";
  static constexpr const char* Point_Token = "Token";
  static constexpr const char* Point_Levefinish = "Levefinish";
  static constexpr const char* Point_Levestart = "Levestart";
  static constexpr const char* Point_Levelup = "Levelup";
  static constexpr const char* Point_Share = "Share";
  static constexpr const char* Point_Reward = "Reward";
  static constexpr const char* Point_Furniturebuy = "Furniturebuy";
  static constexpr const char* Point_VOTE = "vote";
  static constexpr const char* Point_Levelvotewait = "Levelvotewait";

  template <class T>
  static Ref<T> GetPointData() {
    return MakeRef<T>();
  }

  static void SendPointEvent(const std::string& type, const Ref<BasePointData>& data);
  static void CheckDelaySendQueue();
  static void AddLog(const std::string& text);

  static void SharePoint_Begin(const std::string& type, const std::string& id);
  // Reports the type and the id of the last begin again.
  static void SharePoint_Finished(const std::string& result);
  static void BuyFurnitureEvent(int type, const std::string& shopId, int cost);
  static void TutorialsPointEvent(const std::string& tableId, const std::string& tutorBiId, bool act);
  // `startTime` is in real seconds since the program started.
  static void LoadingPointEvent(const std::string& step, float startTime);
  static void Point_TokenEvent(bool act, const std::string& type, const std::string& detail, int num);

  static std::string GetPass() { return {}; }
  static int GetRegTime() { return 0; }
  static int GetRoleLevel() { return 0; }
  static std::string GetIP();
  static std::string GetNetState();
};

}  // namespace Tessel
