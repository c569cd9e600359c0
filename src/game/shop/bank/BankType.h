#pragma once

namespace Tessel {

// The shop tab or the feature that a product belongs to.
enum class BankType { Unknown = 0, Diamond = 1, Coin = 2, Candy = 3, DiscountPro = 4, Passport = 5 };

}  // namespace Tessel
