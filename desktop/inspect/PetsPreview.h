#pragma once

#include <string>

namespace inspect {

// The six pets side by side on a 1363 x 768 headless frame, each in its default
// outfit above and in one full outfit below, dressed by the game's own model with
// its settings kept in a scratch folder. False with a log line when a model, the
// GL context or the shot fails.
bool previewPets(const std::string& shotPath);

}  // namespace inspect
