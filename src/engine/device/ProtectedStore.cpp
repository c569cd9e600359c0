#include "engine/device/ProtectedStore.h"

#include <openssl/evp.h>
#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <memory>
#include <utility>

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"

namespace engine {
namespace {

// AES-256-GCM. A sealed secret is the nonce, the tag and the cipher text.
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

enum class Direction { Decrypt, Encrypt };

std::string PreferenceOf(const std::string& name) {
  return "protected." + name;
}

// A secret sealed with a key that is not on disk yet could not be opened in the next run.
bool isSealedWithUnkeptKey = false;

struct DeviceKeyOfRun {
  std::string key;
  bool isKept = true;
};

std::string KeyFolder() {
  return Path::Join(Application::PersistentFolder(), "private");
}

std::string KeyFile() {
  return Path::Join(KeyFolder(), "key");
}

// The key last read from its file, which is written again should the file be gone, as with the persistent folder
// removed and made again: what the preferences held in memory seal could not be opened without it.
struct KeyRead {
  std::string path;
  std::string key;
} keyRead;

// Without a persistent folder secrets last only for this run. When the folder cannot take the key, the key of this
// run serves and is tried again the next time.
DeviceKeyOfRun DeviceKey() {
  static const std::string keyOfThisRun = SecureRandomBytes(kKeySize);
  if (Application::PersistentFolder().empty()) return {keyOfThisRun};

  const std::string folder = KeyFolder();
  const std::string path = KeyFile();
  std::string stored = Files::Read(path).value_or("");
  if (stored.size() == kKeySize) {
    keyRead = {path, stored};
    return {stored};
  }

  const bool isGone = keyRead.path == path && !Files::Exists(path);
  const std::string& key = isGone ? keyRead.key : keyOfThisRun;
  const bool isKept = Files::MakeFolders(folder) && chmod(folder.c_str(), S_IRWXU) == 0 && Files::Write(path, key) &&
                      chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0;
  // Told once while it fails, as it may be tried at every frame.
  static bool isToldUnkept = false;
  if (!isKept && !std::exchange(isToldUnkept, true)) Log::Error("Cannot write " + path);
  if (isKept) isToldUnkept = false;
  return {key, isKept};
}

unsigned char* Bytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

// Works in place. Encrypting writes the tag; decrypting fails unless it fits.
bool RunCipher(Direction direction, std::string nonce, std::string& tag, std::string& text) {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = context.get();
  const bool encrypts = direction == Direction::Encrypt;
  DeviceKeyOfRun deviceKey = DeviceKey();
  std::string& key = deviceKey.key;
  if (encrypts && !deviceKey.isKept) isSealedWithUnkeptKey = true;
  int length = 0;
  return cipher && EVP_CipherInit(cipher, EVP_aes_256_gcm(), Bytes(key), Bytes(nonce), encrypts) &&
         EVP_CipherUpdate(cipher, Bytes(text), &length, Bytes(text), static_cast<int>(text.size())) &&
         (encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data())) &&
         EVP_CipherFinal(cipher, Bytes(text) + length, &length) &&
         (!encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
}

std::string FromHex(const std::string& digits) {
  std::string bytes(digits.size() / 2, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i)
    std::from_chars(&digits[2 * i], &digits[2 * i + 2], Bytes(bytes)[i], 16);
  return bytes;
}

}  // namespace

std::string ProtectedStore::Get(const std::string& name) {
  const std::string sealed = FromHex(Preferences::GetString(PreferenceOf(name)));
  if (sealed.size() < kNonceSize + kTagSize) return "";

  std::string tag = sealed.substr(kNonceSize, kTagSize);
  std::string text = sealed.substr(kNonceSize + kTagSize);
  return RunCipher(Direction::Decrypt, sealed.substr(0, kNonceSize), tag, text) ? text : "";
}

void ProtectedStore::Set(const std::string& name, const std::string& secret) {
  const std::string nonce = SecureRandomBytes(kNonceSize);
  std::string tag(kTagSize, '\0');
  std::string text = secret;
  if (RunCipher(Direction::Encrypt, nonce, tag, text)) {
    Preferences::SetString(PreferenceOf(name), ToHex(nonce + tag + text));
  } else {
    Log::Error("Cannot encrypt the secret " + name);
  }
}

void ProtectedStore::Delete(const std::string& name) {
  Preferences::DeleteKey(PreferenceOf(name));
}

bool ProtectedStore::HasSealedHere() {
  return !Application::PersistentFolder().empty() && Files::Exists(KeyFile());
}

bool ProtectedStore::KeepKey() {
  if (!isSealedWithUnkeptKey) return true;

  const int error = errno;
  isSealedWithUnkeptKey = !DeviceKey().isKept;
  if (!isSealedWithUnkeptKey) errno = error;
  return !isSealedWithUnkeptKey;
}

}  // namespace engine
