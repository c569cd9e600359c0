/*
 * Reads a notice entry from JSON and copies it into the NoticeInfo that the module keeps.
 */
#include "game/events/notices/NoticeInfo.h"

#include "game/framework/json/JsonNode.h"

namespace Tessel {

// Only an NType of 1 makes a notice important, while any State other than 0 withdraws it.
NoticeServerData::NoticeServerData(const JsonNode& node)
    : noticeId(node.GetAttributeString("ID")),
      title(node.GetAttributeString("Title")),
      lable(node.GetAttributeString("TabTitle")),
      content(node.GetAttributeString("Content")),
      isIm(node.GetAttributeInt("NType") == 1),
      isClose(node.GetAttributeInt("State") != 0),
      weight(node.GetAttributeInt("Priority")) {}

// Leaves isRead untouched, because the server's entry does not know it; NoticeModule sets it from
// the ids on the device.
void NoticeInfo::ParseServerData(const NoticeServerData& data) {
  noticeId = data.noticeId;
  title = data.title;
  content = data.content;
  lable = data.lable;
  weight = data.weight;
  isIm = data.isIm;
}

}  // namespace Tessel
