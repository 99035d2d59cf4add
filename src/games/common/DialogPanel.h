#pragma once

#include <string>

class ZyLayer;
class ZyLayerJson;

// Fills the layer with the layout and makes the layer exactly as big as it, centred in
// the window, so that a modal dialog around it tells taps on the panel from taps
// beside it. Null, with a log line, when the layout cannot be read.
ZyLayerJson* fillDialogPanel(ZyLayer* panel, const std::string& layoutFile);
