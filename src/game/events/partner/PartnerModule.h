#pragma once

#include "game/events/partner/PartnerInfo.h"
#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonNode;
class MapItemPartnerHome;

// Owns the companions' records and their save group, which has one block for each companion.
class PartnerModule : public BaseGameModule {
 public:
  PartnerModule() { _moduleId = GameModule::Partner; }

  void InitStaticData();
  void Dispose() override;

  PartnerInfo& Info() { return _info; }
  // The building clicked last, if it is the companions' home.
  Ref<MapItemPartnerHome> PartnerMapItem() const;

  void ImportFromJson(const JsonNode* node);
  // The block of `currentVO`.
  std::string ExportToJson() const;
  std::string GetJsonKey() const;

 private:
  void StoryOver(int dataId, int64_t tag, IShareableData* data);

  PartnerInfo _info;
};

}  // namespace Tessel
