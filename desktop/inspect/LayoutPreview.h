#pragma once

#include <string>

class ZyLayerJson;

namespace inspect {

// Puts the built layer into a scene as the game does (where its own options
// place it), draws one 1363 x 768 headless frame over a mid grey and saves it
// as a PNG. False with a log line when the GL context or the shot fails.
bool previewLayout(ZyLayerJson* layer, const std::string& shotPath);

}  // namespace inspect
