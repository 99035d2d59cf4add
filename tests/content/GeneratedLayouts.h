#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GeneratedAssets.h"

// Layout files the build generated, read back by a strict parser.

// Null when the file is missing or broken.
inline nlohmann::json readLayout(const std::string& path) {
    const std::vector<std::uint8_t> bytes = readAsset(path);
    return nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
}

struct FoundNode {
    const nlohmann::json* node = nullptr;
    const nlohmann::json* parent = nullptr;
};

// The first node with that name in depth-first pre-order, as the game's look-up finds it.
inline FoundNode findNode(const nlohmann::json& node, const std::string& name) {
    for (const nlohmann::json& child : node.at("children")) {
        if (child.at("options").value("name", "") == name)
            return {&child, &node};
        if (const FoundNode found = findNode(child, name); found.node)
            return found;
    }
    return {};
}

inline const nlohmann::json& options(const nlohmann::json& node) {
    return node.at("options");
}

// A button's normal picture, or an image's picture.
inline std::string picturePath(const nlohmann::json& node) {
    const nlohmann::json& o = options(node);
    return o.contains("normalData") ? o.at("normalData").at("path")
                                    : o.at("fileNameData").at("path");
}
