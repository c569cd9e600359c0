// Secrets kept on this device between runs. They are encrypted among the preferences, with a key in a folder that only
// the user may open, so a copy of the preferences gives nothing away.
#pragma once

#include <string>

namespace engine {

class ProtectedStore {
 public:
  // Empty when there is no such secret or it cannot be decrypted.
  static std::string Get(const std::string& name);
  static void Set(const std::string& name, const std::string& secret);
  static void Delete(const std::string& name);
  // Whether a secret was ever sealed in the persistent folder: its key is kept from the first one on, and stays when
  // the preferences that held the secrets are lost.
  static bool HasSealedHere();

  // Writes the key of a secret that was sealed while the key could not be written. False while it still cannot be,
  // with errno saying why: the preferences must not be written before it, or the secret could not be opened again.
  static bool KeepKey();
};

}  // namespace engine
