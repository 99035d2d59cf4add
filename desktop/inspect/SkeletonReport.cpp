/*
 * Lists what a loaded skeleton contains as plain text, one section after another. describeSkeleton
 * opens with the version and then calls one helper per section; each writes a heading with its
 * count and appends its lines to the same string. Bones and slots refer to bones by index, which
 * the report turns into names. Empty sections still print their heading with a count of 0.
 */
#include "SkeletonReport.h"

#include <cstdio>

#include "engine/Trace.h"
#include "skeletal/SkeletonData.h"

namespace inspect {

namespace {

std::string number(double value) {
    char text[32];
    // Six significant digits, so a duration stored as the float 0.3 prints as 0.3 and not with its
    // rounding error.
    std::snprintf(text, sizeof(text), "%.6g", value);
    return text;
}

const char* blendName(skeletal::BlendMode mode) {
    switch (mode) {
        case skeletal::BlendMode::Additive:
            return "additive";
        case skeletal::BlendMode::Multiply:
            return "multiply";
        case skeletal::BlendMode::Screen:
            return "screen";
        case skeletal::BlendMode::Normal:
            // Normal leaves the switch to share the final return, which also answers for a value
            // outside the listed modes.
            break;
    }
    return "normal";
}

std::string heading(const char* name, std::size_t count) {
    return std::string(name) + " (" + std::to_string(count) + "):\n";
}

void describeBones(const skeletal::SkeletonData& data, std::string& out) {
    const auto& bones = data.getBones();
    out += heading("bones", bones.size());
    for (const skeletal::BoneData& bone : bones) {
        out += "  " + bone.name;
        // A negative parent index marks a bone without a parent, and its line holds the name
        // alone.
        if (bone.parent >= 0)
            out += ": parent " + bones[static_cast<std::size_t>(bone.parent)].name;
        out += "\n";
    }
}

void describeSlots(const skeletal::SkeletonData& data, std::string& out) {
    const auto& slots = data.getSlots();
    out += heading("slots", slots.size());
    for (const skeletal::SlotData& slot : slots) {
        // slot.bone must be a valid index into the bone list. Attachment names are quoted, which
        // keeps an attachment called none apart from the bare none of an empty slot.
        out +=
            "  " + slot.name + ": bone " +
            data.getBones()[static_cast<std::size_t>(slot.bone)].name + ", attachment " +
            (slot.attachmentName.empty() ? "none" : engine::Trace::quoteJson(slot.attachmentName)) +
            ", blend " + blendName(slot.blendMode) + "\n";
    }
}

void describeSkins(const skeletal::SkeletonData& data, std::string& out) {
    const auto& skins = data.getSkins();
    out += heading("skins", skins.size());
    for (const auto& skin : skins)
        out += "  " + skin->getName() + ": " + std::to_string(skin->getAttachmentCount()) +
               " attachments\n";
}

void describeAnimations(const skeletal::SkeletonData& data, std::string& out) {
    const auto& animations = data.getAnimations();
    out += heading("animations", animations.size());
    for (const auto& animation : animations)
        out += "  " + animation->getName() + ": " + number(animation->getDuration()) + " s\n";
}

void describeEvents(const skeletal::SkeletonData& data, std::string& out) {
    const auto& events = data.getEvents();
    out += heading("events", events.size());
    for (const auto& event : events) {
        out += "  " + event->name + ": int " + std::to_string(event->intValue) + ", float " +
               number(event->floatValue) + ", string " +
               engine::Trace::quoteJson(event->stringValue);
        // The audio part appears only for events that name a file, whereas the string value is
        // printed even when empty.
        if (!event->audioPath.empty())
            out += ", audio " + engine::Trace::quoteJson(event->audioPath);
        out += "\n";
    }
}

}  // namespace

std::string describeSkeleton(const skeletal::SkeletonData& data) {
    const std::string& version = data.getInfo().version;
    std::string out = "version: " + (version.empty() ? std::string("unknown") : version) + "\n";
    describeBones(data, out);
    describeSlots(data, out);
    describeSkins(data, out);
    describeAnimations(data, out);
    describeEvents(data, out);
    return out;
}

}  // namespace inspect
