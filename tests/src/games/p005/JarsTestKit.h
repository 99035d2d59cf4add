#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "../../street/StreetTestKit.h"
#include "games/p005/P005.h"
#include "toolkit/ZyButton.h"

// The candy jars opened for a pet and played with fingers.
class JarsTest : public StreetTest {
  protected:
    // Shown at 2.5 s, covered at 3.5 s, shuffled from 4.5 s: seven swaps and the end on
    // the eighth call, 0.55 s apart.
    static constexpr float kFirstShuffleEnds = 4.5f + 8 * 0.55f;
    // After a right guess: the candy eaten at 2 s, its 0.6 s flight, 2 s munching, shown
    // 0.5 s and covered 1.5 s after that, then the shuffle 1 s later.
    static constexpr float kRightGuessTurn = 2 + 0.6f + 2 + 1.5f + 1 + 8 * 0.55f;
    // After a wrong guess: covered 3 s after the tap, shuffled 1 s later.
    static constexpr float kWrongGuessTurn = 3 + 1 + 8 * 0.55f;

    // Pet 2 is a girl, pet 4 a boy.
    P005* openGame(int pet = 2) {
        ZyUtils::saveIntegerForKey("PetTag", pet);
        engine::Director::getInstance().replaceScene(P005::scene());
        time_.frames(2);
        return running<P005>();
    }

    // Open, with the first shuffle over and the jars waiting for a tap.
    P005* openShuffled(int pet = 2) {
        P005* game = openGame(pet);
        if (game)
            time_.seconds(kFirstShuffleEnds + 0.2f);
        return game;
    }

    // A jar other than the candy's.
    static int emptyJar(P005* game) { return game->getCandyJar() == 1 ? 2 : 1; }

    void tapJar(P005* game, int n) { tapNode(game->jar(n)); }

    // Sounds from a mark on.
    std::size_t mark() const { return soundKeys().size(); }
    std::vector<std::string> since(std::size_t from) const {
        const std::vector<std::string> keys = soundKeys();
        return {keys.begin() + static_cast<std::ptrdiff_t>(std::min(from, keys.size())),
                keys.end()};
    }
    bool playedSince(std::size_t from, const std::string& key) const {
        const std::vector<std::string> keys = since(from);
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
};
