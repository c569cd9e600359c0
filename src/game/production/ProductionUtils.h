#pragma once

#include "game/Prelude.h"
#include "game/framework/core/GameEvents.h"
#include "game/missions/tutorial/NewHandInfo.h"

namespace Tessel {

class IShareableData;
class MapItemBase;
class SceneInfo;
class SuperItem;
class UIDataModule;

// The steps of the tutorial in which production takes part.
struct ProductionGuide {
  static constexpr int kPlanting = NewHandID::PLANT_ORDER_LEVELUP;
  static constexpr int kMission = NewHandID::MISSION;
  static constexpr int kProduce = NewHandID::PRODUCE;
  static constexpr int kAnimal = NewHandID::MARKET;
  static constexpr int kExchangeAssist = NewHandID::EXCHANGE_ASS;
  static constexpr int kProduceAssist = NewHandID::PRODUCE_ASS;
  static constexpr int kPlantingAssist = NewHandID::PLANT_ASS;

  static bool IsAt(int step);
  // Takes the tutorial's overlay away if that step is running.
  static void CloseIfAt(int step);
  // Whether the player has reached the scene that ends an assist guide. Without the guide's row, that is the scene at
  // `defaultIndex` of the first chapter.
  static bool IsOutgrown(int guideId, int defaultIndex);
  static void Queue(const SmallStep& at);
  // Makes the node the target of the running small step, and reports it ready.
  static void PointAt(const SmallStep& at, Node& target);
  static void RegisterPos(const SmallStep& at, Vec3 worldPos);
};

// What fields, machines and animals all ask of the rest of the game.
class ProductionUtils {
 public:
  static void Broadcast(int dataId, int64_t tag = 0, IShareableData* data = nullptr);
  static Ref<SceneInfo> CurScene();
  // Whether it is the building that the player tapped last.
  static bool IsClicked(const MapItemBase& item);
  // What a product gives: itself, or one roll of the drops that it stands for.
  static std::vector<Ref<SuperItem>> Roll(const Ref<SuperItem>& product);
  // From 1 when the camera is farthest to 2 when it is nearest, for effects in the UI that should grow with the map.
  static float ZoomScale();
  static void ShowHint(int textId);
};

UIDataModule& UIData();

}  // namespace Tessel
