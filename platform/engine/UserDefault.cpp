#include "engine/UserDefault.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace engine {
namespace {

// Whole numbers and flags go out as numbers, everything else in its stored text form.
void traceWrite(const std::string& key, const UserDefaultValue& value) {
    if (const int* number = std::get_if<int>(&value))
        Trace::emit("setting", {{"key", key}, {"value", *number}});
    else if (const bool* flag = std::get_if<bool>(&value))
        Trace::emit("setting", {{"key", key}, {"value", *flag ? 1 : 0}});
    else
        Trace::emit("setting", {{"key", key}, {"value", userDefaultValueText(value)}});
}

}  // namespace

UserDefault& UserDefault::getInstance() {
    static UserDefault instance(FileUtils::getInstance().getWritablePath() + "settings.txt");
    return instance;
}

UserDefault::UserDefault(std::string filePath) : file_(std::move(filePath)) {
    load();
}

void UserDefault::reload(std::string filePath) {
    file_.setPath(std::move(filePath));
    load();
}

void UserDefault::load() {
    values_.clear();
    const AtomicFile::ReadResult read = file_.read();
    if (read.status == AtomicFile::ReadStatus::Missing)
        return;
    if (read.status == AtomicFile::ReadStatus::Failed) {
        logError(kLogTag, "UserDefault: cannot read '%s' (%s); starting with empty settings",
                 file_.path().c_str(), read.error.c_str());
        return;
    }
    std::string error;
    if (!decodeUserDefaults(read.contents, values_, error)) {
        logError(kLogTag, "UserDefault: '%s' is damaged (%s); starting with empty settings",
                 file_.path().c_str(), error.c_str());
    }
}

template <typename T>
T UserDefault::get(const std::string& key, T defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end())
        return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    return get(key, defaultValue);
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    return get(key, defaultValue);
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    return get(key, defaultValue);
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    return get(key, defaultValue);
}

std::string UserDefault::getStringForKey(const std::string& key,
                                         const std::string& defaultValue) const {
    return get(key, defaultValue);
}

void UserDefault::set(const std::string& key, UserDefaultValue value) {
    UserDefaultValue& slot = values_[key];
    slot = std::move(value);
    traceWrite(key, slot);
    if (writeListener_)
        writeListener_(key, userDefaultValueText(slot));
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, value);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, value);
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    set(key, value);
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    set(key, value);
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, value);
}

bool UserDefault::flush() {
    return file_.write(encodeUserDefaults(values_));
}

void UserDefault::setBeforeReplaceHook(AtomicFile::BeforeRenameHook hook) {
    file_.setBeforeRenameHook(std::move(hook));
}

}  // namespace engine
