/*
 * Cuts a marker out of a picture's file name, or puts one in just before the extension, working on
 * the path purely as text.
 */
#include "drawing/FileSuffix.h"

namespace content::drawing {

std::string withoutFileSuffix(const std::string& path, const std::string& suffix) {
    if (suffix.empty())
        return path;
    const std::size_t at = path.rfind(suffix);
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (at == std::string::npos || dot == std::string::npos || at > dot)
        return path;
    // A match before the last slash lies in a folder name, so it is left alone.
    if (slash != std::string::npos && at < slash)
        return path;
    // With "button/menu_opened.png" and "_", at is 11 and dot is 18, which gives
    // "button/menu.png".
    return path.substr(0, at) + path.substr(dot);
}

std::string withFileSuffix(const std::string& path, const std::string& suffix,
                           const std::string& extra) {
    const std::string stripped = withoutFileSuffix(path, suffix);
    const std::size_t dot = stripped.rfind('.');
    if (dot == std::string::npos)
        return stripped;
    return stripped.substr(0, dot) + suffix + extra + stripped.substr(dot);
}

}  // namespace content::drawing
