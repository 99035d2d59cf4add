/*
 * Prints a value tree depth first: each value gets its own line, then its children follow one
 * level deeper. scalarText supplies the text after the label, while describe adds the indent and
 * recurses, appending to one shared string.
 */
#include "PlistReport.h"

#include <cstdio>

#include "engine/Trace.h"

namespace inspect {

namespace {

std::string scalarText(const engine::Value& value) {
    using Type = engine::Value::Type;
    switch (value.getType()) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return value.asBool() ? "true" : "false";
        case Type::Integer:
            return std::to_string(value.asInt64());
        case Type::Double: {
            char text[32];
            std::snprintf(text, sizeof(text), "%.9g", value.asDouble());
            return text;
        }
        case Type::String:
            return engine::Trace::quoteJson(value.asString());
        case Type::Bytes:
            return "<" + std::to_string(value.asBytes().size()) + " bytes>";
        // Containers give only their size here; describe prints their contents on the lines below.
        case Type::Vector:
            return "array (" + std::to_string(value.asValueVector().size()) + ")";
        case Type::Map:
            return "dict (" + std::to_string(value.asValueMap().size()) + ")";
    }
    return "";
}

void describe(const std::string& label, const engine::Value& value, int depth, std::string& out) {
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ');
    if (!label.empty())
        out += label + ": ";
    out += scalarText(value) + "\n";
    // A map whose key a holds the array 1, 2 prints dict (1), then a: array (2) indented by two
    // spaces, then [0]: 1 and [1]: 2 indented by four.
    if (value.isMap()) {
        for (const auto& [key, child] : value.asValueMap())
            describe(key, child, depth + 1, out);
    } else if (value.isVector()) {
        const engine::ValueVector& items = value.asValueVector();
        for (std::size_t i = 0; i < items.size(); ++i)
            describe("[" + std::to_string(i) + "]", items[i], depth + 1, out);
    }
}

}  // namespace

std::string describeValueTree(const engine::Value& root) {
    std::string out;
    describe("", root, 0, out);
    return out;
}

}  // namespace inspect
