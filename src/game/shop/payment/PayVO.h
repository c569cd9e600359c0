// What the pay road and the store tell each other about a purchase.
#pragma once

#include <cstdint>
#include <string>

namespace Tessel {

struct PayVO {
  std::string productId;
  std::string orderNote;
};

struct PayReqVO : PayVO {};

struct PayRespVO : PayVO {
  int64_t errorCode = 0;  // A PayErrorCode, or 0 for success.
  std::string errorStr;
};

}  // namespace Tessel
