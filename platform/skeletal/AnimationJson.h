#pragma once

#include <memory>
#include <set>
#include <string>

#include "skeletal/JsonValues.h"

namespace skeletal {

class Animation;
struct SkeletonContents;

// One entry of the animations object; names refer to the bones, slots and
// events already in `contents`. Unused kinds of timeline are added to
// `skipped`. Throws json::FormatError on malformed input.
std::unique_ptr<Animation> readAnimation(const std::string& name, const json::Json& value,
                                         const SkeletonContents& contents,
                                         std::set<std::string>& skipped);

}  // namespace skeletal
