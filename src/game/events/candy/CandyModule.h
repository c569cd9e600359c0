#pragma once

#include "game/events/candy/CandyVO.h"
#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonNode;

struct CandyInfo {
  std::string title;
  CandyVO RuntimeData;
};

// Holds the candy jar's record and its save block. `CandyManager` has the rules.
class CandyModule : public BaseGameModule {
 public:
  CandyModule() { _moduleId = GameModule::Candy; }

  void InitStaticData();
  void Dispose() override;

  CandyInfo& Info() { return _info; }

  void ImportFromJson(const JsonNode* node);
  std::string ExportToJson() const;

 private:
  CandyInfo _info;
};

}  // namespace Tessel
