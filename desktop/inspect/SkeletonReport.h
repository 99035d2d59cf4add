#pragma once

#include <string>

namespace skeletal {
class SkeletonData;
}

namespace inspect {

// The editor version, then the bones (with their parents), slots (bone, setup
// attachment, blend), skins (attachment counts), animations (durations in
// seconds) and events (default values), each under a "name (count):" heading
// with one indented line per item in the order the data holds them.
std::string describeSkeleton(const skeletal::SkeletonData& data);

}  // namespace inspect
