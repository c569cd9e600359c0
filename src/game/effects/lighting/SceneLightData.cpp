/*
 * Keeps the table of lamp slots and copies it to the shader globals. A lamp draws a sign once and
 * posts under it; a post only writes the table and marks the slot, and postData() later publishes
 * the marked ones. The table is shared by the whole program, so all lamps compete for the same
 * eight slots.
 */
#include "game/effects/lighting/SceneLightData.h"

#include <algorithm>
#include <array>

#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"

namespace Tessel {
namespace {

constexpr float kUnitsPerPixel = 0.01f;

struct Slot {
  Vec4 data;
  int sign = 0;  // 0 when free.
  bool isChanged = false;
};

std::array<Slot, SceneLightData::POINT_COUNT> slots;
int signSeed = 1;
SceneLightData::OnLightCallBack RegLight;
SceneLightData::OnLightCallBack UnRegLight;

int FindSlot(int hint, int sign) {
  // Keeps a lamp where it is. The scan alone would move one from slot 5 to a free slot 2 and leave
  // its old light behind.
  if (IsIndexOf(slots, hint) && sign >= 1 && slots[hint].sign == sign) return hint;

  for (int i = 0; i < Count(slots); ++i) {
    if (slots[i].sign < 1 || slots[i].sign == sign) return i;
  }
  return SceneLightData::kNoSlot;
}

void Publish(int index) {
  Shader::Globals().SetVector("_ptLight" + ToText(index), slots[index].data);
  slots[index].isChanged = false;
}

}  // namespace

void SceneLightData::RegCallBack(OnLightCallBack reg, OnLightCallBack unReg) {
  RegLight = std::move(reg);
  UnRegLight = std::move(unReg);
}

void SceneLightData::OnBindLight(GNightPointLight& light) {
  RegLight(&light);
}

void SceneLightData::UnRegPointLight(GNightPointLight& light) {
  UnRegLight(&light);
}

int SceneLightData::applyLightSign() {
  return signSeed++;
}

int SceneLightData::postLightInfo(int lightidx, int sign, float px, float py, float encodecolor, float radius) {
  const int index = FindSlot(lightidx, sign);
  if (index == kNoSlot) return kNoSlot;

  const bool shines = radius > 1;
  // A radius of 30 is stored as 0.3. A lamp that goes out is marked as changed too, so that the
  // shaders receive its zero radius.
  slots[index] = {.data = shines ? Vec4(px, py, encodecolor, radius * kUnitsPerPixel) : Vec4(px, py, 0, 0),
                  .sign = shines ? sign : 0,
                  .isChanged = true};
  return index;
}

void SceneLightData::postData(Camera* cam) {
  if (!cam) return;

  for (int i = 0; i < POINT_COUNT; ++i) {
    if (slots[i].isChanged) Publish(i);
  }
}

void SceneLightData::clear() {
  slots.fill({});
  // Goes out at once, without waiting for postData().
  for (int i = 0; i < POINT_COUNT; ++i) Publish(i);
}

bool SceneLightData::IsDataChanged() {
  return std::ranges::any_of(slots, &Slot::isChanged);
}

}  // namespace Tessel
