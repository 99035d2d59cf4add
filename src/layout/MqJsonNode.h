#pragma once

#include <cstdint>

#include "layout/MqJson.h"

namespace mq {

// Truncation toward zero that saturates at the int range and gives 0 for NaN,
// so that no float, however large, converts with undefined behaviour.
std::int32_t Json_truncate(float value);

}  // namespace mq
