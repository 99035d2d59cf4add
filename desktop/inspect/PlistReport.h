#pragma once

#include <string>

#include "engine/Value.h"

namespace inspect {

// One line per value, children indented by two spaces: "key: value" in maps,
// "[index]: value" in arrays; strings quoted, data as its byte count.
std::string describeValueTree(const engine::Value& root);

}  // namespace inspect
