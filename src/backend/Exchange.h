// A request and its reply as plain values, apart from the HTTP library.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace backend {

// Everything under "/cdn/" counts as this one service.
inline constexpr std::string_view kDownloadService = "cdn";

// Thrown wherever a request turns out to be unacceptable. The reason goes to the caller and nothing is stored.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Request {
  using Fields = std::map<std::string, std::string, std::less<>>;

  std::string method;
  std::string url;   // As the client wrote it, with scheme, host and query.
  std::string path;  // Decoded.
  Fields parameters;
  Fields headers;    // Names in lower case.
  std::string body;  // Of a multipart upload, the part "data".

  // The last path segment reads "<service>_<session id>".
  std::string_view Service() const;
  std::string_view SessionId() const;

  // Empty when absent.
  std::string Parameter(std::string_view name) const;
  std::string Header(std::string_view name) const;
  // Refuses the request unless the parameter is a whole number.
  std::int64_t IntegerParameter(std::string_view name) const;
};

struct Reply {
  static constexpr int kOk = 200;
  static constexpr int kNotFound = 404;
  static constexpr int kServerError = 500;

  // The envelope {"success", "code", "message", "data"}; `data` is JSON text.
  static Reply Success(std::string_view data = "{}");
  // Has status 200 too: the game takes any error status for a lost connection.
  static Reply Refused(std::string_view reason, int code = -1);
  // The request was fine but could not be kept, for a reason that may pass, such as a full disk. Nothing of it is
  // stored, and the game sends it again later: `toldWhenKept`, as the member "toldWhenKept", when the backend tells
  // in its save's refusal (SaveRefusal::keptAgain) once changes can be kept again, which is when the game sends it;
  // otherwise a few seconds later. One `untilRestart` cannot pass while the backend runs, which the envelope says as
  // its member "untilRestart": the game sends nothing more, and the words say what to do.
  static constexpr int kNotStoredCode = 507;
  static Reply NotStored(std::string_view reason, bool untilRestart = false, bool toldWhenKept = false);

  bool IsEnvelope() const { return body.starts_with(R"({"success":)"); }
  // Words that the player is to read once about their save, such as that another program removed it and it was
  // written again, as the envelope's member "saveNotice". Nothing is added for no words.
  void AddSaveNotice(std::string_view words);

  std::string body;
  int status = kOk;
  std::string contentType = "application/json";
  bool breaksConnection = false;
};

}  // namespace backend
