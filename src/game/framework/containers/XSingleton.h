#pragma once

namespace Tessel {

// Gives T one instance for the whole run, made on first use. A T with a private constructor befriends this class.
template <class T>
class XSingleton {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }

  XSingleton(const XSingleton&) = delete;
  XSingleton& operator=(const XSingleton&) = delete;

 protected:
  XSingleton() = default;
};

}  // namespace Tessel
