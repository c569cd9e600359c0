/*
 * Indexes the rows of the Sound sheet for quick lookup. InitSound has to run once the sheet is
 * loaded; until then both tables are empty.
 */
#include "game/framework/sound/SoundEx.h"

#include <unordered_map>

#include "game/inventory/bombs/BombEx.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Sound.h"

namespace Tessel {
namespace {

std::unordered_map<std::string, Ref<Sound>> soundDic;
std::unordered_map<int, std::vector<Ref<Sound>>> soundGroup;

}  // namespace

void SoundEx::InitSound() {
  soundDic.clear();
  soundGroup.clear();
  // The tables are cleared before this test, so a missing sheet leaves them empty and not with old
  // rows.
  if (!StaticDataManager::getSheet(Sound::DATA_TYPE)) return BombEx::HintTips("Sound");

  for (const Ref<Sound>& sound : StaticDataManager::getSheetDatas<Sound>()) {
    soundDic[sound->getSoundPath()] = sound;
    // Rows of group 0 go into no list.
    if (sound->getGroup() != 0) soundGroup[sound->getGroup()].push_back(sound);
  }
}

Ref<Sound> SoundEx::GetSoundByName(const std::string& name) {
  return ValueOr(soundDic, name);
}

std::vector<Ref<Sound>> SoundEx::GetSoundListByGroup(int group) {
  return ValueOr(soundGroup, group);
}

}  // namespace Tessel
