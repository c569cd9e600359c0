/*
 * Translates game milestones into attribution events by looking up a token for the level or map
 * reached. It keeps no record of what was sent, so reaching a milestone twice reports it twice.
 * The new-hand step goes to Facebook, the others to Adjust.
 */
#include "game/sdk/analytics/BIAdjust.h"

#include <map>

#include "game/sdk/analytics/BI.h"

namespace Tessel {
namespace {

using Tokens = std::map<int, std::string>;

const Tokens levelDict = {{2, "qa4m2p"}, {3, "rw9t3e"}, {4, "h2jq6v"},  {5, "ub5x8n"},  {6, "p6ce4w"}, {7, "m3rk9s"},
                          {8, "d8ve2q"}, {9, "g4np7t"}, {10, "x6bl3r"}, {11, "e9wd5h"}, {12, "j3pa8c"}};
// The keys have gaps: map 5 is reported, map 6 is not.
const Tokens mapDict = {{3, "n5tq2g"}, {4, "w8mf4u"}, {5, "s2kv6e"}, {7, "c7ry3d"}, {9, "l4ga9x"}, {14, "f6nu2b"}};

void TraceMilestone(const Tokens& tokens, int milestone) {
  if (tokens.contains(milestone)) BI::Instance().TraceAdjust(tokens.at(milestone));
}

}  // namespace

void BIAdjust::TraceLevel(int level) {
  TraceMilestone(levelDict, level);
}
void BIAdjust::TraceMap(int mapId) {
  TraceMilestone(mapDict, mapId);
}

void BIAdjust::TraceNewHand(std::string_view newHandKey) {
  if (newHandKey == NEW_HAND_BI_KEY) BI::Instance().TraceFaceBook(FB_NEWHAND);
}

void BIAdjust::TraceOpenShop() {
  BI::Instance().TraceAdjust(OPEN_SHOP);
}
void BIAdjust::TraceClickPay() {
  BI::Instance().TraceAdjust(CLICK_ADD_SOURCE);
}
void BIAdjust::TraceFirstPurchase() {
  BI::Instance().TraceAdjust(FIRST_PURCHASE);
}

}  // namespace Tessel
