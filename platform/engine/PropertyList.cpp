/*
 * Turns XML property lists into Value trees and back. Reading goes through parse, which lets
 * pugixml build the document, unwraps the plist element and hands the root object to a Reader; the
 * Reader recurses through dicts and arrays and stops at the first error. The public readers differ
 * in what they return and log: one gives whatever root it finds, the file version insists on a
 * dict. Writing walks the Value tree recursively and appends to a single string, with the depth
 * passed down only to indent nested lines.
 */
#include "engine/PropertyList.h"

#include <pugixml.hpp>

#include <charconv>
#include <string_view>

#include "engine/Base64.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Deeper nesting than any real file has; stops runaway recursion on hostile input.
constexpr int kMaxDepth = 256;

// Empty text counts as blank too, since the search then finds nothing.
bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// All character data of an element, CDATA sections included.
std::string textOf(const pugi::xml_node& node) {
    // Pieces are joined in document order, so the text "ab" followed by a CDATA section "cd" gives
    // "abcd". Child elements add nothing.
    std::string text;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    }
    return text;
}

// Accepts the text only if the whole of it, apart from surrounding whitespace, is one number that
// fits T. For example " +12 " gives 12, while "12px" fails because parsing stops before the end,
// and an integer beyond 64 bits fails with a range error.
template <typename T>
bool parseNumber(std::string_view text, T& out) {
    text = trimmed(text);
    // std::from_chars takes a minus sign but not a plus, so the plus is dropped here. A lone "+"
    // is kept and then fails to parse.
    if (text.size() > 1 && text[0] == '+')
        text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// Converts one element tree to a Value. The methods return false on failure, and the message stays
// in error_ for parse to fetch.
class Reader {
  public:
    // Chooses the conversion by element name, which is case-sensitive. The root comes in at depth
    // 0 and each container passes depth + 1 to its children, so depth 256 is still read and 257 is
    // refused.
    bool read(const pugi::xml_node& node, Value& out, int depth) {
        if (depth > kMaxDepth)
            return fail("nesting too deep");
        const std::string_view name = node.name();
        if (name == "dict")
            return readDict(node, out, depth);
        if (name == "array")
            return readArray(node, out, depth);
        if (name == "string" || name == "date") {
            // Strings keep their surrounding whitespace, unlike numbers, which parseNumber trims.
            out = Value(textOf(node));
            return true;
        }
        if (name == "integer") {
            std::int64_t v = 0;
            if (!parseNumber(textOf(node), v))
                return fail("bad integer '" + textOf(node) + "'");
            out = Value(v);
            return true;
        }
        if (name == "real") {
            double v = 0;
            if (!parseNumber(textOf(node), v))
                return fail("bad real '" + textOf(node) + "'");
            out = Value(v);
            return true;
        }
        if (name == "true" || name == "false") {
            out = Value(name == "true");
            return true;
        }
        if (name == "data") {
            ValueBytes bytes;
            if (!base64Decode(textOf(node), bytes))
                return fail("bad base64 data");
            out = Value(std::move(bytes));
            return true;
        }
        return fail("unknown element <" + std::string(name) + ">");
    }

    const std::string& error() const { return error_; }

  private:
    // Returns false so that callers can write "return fail(...)". The levels above pass the false
    // on without calling fail again, so the message from the innermost error is the one reported.
    bool fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    // Stray text between elements of a container means the file is damaged.
    bool checkNoText(const pugi::xml_node& node) {
        if ((node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) &&
            !isBlank(node.value()))
            return fail("unexpected text '" + std::string(trimmed(node.value())) + "'");
        return true;
    }

    // Keys and values must alternate. haveKey says which is due next: a key element sets it, the
    // following element is read as that key's value, and storing the value clears it. A second key
    // element in a row goes to read as a value and fails there as an unknown element.
    bool readDict(const pugi::xml_node& node, Value& out, int depth) {
        ValueMap map;
        bool haveKey = false;
        std::string key;
        for (const pugi::xml_node& child : node.children()) {
            if (!checkNoText(child))
                return false;
            if (child.type() != pugi::node_element)
                continue;
            if (!haveKey) {
                if (std::string_view(child.name()) != "key")
                    return fail("<" + std::string(child.name()) + "> where a key belongs");
                haveKey = true;
                key = textOf(child);
                continue;
            }
            Value value;
            if (!read(child, value, depth + 1))
                return false;
            // A repeated key overwrites the earlier value, so the last one wins.
            map[key] = std::move(value);
            haveKey = false;
        }
        if (haveKey)
            return fail("key '" + key + "' has no value");
        // The map is built locally and handed over only here, so a failure halfway leaves out
        // untouched.
        out = Value(std::move(map));
        return true;
    }

    bool readArray(const pugi::xml_node& node, Value& out, int depth) {
        ValueVector items;
        for (const pugi::xml_node& child : node.children()) {
            if (!checkNoText(child))
                return false;
            if (child.type() != pugi::node_element)
                continue;
            Value value;
            if (!read(child, value, depth + 1))
                return false;
            items.push_back(std::move(value));
        }
        out = Value(std::move(items));
        return true;
    }

    std::string error_;
};

// The root object, or false with the reason in `error`.
bool parse(const std::uint8_t* data, std::size_t size, Value& out, std::string& error) {
    // Cleared first so that the early error returns leave a null value, which readPropertyList
    // passes on to its caller.
    out = Value();
    // Keeps whitespace-only strings; whitespace between elements is still dropped.
    const unsigned int options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_buffer(data, size, options, pugi::encoding_utf8);
    if (!result) {
        error = std::string("XML error at offset ") + std::to_string(result.offset) + ": " +
                result.description();
        return false;
    }
    pugi::xml_node root = doc.document_element();
    if (!root) {
        error = "no root element";
        return false;
    }
    Reader reader;
    // The plist wrapper is optional: a document whose root is directly a dict or another value
    // element is read as it stands.
    if (std::string_view(root.name()) == "plist") {
        pugi::xml_node object;
        for (const pugi::xml_node& child : root.children()) {
            if (child.type() == pugi::node_pcdata && !isBlank(child.value())) {
                error = "unexpected text in <plist>";
                return false;
            }
            if (child.type() != pugi::node_element)
                continue;
            if (object) {
                error = "more than one object in <plist>";
                return false;
            }
            object = child;
        }
        // An empty plist is valid and gives null, matching what writePropertyList produces for a
        // null root.
        if (!object)
            return true;
        root = object;
    }
    if (!reader.read(root, out, 0)) {
        error = reader.error();
        out = Value();
        return false;
    }
    return true;
}

// --- writing ---

void appendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        // Bytes of multi-byte UTF-8 characters are negative where char is signed. Compared as
        // unsigned they are 0x80 or more, so they pass the control-character test below and are
        // copied unchanged.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                // Raw carriage returns would be folded into newlines when read back.
                if (u < 0x20 && c != '\t' && c != '\n') {
                    out += "&#" + std::to_string(u) + ";";
                } else {
                    out += c;
                }
        }
    }
}

