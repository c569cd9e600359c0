// The local stand-in for the services that the game calls. It serves HTTP on loopback from its own threads for as long
// as the object lives; docs/backend.md lists the routes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/Accounts.h"
#include "backend/Fault.h"
#include "backend/SaveWords.h"
#include "backend/Settings.h"

namespace backend {

class FaultPlan;
class HttpServer;
class Services;

class Backend {
 public:
  // Throws std::runtime_error when the data folder, the content or the port cannot be used.
  explicit Backend(const Settings& settings);
  ~Backend();

  // "http://127.0.0.1:<port>"
  std::string Url() const;
  // One line of JSON that points a game at this backend.
  std::string StartConfiguration() const;

  // Every farm in the save with the device that plays it, the one played last first: a device that lost its id finds
  // its farm again by them.
  std::vector<DeviceFarm> DeviceFarms();

  // What the player is to be told, once, of their save, as soon as the backend has seen it: that another program
  // removed or replaced it and it was written again, say. Empty when there is nothing new. A reply that carries the
  // same words takes them too, so each is told once, by whichever comes first. Safe from any thread.
  std::string TakeSaveNotice();
  // The notices taken that the player was never shown, as the game closed too soon after it took them, each as it was
  // taken: the next start tells them. Before the backend closes.
  void GiveBackSaveNotices(const std::vector<std::string>& untold);
  // Why every change to the save is refused from now on, in the words that a change refused meanwhile is answered
  // with, as soon as the backend has seen it: its folder is gone, say, so that it cannot be written back. Empty words
  // once changes are kept again; nothing while it is as it was at the last take. Safe from any thread.
  std::optional<SaveRefusal> TakeSaveRefusal();

  // The rest serves tests.

  // Stops the clock at the given Unix time, until it is set again.
  void SetTime(std::int64_t seconds);
  std::int64_t Time() const;

  void Inject(const Fault& fault);
  // Also lets delayed replies go.
  void ClearFaults();
  // How many requests have arrived for a service, whatever became of them.
  int RequestCount(const std::string& service) const;

  // The account that a guest sign-in from this device gets.
  std::string GuestAccount(const std::string& deviceId);
  // A save is {group: {block: content}}; the group "map" holds {scene id: {sprite id: durability left}}.
  std::string ExportSave(const std::string& account);
  void ImportSave(const std::string& account, const std::string& save);
  void SendMail(const std::string& account, int templateId);
  // As if the player had logged in elsewhere.
  void EndSession(const std::string& account);

 private:
  Settings _settings;
  // Before the services, whose watch asks it while they run.
  std::unique_ptr<FaultPlan> _faults;
  std::unique_ptr<Services> _services;
  std::unique_ptr<HttpServer> _server;
};

}  // namespace backend
