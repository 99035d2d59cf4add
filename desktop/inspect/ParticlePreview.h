#pragma once

#include <string>

namespace inspect {

// Plays a particle file at the centre of a 1363 x 768 headless frame for the
// given game time on the fixed 1/60 s step and saves the last frame as a PNG.
// False with a log line when the file, the GL context or the shot fails.
bool previewParticles(const std::string& plistFile, double seconds, const std::string& shotPath);

}  // namespace inspect