// Inserts the text as it is, so keys and strings must go through appendEscaped first.
void appendElement(std::string& out, const char* name, const std::string& escapedText) {
    out += '<';
    out += name;
    out += '>';
    out += escapedText;
    out += "</";
    out += name;
    out += ">\n";
}

// Declared ahead because writeDict and writeArray call it for their contents and it calls them for
// nested containers.
void writeObject(std::string& out, const Value& value, int depth);

void indent(std::string& out, int depth) {
    out.append(static_cast<std::size_t>(depth), '\t');
}

void writeDict(std::string& out, const ValueMap& map, int depth) {
    // A map holding only null entries counts as empty, because those entries are skipped below.
    bool empty = true;
    for (const auto& entry : map)
        empty = empty && entry.second.isNull();
    if (empty) {
        out += "<dict/>\n";
        return;
    }
    out += "<dict>\n";
    for (const auto& [key, value] : map) {
        if (value.isNull())
            continue;
        indent(out, depth + 1);
        std::string escapedKey;
        appendEscaped(escapedKey, key);
        appendElement(out, "key", escapedKey);
        indent(out, depth + 1);
        writeObject(out, value, depth + 1);
    }
    // Each writer ends its output with a newline and expects its caller to have indented the
    // opening tag, so only inner lines and the closing tag are indented here.
    indent(out, depth);
    out += "</dict>\n";
}

void writeArray(std::string& out, const ValueVector& items, int depth) {
    if (items.empty()) {
        out += "<array/>\n";
        return;
    }
    out += "<array>\n";
    for (const Value& item : items) {
        indent(out, depth + 1);
        writeObject(out, item, depth + 1);
    }
    indent(out, depth);
    out += "</array>\n";
}

void writeObject(std::string& out, const Value& value, int depth) {
    switch (value.getType()) {
        case Value::Type::Null:
            // Reached only for array items, as writeDict skips nulls and writePropertyList handles
            // a null root itself. Writing a placeholder keeps the later items at their indexes.
            out += "<string></string>\n";
            break;
        case Value::Type::Bool:
            out += value.asBool() ? "<true/>\n" : "<false/>\n";
            break;
        case Value::Type::Integer:
            appendElement(out, "integer", value.asString());
            break;
        case Value::Type::Double:
            appendElement(out, "real", value.asString());
            break;
        case Value::Type::String: {
            std::string escaped;
            appendEscaped(escaped, value.asString());
            appendElement(out, "string", escaped);
            break;
        }
        case Value::Type::Bytes: {
            const ValueBytes& bytes = value.asBytes();
            appendElement(out, "data", base64Encode(bytes.data(), bytes.size()));
            break;
        }
        case Value::Type::Vector:
            writeArray(out, value.asValueVector(), depth);
            break;
        case Value::Type::Map:
            writeDict(out, value.asValueMap(), depth);
            break;
    }
}

}  // namespace

Value readPropertyList(const std::uint8_t* data, std::size_t size) {
    Value root;
    std::string error;
    if (!parse(data, size, root, error))
        logError(kLogTag, "%s: %s", "PropertyList::read", error.c_str());
    return root;
}

Value readPropertyList(const std::vector<unsigned char>& bytes) {
    return readPropertyList(bytes.data(), bytes.size());
}

ValueMap readPropertyListFile(const std::string& path) {
    std::vector<unsigned char> bytes = FileUtils::getInstance().getFileData(path);
    // This check must come before pop_back, which is undefined on an empty vector.
    if (bytes.empty()) {
        logError(kLogTag, "%s: cannot read '%s'", "PropertyList::readFile", path.c_str());
        return {};
    }
    bytes.pop_back();  // the terminating zero
    Value root;
    std::string error;
    if (!parse(bytes.data(), bytes.size(), root, error)) {
        logError(kLogTag, "%s: '%s': %s", "PropertyList::readFile", path.c_str(), error.c_str());
        return {};
    }
    // A plist without an object parses successfully but gives null, so it is also rejected here.
    if (!root.isMap()) {
        logError(kLogTag, "%s: '%s': the root is not a dict", "PropertyList::readFile",
                 path.c_str());
        return {};
    }
    return root.asValueMap();
}

std::string writePropertyList(const Value& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    if (root.isNull()) {
        out += "<plist version=\"1.0\"/>\n";
        return out;
    }
    out += "<plist version=\"1.0\">\n";
    writeObject(out, root, 0);
    out += "</plist>\n";
    return out;
}

}  // namespace engine
