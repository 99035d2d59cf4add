/*
 * Keeps typed settings in memory and moves them to and from one file. Reads and writes of keys go
 * through values(), which loads the file if that has not happened yet; load() leaves the parsing
 * to decodeUserDefaults() and sets a damaged file aside. Setters pass through set(), which stores
 * the value, traces it and tells the listener. Changes reach the disk when flush() encodes the
 * whole store.
 */
#include "engine/UserDefault.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace engine {
namespace {

// Wall-clock time, whatever clock the game runs on: it names a file for people.
std::string fileTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // The stamp is 15 characters long, eight for the day, a dash and six for the time, so it fits
    // the buffer.
    const std::size_t length = std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
    return std::string(text, length);
}

// Copies a damaged settings file to "<file>.damaged-<time>" (with a count
// when that name is taken); the copy's path, or nullopt with the reason.
std::optional<std::string> keepDamagedCopy(const std::string& path, std::string& problem) {
    const std::string stem = path + ".damaged-" + fileTimeStamp();
    for (int attempt = 1;; ++attempt) {
        const std::string copy = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
        std::error_code error;
        // Without copy options, copy_file refuses an existing target, so an earlier copy is not
        // overwritten. That one error moves on to the next name, "-2" and then "-3"; any other
        // ends the loop, as a new name would not help.
        if (std::filesystem::copy_file(path, copy, error))
            return copy;
        if (error != std::errc::file_exists) {
            problem = error.message();
            return std::nullopt;
        }
    }
}

// Whole numbers and flags go out as numbers, everything else in its stored text form.
void traceWrite(const std::string& key, const UserDefaultValue& value) {
    // TraceValue holds whole numbers or text, so a float or double goes out as a string, such as
    // "0.5".
    if (const int* number = std::get_if<int>(&value))
        Trace::emit("setting", {{"key", key}, {"value", *number}});
    else if (const bool* flag = std::get_if<bool>(&value))
        Trace::emit("setting", {{"key", key}, {"value", *flag ? 1 : 0}});
    else
        Trace::emit("setting", {{"key", key}, {"value", userDefaultValueText(value)}});
}

}  // namespace

UserDefault& UserDefault::getInstance() {
    // A function-local static is built once, at the first call. The tag selects the constructor
    // that does not read, so reload() can still change the path before the default file is opened.
    static UserDefault instance(FileUtils::getInstance().getWritablePath() + "settings.txt",
                                ReadOnFirstUse{});
    return instance;
}

// load() reads through file_, so file_ must stay declared before values_: members are initialised
// in declaration order.
UserDefault::UserDefault(std::string filePath) : file_(std::move(filePath)), values_(load()) {}

UserDefault::UserDefault(std::string filePath, ReadOnFirstUse) : file_(std::move(filePath)) {}

void UserDefault::reload(std::string filePath) {
    file_.setPath(std::move(filePath));
    // The path must be set first, since load() reads whatever file_ points to.
    values_ = load();
    loggedFailures_.clear();
}

// Const getters can load here because values_ is mutable. An empty optional means not read yet,
// which differs from a store that was read and has no entries.
UserDefaultStore& UserDefault::values() const {
    if (!values_)
        values_ = load();
    return *values_;
}

UserDefaultStore UserDefault::load() const {
    UserDefaultStore values;
    const AtomicFile::ReadResult read = file_.read();
    if (read.status == AtomicFile::ReadStatus::Missing)
        return values;
    if (read.status == AtomicFile::ReadStatus::Failed) {
        logError(kLogTag, "UserDefault: cannot read '%s' (%s); starting with empty settings",
                 file_.path().c_str(), read.error.c_str());
        return values;
    }
    std::string damage;
    // The decoder fills values even when it fails, with the entries before the damage, so both
    // outcomes return the same variable.
    if (decodeUserDefaults(read.contents, values, damage))
        return values;
    std::string problem;
    if (const std::optional<std::string> copy = keepDamagedCopy(file_.path(), problem)) {
        logError(kLogTag,
                 "UserDefault: '%s' is damaged (%s); kept a copy as '%s'; entries recovered: %zu",
                 file_.path().c_str(), damage.c_str(), copy->c_str(), values.size());
    } else {
        logError(kLogTag,
                 "UserDefault: '%s' is damaged (%s); no copy could be kept (%s); entries "
                 "recovered: %zu",
                 file_.path().c_str(), damage.c_str(), problem.c_str(), values.size());
    }
    return values;
}

template <typename T>
T UserDefault::get(const std::string& key, T defaultValue) const {
    const UserDefaultStore& store = values();
    const auto found = store.find(key);
    if (found == store.end())
        return defaultValue;
    // No conversion between types: a key stored as the integer 3 and read as a float gives the
    // default.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

// The type of the default value picks T in get(), and with it the stored type that counts as a
// match. The other getters work the same way.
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
    // Creates the key if it is new; an existing key takes on the type of the new value as well.
    UserDefaultValue& slot = values()[key];
    slot = std::move(value);
    traceWrite(key, slot);
    // Called last, so a listener that reads the key back finds the new value.
    if (writeListener_)
        writeListener_(key, userDefaultValueText(slot));
}

// The parameter type decides which alternative the variant holds, and so the type letter written
// to the file.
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
    // Going through values() matters when nothing was read yet: the file is loaded first, so its
    // entries are written back instead of being replaced by an empty store.
    const std::optional<AtomicFile::WriteFailure> failure =
        file_.write(encodeUserDefaults(values()));
    if (!failure) {
        loggedFailures_.clear();
        return true;
    }
    // emplace() reports true just for a new pair of step and error code. The same failure at fifty
    // flushes logs one line, while a different code at the same step logs another.
    if (loggedFailures_.emplace(failure->step, failure->error).second) {
        logError(kLogTag, "UserDefault: settings not saved: %s (logged once until saving works)",
                 failure->message.c_str());
    }
    return false;
}

void UserDefault::setBeforeReplaceHook(AtomicFile::BeforeRenameHook hook) {
    file_.setBeforeRenameHook(std::move(hook));
}

}  // namespace engine
