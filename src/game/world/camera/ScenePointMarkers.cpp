// Components that mark a point of a scene. They only carry data.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "game/Prelude.h"

namespace Tessel {

namespace {

// Describe hands each field over under a name, so a new field also needs a line there.
struct BornPointInfo : Component {
  void Describe(Fields& fields) override {
    fields.Add("heading", heading);
    fields.Add("radius", radius);
  }

  float heading = 0;
  float radius = 0;
};

struct BattleSpritePointInfo : BornPointInfo {
  void Describe(Fields& fields) override {
    // Without this call the inherited heading and radius would be left out.
    BornPointInfo::Describe(fields);
    fields.Add("battleSpriteId", battleSpriteId);
  }

  int battleSpriteId = 0;
};

struct NumberedPoint : Component {
  void Describe(Fields& fields) override { fields.Add("index", index); }

  int index = 0;
};

// These add no fields, but being separate types lets each be registered under its own name below.
struct AutoBattlePointInfo : NumberedPoint {};
struct NaviBorderPointScript : NumberedPoint {};

// The names are separate strings, so renaming a type does not change them.
const ComponentType<BornPointInfo> kBornPoint("BornPointInfo");
const ComponentType<BattleSpritePointInfo> kBattleSpritePoint("BattleSpritePointInfo");
const ComponentType<AutoBattlePointInfo> kAutoBattlePoint("AutoBattlePointInfo");
const ComponentType<NaviBorderPointScript> kNaviBorderPoint("NaviBorderPointScript");

}  // namespace

}  // namespace Tessel
