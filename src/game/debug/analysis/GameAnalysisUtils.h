#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"

namespace Tessel {

enum class AnalysisEventId { None, AcceptTask, CompleteTask, ClearRes, OpenChest, LevelUp, AddItem, SubItem, Hunting };

// What an item cost, or the mission that gave or took it.
struct AnalysisCause {
  int phy = 0;
  int gold = 0;
  int diamond = 0;
  int missionId = 0;
};

// The balance recorder: notes what the player gains and spends, and writes it to a CSV file for the designers.
class GameAnalysisUtils {
 public:
  struct GameAnalysisVO {
    // One line of the file, without its line feed.
    std::string ToString() const;

    std::string time = {};
    AnalysisEventId eventId = AnalysisEventId::None;
    int resId = 0;
    int phyCost = 0;
    int cleanDur = 0;
    int leftDur = 0;
    int goldCost = 0;
    int DiamondCost = 0;
    int itemId = 0;
    int itemCount = 0;
    int acceptTaskId = 0;
    int completeTaskId = 0;
    int currLevel = 0;
    int currphy = 0;
    int currgold = 0;
    int currDiamond = 0;
    int currSceneId = 0;
  };

  // The game never sets it, so nothing is recorded unless a build made for the purpose does.
  static inline bool IsBuiltForRecording = false;

  static void Start();
  static void Pause() { Paused = !Paused; }
  // Writes the file.
  static void Stop();
  static bool HasStarted() { return StartEd; }
  static bool HasPaused() { return Paused; }
  static bool Track() { return IsBuiltForRecording && StartEd && !Paused; }

  static void Analysis_AcceptTask(int taskId);
  static void Analysis_CompleteTask(int taskId);
  static void Analysis_ClearRes(int resId, int phyCost, int cleanDur, int leftDur);
  static void Analysis_OpenChest(int resId, int itemId, int itemCount);
  static void Analysis_Hunting(int resId, int itemId, int itemCount);
  static void Analysis_LevelUp();
  static void Analysis_AddItem(int resId, int itemId, int itemCount, AnalysisCause cause = {});
  static void Analysis_SubItem(int resId, int itemId, int itemCount, AnalysisCause cause = {});

 private:
  // Stamps the record with the time and the player's state, and keeps it if the recorder is tracking.
  static void ApplyAnalysisVO(GameAnalysisVO vo);
  static void Gen2File();

  static inline bool StartEd = false;
  static inline bool Paused = false;
  static inline std::vector<GameAnalysisVO> _used_vo;
};

}  // namespace Tessel
