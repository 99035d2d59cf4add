#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/AtomicFile.h"
#include "engine/UserDefaultFormat.h"

namespace engine {

// The typed key-value settings store, kept in one text file that is read once.
// Values keep their type: reading a key stored with another type gives the
// default. Setters only change memory; flush() writes the whole store atomically.
class UserDefault {
  public:
    using WriteListener = std::function<void(const std::string& key, const std::string& valueText)>;

    // The shared store on "settings.txt" in the writable folder, read when it
    // is first used, so a host that repoints it first reads only its own file.
    static UserDefault& getInstance();

    // Loads `filePath`; a missing file is an empty store. A damaged one is kept
    // beside as "<file>.damaged-<time>" before anything can write over it, and
    // the complete entries before the damage are kept in the store.
    explicit UserDefault(std::string filePath);

    // Drops the values in memory and loads `filePath` instead.
    void reload(std::string filePath);
    const std::string& getFilePath() const { return file_.path(); }

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const { return values().count(key) != 0; }
    void removeKey(const std::string& key) { values().erase(key); }

    // Writes the whole store; false when it could not. Each kind of failure is
    // logged once until a flush succeeds again, so a store that cannot be
    // written does not log at every write of the game.
    bool flush();

    // Told about every set, with the value in its stored text form.
    void setWriteListener(WriteListener listener) { writeListener_ = std::move(listener); }
    // Lets tests stop a flush between writing the temporary file and the rename.
    void setBeforeReplaceHook(AtomicFile::BeforeRenameHook hook);

  private:
    struct ReadOnFirstUse {};
    UserDefault(std::string filePath, ReadOnFirstUse);

    template <typename T>
    T get(const std::string& key, T defaultValue) const;
    void set(const std::string& key, UserDefaultValue value);
    // The values, read from the file the first time they are needed.
    UserDefaultStore& values() const;
    UserDefaultStore load() const;

    AtomicFile file_;
    mutable std::optional<UserDefaultStore> values_;
    WriteListener writeListener_;
    std::set<std::pair<AtomicFile::WriteStep, int>> loggedFailures_;
};

}  // namespace engine
