#include "game/ui/BaseUIItem.h"

namespace Tessel {
namespace {

// One dot of a page indicator.
class PointItemLogic : public BaseUIItem {};

const ItemRegistration<PointItemLogic> kRegistration(UIItem::PointItem);

}  // namespace
}  // namespace Tessel
