/*
 * Fills the sound table's map from the built-in rows, swapping in the files of the current
 * language. InitData does the work once per language: it returns early while the language it last
 * built for is still the current one.
 */
#include "audio/SoundTemplate.h"

#include <utility>

#include "audio/ConfigDataTemplate.h"
#include "audio/ConfigLanguageSetting.h"
#include "audio/LocalizedSounds.h"
#include "engine/FileUtils.h"

// Inside the parentheses each name means the parameter, outside them the member; the strings are
// taken by value and moved on.
SoundTemplate::SoundTemplate(std::string name, std::string files, std::string playMode,
                             float playTime, float delay, bool loop)
    : name(std::move(name)),
      files(std::move(files)),
      playMode(std::move(playMode)),
      playTime(playTime),
      delay(delay),
      loop(loop) {}

SoundTemplate::SoundTemplate(const sound_table::SoundTemplate& row)
    : SoundTemplate(row.name, row.files, row.playMode, row.playTime, row.delay, row.loop) {}

void SoundTemplate::InitData() {
    using Table = ConfigDataTemplate<SoundTemplate>;
    const std::string& language = ConfigLanguageSetting::instance()->getCurLanguageName();
    if (Table::isInstance && language == Table::lastLoadLanguage)
        return;
    // emplace doesn't replace an existing key, so rows left over from the previous language would
    // survive a rebuild.
    Table::mapdata.clear();
    const std::string folder = soundFolderOf(language);
    const auto exists = [](const std::string& file) {
        return engine::FileUtils::getInstance().isFileExist(file);
    };
    // The same rows serve every language, each with the language's voices where it has them;
    // emplace keeps the first of a doubled key.
    for (const sound_table::SoundTemplate& row : sound_table::kRows) {
        SoundTemplate localized(row);
        // Only this copy is changed; the built-in row keeps its English list for the next
        // language.
        localized.files = localizedSoundFiles(localized.files, folder, exists);
        Table::mapdata.emplace(row.name, std::move(localized));
    }
    Table::isInstance = true;
    Table::lastLoadLanguage = language;
}
