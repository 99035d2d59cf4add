/*
 * Copies a host text into an autoreleased engine object.
 */
#include "host/HostText.h"

HostText* HostText::create(const std::string& text) {
    return engine::createAutoreleased<HostText>(text);
}

bool HostText::init(const std::string& text) {
    text_ = text;
    return true;
}
