/*
 * Frees parsed trees through their arena and converts JSON floats to integers.
 */
#include "layout/MqJsonNode.h"

#include <cmath>
#include <limits>

#include "layout/MqJsonArena.h"

namespace mq {

void Json_dispose(Json* root) {
    JsonArena::release(root);
}

std::int32_t Json_truncate(float value) {
    if (std::isnan(value))
        return 0;
    // The bound is exact as a float; the largest int would round up to it.
    if (value >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace mq
