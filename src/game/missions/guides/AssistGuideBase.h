#pragma once

#include "game/Prelude.h"

namespace Tessel {

class AssistGuide;
class JsonNode;

// The ids of the AssistGuide rows.
struct AssistGuideConst {
  static constexpr int ASSIST_1 = 12345;
  static constexpr int ASSIST_2 = 12346;
  static constexpr int ASSIST_3 = 12347;
  static constexpr int ASSIST_4 = 12348;
  static constexpr int PRODUCE = 12349;
  static constexpr int EXCHANGE = 12350;
  static constexpr int PHY = 12351;
  static constexpr int PLANT = 12352;
};

// One of the assistant's guides. As it stands it only counts its uses, for a panel that guides the player by itself.
class AssistGuideBase : public Object {
 public:
  void Init(Ref<AssistGuide> row) { _guideData = std::move(row); }

  int ID() const;
  int Priority() const;

  int GuideTimes() const { return _guideTimes; }
  bool HaveGuideTimes() const;
  void AddGuideTimes();
  void ResetGuideTimes() { _guideTimes = 0; }
  void Save();
  std::string ExportToJson() const;
  void ImportFromJson(const JsonNode* node);

  // The chances to claim the arrow: once after the login, every second, and when the player is idle.
  virtual void OnStartCheck() {}
  void DoCheck();
  virtual void LongTimeNoTouch() {}
  // The mission button was tapped while this guide had the arrow.
  virtual void OnMissionGuideClick();

 protected:
  virtual void OnCheck() {}
  // The player has opened the scene that ends this guide.
  bool IsOutgrown() const;

  Ref<AssistGuide> _guideData;

 private:
  int _guideTimes = 0;
};

class AssistGuideFactory {
 public:
  static Ref<AssistGuideBase> CreateAssitGuide(const Ref<AssistGuide>& row);
};

}  // namespace Tessel
