#pragma once

#include "game/Prelude.h"
#include "game/framework/core/GameEvents.h"

namespace Tessel {

class IShareableData;
class MapItemBase;
class SceneInfo;
class SuperItem;
class UIDataModule;

// The steps of the tutorial in which production takes part.
struct ProductionGuide {
  static constexpr int kPlanting = 4;
  static constexpr int kMission = 5;
  static constexpr int kProduce = 6;
  static constexpr int kAnimal = 7;
  static constexpr int kExchangeAssist = 21;
  static constexpr int kProduceAssist = 22;
  static constexpr int kPlantingAssist = 23;

  static bool IsAt(int step);
  // Takes the tutorial's overlay away if that step is running.
  static void CloseIfAt(int step);
  // Whether the player has reached the scene that ends an assist guide. Without the guide's row, that is the scene at
  // `defaultIndex` of the first chapter.
  static bool IsOutgrown(int guideId, int defaultIndex);
  // Queues the first small step.
  static void Queue(int step);
  // Makes the node the target of the running small step, and reports it ready.
  static void PointAt(int step, int smallStep, Node& target);
  static void RegisterPos(int step, int smallStep, Vec3 worldPos);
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
