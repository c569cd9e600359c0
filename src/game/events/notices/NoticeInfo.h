#pragma once

#include "game/Prelude.h"

namespace Tessel {

class JsonNode;

// One entry of the server's reply.
struct NoticeServerData {
  explicit NoticeServerData(const JsonNode& node);

  std::string noticeId;
  std::string title;
  std::string lable;
  std::string content;
  bool isIm;
  // It has been withdrawn.
  bool isClose;
  int weight;
};

// An announcement of the game's operators.
struct NoticeInfo : Object {
  void ParseServerData(const NoticeServerData& data);

  std::string noticeId;
  std::string title;
  std::string content;
  // The text of its tab.
  std::string lable;
  bool isRead = false;
  int weight = 0;
  // Important: it pops up until it has been read.
  bool isIm = false;
};

}  // namespace Tessel
