#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

// Where a program at `executable` looks for the game's content, in order: the
// installed tree beside its bin folder (../share/snowpaw), then the assets of
// the build tree it was built in (../assets from build/desktop/).
std::vector<std::string> assetRootCandidates(const std::string& executable);

// The first candidate that is a folder.
std::optional<std::string> findAssetRoot(const std::string& executable);

// The running program's own file, symbolic links resolved; empty when unknown.
std::string runningExecutable();

}  // namespace desktop
