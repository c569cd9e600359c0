/*
 * Translates the enumerators of SoundID into fixed numbers with a single switch. The numbers have
 * gaps and jump between ranges, so each one is written out, and a value without a case gives 0.
 */
#include "game/framework/sound/SoundID.h"

namespace Tessel {

int SoundTool::SoundID2Int(SoundID id) {
  // There is no default label, so compilers that warn about unhandled enumerators can point out a
  // new one that lacks its number.
  switch (id) {
    case SoundID::Click_button: return 10001;
    case SoundID::Click_tag: return 10002;
    case SoundID::Open_panel: return 10003;
    case SoundID::upgrade: return 10004;
    case SoundID::Energy: return 10005;
    case SoundID::Coin: return 10006;
    case SoundID::Exp: return 10007;
    case SoundID::Enter_backpack: return 10008;
    case SoundID::Dig1: return 10009;
    case SoundID::Dig2: return 10010;
    case SoundID::Dig3: return 10011;
    case SoundID::Dig4: return 10012;
    case SoundID::Cut1: return 10013;
    case SoundID::Cut2: return 10014;
    case SoundID::Cut3: return 10015;
    case SoundID::Cut4: return 10016;
    case SoundID::Hammer1: return 10017;
    case SoundID::Hammer2: return 10018;
    case SoundID::Hammer3: return 10019;
    case SoundID::Hammer4: return 10020;
    // The numbers skip from 10020 to 10024 here, so a position in the list does not give the
    // number: this is the 21st case, not 10021.
    case SoundID::Click_treasure_chest: return 10024;
    // These three step by 100, apart from the run that starts at 10001; the case after them goes
    // back to that run with 10027.
    case SoundID::AS_Beach: return 20100;
    case SoundID::AS_Mountain_area: return 20200;
    case SoundID::AS_sky: return 20300;
    case SoundID::Treasure_tips: return 10027;
    case SoundID::No: return 10028;
    case SoundID::Diamond: return 10030;
    case SoundID::Market: return 10031;
    case SoundID::Map_open: return 10032;
    case SoundID::Map_close: return 10033;
    case SoundID::Click_item: return 10034;
    case SoundID::Plot_open: return 30003;
    case SoundID::Plot_treasure_open: return 30004;
    case SoundID::Plot_treasure: return 30005;
    case SoundID::Task_tips: return 10035;
    case SoundID::Task_complete: return 10036;
    case SoundID::Task_claim: return 10037;
    case SoundID::Produce_get: return 10038;
    case SoundID::Produce_Invest: return 10039;
    case SoundID::Station_forward: return 10040;
    case SoundID::Produce_work: return 10041;
    case SoundID::Produce_complete: return 10042;
    case SoundID::Produce_Click: return 10043;
    case SoundID::Building_up: return 10044;
    case SoundID::Building_fall: return 10045;
    case SoundID::Building1: return 10046;
    case SoundID::Building2: return 10047;
    case SoundID::Building3: return 10048;
    case SoundID::Sowing: return 10049;
    case SoundID::Harvest: return 10050;
    case SoundID::Field: return 10051;
    case SoundID::Sickle: return 10052;
    case SoundID::Crop: return 10053;
    case SoundID::Crop_get: return 10054;
    case SoundID::Bomb_s: return 10055;
    case SoundID::Bomb_fall: return 10056;
    // Number 10057 is passed over here but not free: Bomb_res_s at the end of the switch has it.
    case SoundID::Conversion_Invest: return 10058;
    case SoundID::Conversion_claim: return 10059;
    case SoundID::Conversion_cd: return 10060;
    case SoundID::Conversion_click: return 10061;
    case SoundID::Order_reward1: return 10062;
    case SoundID::Order_reward_open: return 10063;
    case SoundID::Order_reward2: return 10064;
    case SoundID::Bomb_sisisi: return 10065;
    case SoundID::Plot_interface_open: return 30007;
    case SoundID::Raccoon_bubble: return 30008;
    case SoundID::PoutryYard_Gain: return 10066;
    case SoundID::Mail_new: return 10067;
    case SoundID::Dark_show: return 10068;
    case SoundID::Hunting_Drag: return 10070;
    case SoundID::Hunting_Roll: return 10071;
    // The order of the cases has no effect on the result, so this one can stand after 10071.
    case SoundID::Bomb_res_s: return 10057;
  }
  // Reached by a value outside the cases, for example one cast from an integer; no case above
  // returns 0.
  return 0;
}

}  // namespace Tessel
