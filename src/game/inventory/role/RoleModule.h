#pragma once

#include <array>
#include <deque>
#include <string>

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonExporter;
class JsonNode;
class LevelUp;

// The player's level, currencies, physical strength and settings. Changes of a balance are local: the transactions that
// make them tell the server. The settings save themselves.
class RoleModule : public BaseGameModule {
 public:
  static constexpr int kNotifyCount = 6;

  RoleModule();

  void InitData() override { _active = true; }
  void InitStaticData() { InitRole(); }
  // The balances of a new player.
  void InitRole();
  void DoFrameUpdate(int64_t currentTime, int delta) override;
  void Dispose() override;

  // Balances.

  int Gold() const { return _gold; }
  int Diamond() const { return _diamond; }
  int Phy() const { return _phy; }
  // Towards the next level.
  int Exp() const { return _exp; }
  int Level() const { return _level; }
  // Where recovery stops; bought strength may exceed it.
  int MaxPhy() const;
  int MaxExp() const;

  // One grant of experience raises at most one level.
  void AddMoney(int id, int cnt, const std::string& source, bool showAnim);
  // False when there is too little. A lack of gold or diamonds also opens the offer to buy them.
  bool SubMoney(int id, int cnt, const std::string& source, int productid);

  // The values before their latest change, from which the HUD counts up.
  int OldLevel() const { return _oldLevel; }
  void SetOldLevel(int level) { _oldLevel = level; }
  int OldPhy() const { return _oldPhy; }
  void SetOldPhy(int phy) { _oldPhy = phy; }
  int OldGold() const { return _oldGold; }
  void SetOldGold(int gold) { _oldGold = gold; }
  int OldDiamond() const { return _oldDiamond; }
  void SetOldDiamond(int diamond) { _oldDiamond = diamond; }
  int OldExp() const { return _oldExp; }
  void SetOldExp(int exp) { _oldExp = exp; }
  int OldDurability() const { return _oldDurability; }
  void SetOldDurability(int durability) { _oldDurability = durability; }

  // Cleared durability that has bought no fruit yet. The gathering transactions save it.
  int Durability() const { return _durability; }
  int MaxDurability() const;
  void AddDurability(int addValue);
  void SubDurability(int subValue);

  int ExchangeCnt() const { return _exchangeCnt; }
  void SetExchangeCnt(int cnt) { _exchangeCnt = cnt; }
  int FaceBookRewardCount() const { return _faceBookRewardsCount; }
  void SetFaceBookRewardCount(int count) { _faceBookRewardsCount = count; }

  // Recovery of strength.

  // Grants the whole periods that have passed, also those spent offline, and drops the remainder.
  void RunLocalGetPhy();
  int64_t LastGetPhyTime() const { return _lastGetPhyTime; }
  std::string GetLeftTime2NextPhy() const;
  std::string GetLeftTime2AllPhy() const;

  // Settings. True, or a status of 1, means switched off.

  bool IsCloseSound() const { return _isCloseSound; }
  void SetIsCloseSound(bool closed);
  bool IsCloseMusic() const { return _isCloseMusic; }
  void SetIsCloseMusic(bool closed);
  bool IsCloseNotice() const { return _isCloseNotice; }
  void SetIsCloseNotice(bool closed);
  bool IsCloseAppNotice() const { return _isCloseAppNotice; }
  void SetIsCloseAppNotice(bool closed);
  void RefreshSoundState() const;
  void RefreshMusicState() const;
  // Makes every notification follow the app's switch.
  void UpdateAllNotifyStatus();
  void UpdateNotifyStatus(int idx, int status);
  int GetNotifyStatusByIdx(int idx) const { return ElementOr(_notifyStatus, idx); }

  // The save.

  std::string ExportToJson() const;
  std::string ExportNotice() const;
  void ImportFromJson(const JsonNode* group);
  // Sends the whole record of a new player.
  void CheckNeedSynToServer();

  std::string UpdatePhySource;
  // The server has this record.
  bool IsServerSyned = false;

 private:
  static constexpr int kDefaultPeriod = 300;

  void AddDiamond(int cnt, const std::string& source);
  void AddGold(int cnt, const std::string& source);
  void AddExp(int cnt);
  void RaiseLevel(const Ref<LevelUp>& left);
  void AddPhy(int cnt, const std::string& source);
  bool SubDiamond(int cnt, const std::string& source);
  bool SubGold(int cnt, const std::string& source);
  bool SubExp(int cnt);
  bool SubPhy(int cnt, const std::string& source);
  int SecondsToNextPhy() const;
  void ExportNotifyStatus(JsonExporter& json) const;

  int _gold = 0;
  int _oldGold = 0;
  int _diamond = 0;
  int _oldDiamond = 0;
  int _phy = 0;
  int _oldPhy = 0;
  int _exp = 0;
  int _oldExp = 0;
  int _level = 1;
  int _oldLevel = 1;
  int _durability = 0;
  int _oldDurability = 0;

  int _aPhyPerTime = kDefaultPeriod;  // Seconds for one point.
  int64_t _lastGetPhyTime = 0;
  int64_t _currTime = 0;  // Server time at the latest recovery check.

  bool _isCloseSound = false;
  bool _isCloseMusic = false;
  bool _isCloseNotice = false;
  bool _isCloseAppNotice = true;
  std::array<int, kNotifyCount> _notifyStatus{};

  // The rows of the levels left, whose rewards are granted with the next frame.
  std::deque<Ref<LevelUp>> _levelUpData;
  int _faceBookRewardsCount = 0;
  int _exchangeCnt = 0;
};

}  // namespace Tessel
