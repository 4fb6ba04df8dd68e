#pragma once
#include "engine/core/Event.h"

namespace sdk {

// One event of the advert SDK with its subscribers; handlers get the event's values by reference.
template <class... Args>
using AdsEvent = engine::Event<const Args&...>;

}  // namespace sdk
