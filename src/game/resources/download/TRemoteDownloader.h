#pragma once

#include <optional>

#include "engine/http/Http.h"
#include "game/Prelude.h"
#include "game/resources/TEventDispatcher.h"

namespace Tessel {

class BaseResource;

inline constexpr int MAX_TRY_REQUEST_COUNT = 5;
// Milliseconds: the pause before a retry, and the silence that fails a try.
inline constexpr int TRY_REQUEST_TIMER = 3000;
inline constexpr int TRY_REQUEST_TIMER_NO_BYTECHANGE = 6000;

// All that a download needs to know, as plain values that another thread can take.
struct DownloadOrder {
  static DownloadOrder For(const BaseResource& resource, std::string savePath);

  // Whether the bytes are the file that the list names, by MD5 and size, where the list asks for the check.
  bool IsWhole(std::string_view bytes) const;

  std::string path;
  std::string savePath;
  std::string md5;
  int fileSize = 0;
  bool checkMd5 = true;
};

// Fetches one file into the download cache and proves it whole by MD5 and size. A failed try is repeated, from the
// third on at the fallback address. A file that the disk has no room for is not tried again, and none is fetched while
// that disk stays full. EVENT_SUCESS carries the bytes. All events are raised inside `Update`.
class TRemoteDownloader : public TEventDispatcher {
 public:
  void Start(DownloadOrder order);

  // `now` is the game clock; the main thread can leave it out.
  void Update(int64_t now);
  void Update();

  // Abandons the request in flight.
  void Dispose();

 private:
  void StartTry();
  bool IsStalled(int64_t now);
  void OnResponse(HttpResponse response, int64_t now);
  bool IsWhole(const std::string& bytes) const;
  // Saves the accepted file into the cache and reports it.
  void CompleteAsync(std::string bytes, int64_t now);
  static bool Write(const std::string& file, const std::string& bytes);
  std::string NoRoomMessage() const;
  void FailTry(const std::string& message, int64_t now);
  void Fail(const std::string& message);

  DownloadOrder _order;
  std::optional<std::string> _file;
  std::optional<HttpTransfer> _webRequest;
  int64_t _loadByteLenght = -1;
  int64_t _lastChangeTime = 0;
  int _tryCur = 0;
  bool _isWaitTry = false;
  int64_t _tryStartTime = 0;
  bool _isRefusedForRoom = false;
};

}  // namespace Tessel
