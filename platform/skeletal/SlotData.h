#pragma once

#include <string>

#include "engine/Color.h"

namespace skeletal {

enum class BlendMode { Normal, Additive, Multiply, Screen };

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    engine::Color4F color;
    // The two-colour tint's dark colour; kept, not drawn.
    bool hasDarkColor = false;
    engine::Color4F darkColor{0, 0, 0, 1};
    // The attachment key shown in the setup pose; empty for none.
    std::string attachmentName;
    BlendMode blendMode = BlendMode::Normal;
};

}  // namespace skeletal
