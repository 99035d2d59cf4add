#include "audio/SoundTemplate.h"

#include <utility>

#include "audio/ConfigDataTemplate.h"
#include "audio/ConfigLanguageSetting.h"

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
    Table::mapdata.clear();
    // The same rows serve every language; emplace keeps the first of a doubled key.
    for (const sound_table::SoundTemplate& row : sound_table::kRows)
        Table::mapdata.emplace(row.name, SoundTemplate(row));
    Table::isInstance = true;
    Table::lastLoadLanguage = language;
}
