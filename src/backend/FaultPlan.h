// Stands between the HTTP server and the services, counting requests and acting out the faults that a test injected.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "backend/Exchange.h"
#include "backend/Fault.h"
#include "engine/base/Random.h"

namespace backend {

class FaultPlan {
 public:
  void Add(const Fault& fault);
  void Clear();
  int RequestCount(const std::string& service);
  // The errno with which a full or failing disk that is injected now fails what requests write, or 0.
  int WriteRefusal() const;

  Reply Serve(const Request& request, const std::function<Reply()>& serve);

 private:
  struct Arrival {
    std::optional<Fault> fault;
    int clearCount = 0;
  };

  Arrival Admit(const std::string& service);
  void Delay(const Arrival& arrival);

  mutable std::mutex _mutex;
  std::condition_variable _cleared;
  int _clearCount = 0;
  std::vector<Fault> _faults;
  std::map<std::string, int> _requestCounts;
  // Of its own, so that the game's series stay the same whether or not a test injects faults.
  engine::Random _random{1};
};

}  // namespace backend
