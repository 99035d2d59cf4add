/*
 * Reads values out of a parsed JSON tree by walking its sibling links, so a lookup takes longer
 * the further along the match stands. The typed getters go through Json_getItem and return the
 * caller's default only when the key is absent; an item of another type gives whatever its field
 * holds.
 */
#include "layout/MqJson.h"
#include "layout/MqJsonNode.h"

namespace mq {

namespace {

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A missing key matches only a missing key.
bool sameKey(const char* a, const char* b) {
    if (!a || !b)
        return a == b;
    for (;; ++a, ++b) {
        if (lowerAscii(*a) != lowerAscii(*b))
            return false;
        if (!*a)
            return true;
    }
}

}  // namespace

int Json_getSize(Json* node) {
    int size = 0;
    for (Json* child = node->firstChild; child; child = child->nextSibling)
        ++size;
    return size;
}

// A negative index gives the first child; one past the end gives null.
Json* Json_getItemAt(Json* node, int index) {
    Json* child = node->firstChild;
    while (child && index > 0) {
        --index;
        child = child->nextSibling;
    }
    return child;
}

// Keys match without regard to ASCII case, and the first of duplicates wins.
Json* Json_getItem(Json* node, const char* key) {
    Json* child = node->firstChild;
    while (child && !sameKey(child->key, key))
        child = child->nextSibling;
    return child;
}

const char* Json_getString(Json* node, const char* key, const char* defaultValue) {
    Json* item = Json_getItem(node, key);
    return item ? item->stringValue : defaultValue;
}

float Json_getFloat(Json* node, const char* key, float defaultValue) {
    Json* item = Json_getItem(node, key);
    return item ? item->floatValue : defaultValue;
}

int Json_getInt(Json* node, const char* key, int defaultValue) {
    Json* item = Json_getItem(node, key);
    // Drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    return item ? Json_truncate(item->floatValue) : defaultValue;
}

bool Json_getBool(Json* node, const char* key, bool defaultValue) {
    Json* item = Json_getItem(node, key);
    // A present item of another type gives false, even when the default is true.
    return item ? item->type == Json_True : defaultValue;
}

}  // namespace mq
