#pragma once

#include <any>
#include <functional>
#include <string_view>
#include <vector>

namespace Tessel {

struct XEventArgs {
  std::string_view name;
  std::any data;
};

// How assets, bundle openers and downloaders report to their owner. It holds no `Ref`, so a dispatcher may live on
// any one thread. A listener must not destroy the dispatcher that calls it.
class TEventDispatcher {
 public:
  using Listener = std::function<void(const XEventArgs&)>;

  static constexpr std::string_view EVENT_COMPLETE = "EVENT_COMPLETE";
  static constexpr std::string_view EVENT_SUCESS = "EVENT_SUCESS";
  static constexpr std::string_view EVENT_PROGRESS = "EVENT_PROGRESS";  // With a float from 0 to 1.
  static constexpr std::string_view EVENT_FAIL = "EVENT_FAIL";          // With the reason as std::string.

  void AddEventListener(Listener listener) { _eventListener.push_back(std::move(listener)); }

 protected:
  void dispatchEvent(std::string_view eventName, std::any data = {}) const {
    const XEventArgs args{eventName, std::move(data)};
    for (const Listener& listener : _eventListener) listener(args);
  }

 private:
  std::vector<Listener> _eventListener;
};

}  // namespace Tessel
