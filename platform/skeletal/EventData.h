#pragma once

#include <string>

namespace skeletal {

// A named event and the values its keys fall back to.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    std::string audioPath;
    float volume = 1;
    float balance = 0;
};

// One key of an animation's event timeline, with its values resolved.
struct Event {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    float volume = 1;
    float balance = 0;
};

}  // namespace skeletal
