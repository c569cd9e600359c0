#pragma once

#include "game/Prelude.h"

namespace Tessel {

// The envelope of every reply of the game's servers. Where no reply came, the `Ref` to it is empty.
// Inside this namespace it hides engine::HttpResponse, the bare exchange.
struct HttpResponse : Object {
  // Throws for a text that is no such envelope.
  static Ref<HttpResponse> FromJson(std::string_view json);

  bool success = false;
  int code = 0;
  std::string message;
  // The payload as JSON text; empty when it is absent or null.
  std::string data;
  // What the server tells the player once about their save; empty for nothing.
  std::string saveNotice;
  // Of a save that the server could not keep: nothing more can be kept until it starts again, so nothing is sent again.
  bool untilRestart = false;
  // Of a save that the server could not keep: the server tells when it can keep changes again (SaveNotice), which is
  // when it is sent again.
  bool toldWhenKept = false;
};

}  // namespace Tessel
