#pragma once

#include <cstdint>

namespace mq {

// Type codes of Json::type.
constexpr std::int32_t Json_False = 0;
constexpr std::int32_t Json_True = 1;
constexpr std::int32_t Json_NULL = 2;
constexpr std::int32_t Json_Number = 3;
constexpr std::int32_t Json_String = 4;
constexpr std::int32_t Json_Array = 5;
constexpr std::int32_t Json_Object = 6;

// Containers deeper than this are rejected as malformed, so that the recursive
// parser cannot run out of stack.
constexpr int Json_maxDepth = 1000;

// One node of a parsed document: a value, an array element or an object member.
// Nodes start zero-filled (a "false" with no children); the document owns every
// node, text and key beneath its root, all kept in blocks taken through the mq
// hooks.
struct Json {
    Json* nextSibling;
    Json* prevSibling;
    Json* firstChild;  // null for scalars and empty containers
    std::int32_t type;
    char* stringValue;      // string nodes only
    std::int32_t intValue;  // a number truncated toward zero; 1 for true
    float floatValue;
    char* key;  // object members only
};

// Parses one value from the start of `text`; what follows it is ignored. Null
// when the text does not parse.
Json* Json_create(const char* text);
// Frees the whole document of a root that Json_create returned: every node,
// text and key in it. Null does nothing; nodes inside a document are not
// disposed of one by one.
void Json_dispose(Json* root);
// Where the last failed parse stopped inside the caller's text; null after a
// successful parse or when the failure was an allocation failure.
const char* Json_getError();

// The look-ups walk only the direct children of `node`, which must not be null.
int Json_getSize(Json* node);
// An index of 0 or below gives the first child; null past the end.
Json* Json_getItemAt(Json* node, int index);
// The first member whose key equals `key` ignoring ASCII letter case.
Json* Json_getItem(Json* node, const char* key);
// The member's text (null when it is no string), or the default when missing.
const char* Json_getString(Json* node, const char* key, const char* defaultValue);
float Json_getFloat(Json* node, const char* key, float defaultValue);
// The member's float truncated toward zero, or the default when missing.
int Json_getInt(Json* node, const char* key, int defaultValue);
// True only for a member of type true; the default only when it is missing.
bool Json_getBool(Json* node, const char* key, bool defaultValue);

}  // namespace mq
