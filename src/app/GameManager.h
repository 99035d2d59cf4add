#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"

// The little state that outlives a scene: the chosen pet, which friend-house
// game comes next, two counters of the current run, and which outfit pictures
// exist in which outfit folder. Made on first use, kept for the whole process.
// Main thread only.
class GameManager : public engine::Ref {
  public:
    static constexpr const char* kSelectPetIdKey = "petId";
    static constexpr const char* kGameTagKey = "GameManagerGametag";
    static constexpr int kDefaultPetId = 1;
    // The friend houses rotate through this many games.
    static constexpr int kFriendGameCount = 6;

    using FileMap = std::map<std::string, std::vector<std::string>>;

    static GameManager* sharedGameManager();
    // Lets the instance go, so the next use starts as in a fresh process.
    static void resetSharedGameManager();

    // Clears and refills both outfit picture maps.
    bool init();

    int getSelectPetId() const;
    void setSelectPetId(int petId);
    // A random friend game on the first read; every read stores what it returns.
    int getGameTag();
    void setGameTag(int tag);

    // Copies; empty for a folder that is not in the map.
    std::vector<std::string> getClothFilesFromVector(const std::string& folder) const;
    std::vector<std::string> getToolFilesFromVector(const std::string& folder) const;

    // Kept for this run only.
    int santaHouseVisits = 0;
    bool introShown = false;

  private:
    GameManager() = default;

    FileMap clothFiles_;
    FileMap toolFiles_;
};
