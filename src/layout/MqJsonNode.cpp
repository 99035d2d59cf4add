#include "layout/MqJsonNode.h"

#include <cmath>
#include <limits>

#include "layout/MqMemory.h"

namespace mq {

Json* Json_new() {
    return static_cast<Json*>(_calloc(1, sizeof(Json)));
}

void Json_dispose(Json* node) {
    while (node) {
        Json* next = node->nextSibling;
        if (node->firstChild)
            Json_dispose(node->firstChild);
        _free(node->stringValue);
        _free(node->key);
        _free(node);
        node = next;
    }
}

std::int32_t Json_truncate(float value) {
    if (std::isnan(value))
        return 0;
    if (value >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace mq
