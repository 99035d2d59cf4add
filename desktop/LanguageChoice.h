#pragma once

#include <string>

namespace desktop {

// The language setting's code for a name given on the command line: a language as the
// setting names it in any case ("German", "german") or a locale ("de", "de_DE.UTF-8").
// An unknown name is reported on standard error and gives English.
int languageCodeFor(const std::string& name);

}  // namespace desktop
