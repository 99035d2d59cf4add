#pragma once

#include <string>

#include "audio/SoundTable.h"

// One row of the sound table: a key, its files and how they play.
struct SoundTemplate {
    std::string name;
    // Paths under the asset root separated by ':'; may be empty.
    std::string files;
    // "" (random), "Order" or "NoRepetitionRandom".
    std::string playMode;
    float playTime = 0.0f;
    float delay = 0.0f;
    bool loop = false;

    SoundTemplate() = default;
    SoundTemplate(std::string name, std::string files, std::string playMode, float playTime,
                  float delay, bool loop);
    explicit SoundTemplate(const sound_table::SoundTemplate& row);

    // Builds the table, or rebuilds it when the language changed since.
    static void InitData();
};
