#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class MapItemAnimalHome;
class MarketInfo;

// The shop of an animal home, which offers the feeder of the home's animal.
class AnimalHomeModule : public BaseGameModule {
 public:
  // The market's tag for feeders.
  static constexpr int FEED_TYPE = 999;

  AnimalHomeModule() { _moduleId = GameModule::AnimalHome; }

  void OnOpen() const;
  // The building that was tapped last, if it is a home.
  Ref<MapItemAnimalHome> AnimalHomeItem() const;
  std::vector<Ref<MarketInfo>> GetAnimalHomeFeedListByTag() const;
};

}  // namespace Tessel
