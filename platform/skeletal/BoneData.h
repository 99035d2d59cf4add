#pragma once

#include <string>

namespace skeletal {

// A bone's values relative to its parent: position, rotation (degrees,
// counter-clockwise), scale and shear (degrees).
struct BoneTransform {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float shearX = 0;
    float shearY = 0;
};

// What a bone takes over from its parent's world transform besides its position.
enum class TransformMode {
    Normal,
    OnlyTranslation,
    NoRotationOrReflection,
    NoScale,
    NoScaleOrReflection
};

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;  // index of an earlier bone; -1 for a root
    float length = 0;
    BoneTransform setup;
    TransformMode transformMode = TransformMode::Normal;
    // Active only while the current skin lists the bone.
    bool skinRequired = false;

    bool inheritsRotation() const {
        return transformMode != TransformMode::OnlyTranslation &&
               transformMode != TransformMode::NoRotationOrReflection;
    }
    bool inheritsScale() const {
        return transformMode == TransformMode::Normal ||
               transformMode == TransformMode::NoRotationOrReflection;
    }
};

}  // namespace skeletal
