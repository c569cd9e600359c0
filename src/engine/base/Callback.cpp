/*
 * Instantiates the argument-free callback and signal once for all includers.
 */
#include "engine/base/Callback.h"

namespace engine {

template class Callback<void()>;
template class Signal<>;

}  // namespace engine
