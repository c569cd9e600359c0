#pragma once

#include <string>

namespace Tessel {

// Service names and addresses, run-time flags and fixed numbers that several features share.
struct ModuleConst {
  // Derives the three server addresses. Requests are built from these, never from the hosts.
  static void refreshGameServerUrl();

  // From the start configuration.
  static inline std::string GAME_APP_NAME;
  static inline std::string GAME_SERVICE;
  static inline std::string VERSION_SERVICE;
  // The salt of request tokens, which the servers must share.
  static inline std::string TOKEN = "fhw2468";

  static inline std::string GAME_SERVER_URL;
  static inline std::string VERSION_SERVER_URL;
  static inline std::string FEEDBACK_SERVER_URL;

  // Switched by the developer panel: the HUD's status read-out, and debug text in the mission panels.
  static inline bool DEBUG_ACTIVE = false;
  static inline bool UIDebugEnable = false;

  // A map is being loaded or switched.
  static inline bool Isloading = true;
  // The application has no focus.
  static inline bool IsSleeping = false;
  static inline bool isGetNewestRes = false;

  // The UI's reference size, fitted to the screen's shape.
  static inline float RealScreenWidth = 1920;
  static inline float RealScreenHeight = 1080;

  // The numbers of the flying-item animation, which reads them by position.
  static inline std::string FlyStr = "0.8|-0.003|450|60|75|105|120|0|360|0.7|0.65|600|80|1.1|100|0.1";

  static constexpr int MainPlayerID = 1000000;
  static constexpr char TempMainPlayerTag[] = "temp_mainplayer";
  // Item ids from here on are buffs.
  static constexpr int BuffStartID = 900000;

  static constexpr int RecipeOnePageMin = 3;
  static constexpr int RecipeOnePageMax = 5;
  static constexpr int CropOnePageMin = 3;
  static constexpr int CropOnePageMax = 5;

  // The bundle types that are loaded on demand instead of joining the whole-package download.
  static constexpr int TEXTURE = 3;
  static constexpr int NODEPS = 14;
  static constexpr int ALTAS = 7;
};

}  // namespace Tessel
