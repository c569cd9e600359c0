/*
 * Joins the HTTP server, the fault plan and the services, and gives the program direct calls into
 * the same storage. A request goes from the server to the fault plan, which gets the services'
 * answer as a function to call. Direct calls that read or change accounts, players, saves or mail
 * run inside Database::Atomically, so that the steps of each stand or fall together.
 */
#include "backend/Backend.h"

#include <nlohmann/json.hpp>

#include "backend/FaultPlan.h"
#include "backend/HttpServer.h"
#include "backend/Services.h"

namespace backend {

namespace {

Settings WithFaultsOnTheDisk(Settings settings, const FaultPlan& faults) {
  // Holds a reference, not a copy, so the plan must outlive whatever keeps these settings; faults
  // added later count too, as the plan is asked at each call.
  settings.seamWriteRefusal = [&faults] { return faults.WriteRefusal(); };
  return settings;
}

}  // namespace

// Members are built in the order of their declaration: the plan before the services that refer to
// it, the server last, so that its handler finds both. The handler holds this, so the object must
// stay at its address.
Backend::Backend(const Settings& settings)
    : _settings(settings),
      _faults(std::make_unique<FaultPlan>()),
      _services(std::make_unique<Services>(WithFaultsOnTheDisk(settings, *_faults))),
      _server(std::make_unique<HttpServer>(settings.port, [this](const Request& request) {
        return _faults->Serve(request, [&] { return _services->Serve(request); });
      })) {}

Backend::~Backend() {
  // The members still stand here: delayed replies are let go before the server is destroyed, then
  // the services, then the plan.
  _faults->Clear();
}

std::string Backend::Url() const {
  return _server->Url();
}

std::string Backend::StartConfiguration() const {
  const std::string url = Url();
  const std::string downloads = url + "/" + std::string(kDownloadService);
  // ordered_json keeps the keys in this order, and dump without an indent puts them on one line.
  const nlohmann::ordered_json configuration = {
      {"cdnUrl", downloads},
      {"fallcdnUrl", downloads},
      {"cassetsUrl", url},
      {"serverUrl", url},
      {"feedbackUrl", url + "/feedback"},
      {"project", "fernhollow"},
      {"cdnRootDir", "fernhollow"},
      {"versionService", "/version"},
      {"gameAppName", "fernhollow"},
      {"gameService", "/game"},
      {"gatewayActive", !_settings.gatewayKey.empty()},
      {"gatewayAppId", "1001"},
      {"gatewayKeyId", "1"},
      {"gatewayKey", _settings.gatewayKey},
      {"requestSalt", _settings.salt},
      {"deviceApiUrl", url},
      {"accountUrl", url},
      {"gameId", _settings.gameId},
      {"gameKey", _settings.gameKey},
  };
  return configuration.dump();
}

void Backend::SetTime(std::int64_t seconds) {
  _services->GetStorage().clock.Set(seconds);
}

std::int64_t Backend::Time() const {
  return _services->GetStorage().clock.Now();
}

void Backend::Inject(const Fault& fault) {
  _faults->Add(fault);
}

void Backend::ClearFaults() {
  _faults->Clear();
}

int Backend::RequestCount(const std::string& service) const {
  return _faults->RequestCount(service);
}

std::string Backend::GuestAccount(const std::string& deviceId) {
  Storage& storage = _services->GetStorage();
  // Asking for a new device makes its account, so this can change the save.
  return storage.database.Atomically([&] { return std::to_string(storage.accounts.OfDevice(deviceId)); });
}

std::vector<DeviceFarm> Backend::DeviceFarms() {
  Storage& storage = _services->GetStorage();
  return storage.database.Atomically([&] { return storage.accounts.Farms(); });
}

std::string Backend::TakeSaveNotice() {
  return _services->GetStorage().save.TakeNotice();
}

void Backend::GiveBackSaveNotices(const std::vector<std::string>& untold) {
  _services->GetStorage().save.GiveBackUntold(untold);
}

std::optional<SaveRefusal> Backend::TakeSaveRefusal() {
  return _services->GetStorage().save.TakeRefusal();
}

std::string Backend::ExportSave(const std::string& account) {
  Storage& storage = _services->GetStorage();
  return storage.database.Atomically([&] { return storage.saves.Export(storage.players.OfAccount(account)); });
}

void Backend::ImportSave(const std::string& account, const std::string& save) {
  Storage& storage = _services->GetStorage();
  // Lookup and import share one transaction: if either throws, Transaction's destructor rolls back
  // and the earlier save stays whole.
  storage.database.Atomically([&] { storage.saves.Import(storage.players.OfAccount(account), save); });
}

void Backend::SendMail(const std::string& account, int templateId) {
  Storage& storage = _services->GetStorage();
  storage.database.Atomically([&] { storage.mail.Send(storage.players.OfAccount(account), templateId); });
}

void Backend::EndSession(const std::string& account) {
  Storage& storage = _services->GetStorage();
  storage.database.Atomically([&] { storage.players.EndSession(storage.players.OfAccount(account)); });
}

}  // namespace backend
