/*
 * Checks that a page keeps working when one of its content files is missing or broken. A healthy
 * visit first records which files the page reads from a mirrored content tree; then each of those
 * files is damaged in turn, the page is visited again in a new sandbox, and the file is restored.
 * A damaged visit must still enter the page, keep it running, answer the back key and log a
 * warning that names the file. The visits share process-wide caches, counters and listeners, so
 * each visit resets them before use and detaches its listeners at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "GameSandbox.h"
#include "GameScriptWorld.h"
#include "GameTime.h"
#include "RecordingHost.h"
#include "Touches.h"
#include "app/AppDelegate.h"
#include "app/PBase.h"
#include "app/SceneFactory.h"
#include "app/SceneLayer.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TransitionFade.h"
#include "games/p007/P007.h"
#include "shapes/ShapeCache.h"
#include "skeleton/ZySkeletonDataCache.h"
#include "toolkit/ZyUtils.h"

namespace {

namespace fs = std::filesystem;

enum class Damage { Missing, CutInHalf, Empty, RandomBytes };
// The test picks an entry by a position taken modulo 4, so that number has to follow the length of
// this list.
constexpr Damage kDamages[] = {Damage::Missing, Damage::CutInHalf, Damage::Empty,
                               Damage::RandomBytes};

const char* nameOf(Damage damage) {
    switch (damage) {
        case Damage::Missing:
            return "missing";
        case Damage::CutInHalf:
            return "cut in half";
        case Damage::Empty:
            return "empty";
        case Damage::RandomBytes:
            return "random bytes";
    }
    // Reached only by a value outside the enumerators; it gives every path a return value.
    return "?";
}

// The generated content seen through links, so that one file at a time can be
// damaged without touching the build's own tree.
class MirroredContent {
  public:
    // The process id and the page in the folder name keep test processes running side by side out
    // of each other's trees. A leftover folder of the same name is removed first.
    explicit MirroredContent(const std::string& name)
        : root_(fs::temp_directory_path() /
                ("damaged_content_" + std::to_string(getpid()) + "_" + name)) {
        fs::remove_all(root_);
        // The path must be absolute, because a relative link target is resolved from the folder
        // that holds the link.
        const fs::path source = fs::absolute(SNOWPAW_ASSET_ROOT);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
            // Folders are not linked but created as parents of their files, so a folder without
            // files does not appear in the mirror.
            if (!entry.is_regular_file())
                continue;
            const fs::path link = root_ / fs::relative(entry.path(), source);
            fs::create_directories(link.parent_path());
            fs::create_symlink(entry.path(), link);
        }
        source_ = source;
    }
    ~MirroredContent() { fs::remove_all(root_); }
    MirroredContent(const MirroredContent&) = delete;
    MirroredContent& operator=(const MirroredContent&) = delete;

    std::string root() const { return root_.string(); }

    void damage(const std::string& file, Damage damage) {
        const fs::path link = root_ / file;
        const fs::path original = source_ / file;
        // The link has to go before anything is written: opening it for output would follow it and
        // overwrite the original file.
        fs::remove(link);
        if (damage == Damage::Missing)
            return;
        std::ifstream in(original, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        // The division rounds down, so 5 bytes become 2 and a single byte becomes none.
        if (damage == Damage::CutInHalf)
            bytes.resize(bytes.size() / 2);
        else if (damage == Damage::Empty)
            bytes.clear();
        else {
            // Seeding with the file size gives the same noise for the same file on every run, so a
            // failure can be repeated. The size itself stays unchanged.
            std::mt19937 noise(static_cast<unsigned>(bytes.size()));
            for (char& byte : bytes)
                byte = static_cast<char>(noise() & 0xff);
        }
        std::ofstream(link, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    void restore(const std::string& file) {
        const fs::path link = root_ / file;
        // Removes the damaged copy; after a Missing damage there is nothing to remove, which
        // fs::remove reports by returning false and not as an error.
        fs::remove(link);
        fs::create_symlink(source_ / file, link);
    }

  private:
    fs::path root_;
    fs::path source_;
};

// What one visit of a page showed.
struct Visit {
    // Content files asked for, relative to the content root.
    std::set<std::string> reads;
    std::vector<std::string> warnings;
    bool entered = false;
    bool stillRunning = false;
    bool answeredBack = false;
};

// Opens the page straight after launch, as the loading page would, lets it run,
// taps a few of its nodes and presses back.
Visit visitPage(int page, const std::string& contentRoot) {
    Visit visit;
    // Guards the set of reads, since the read listener may be called from more than one thread.
    std::mutex readsMutex;
    testsupport::GameSandbox sandbox;
    sandbox.useGeneratedContent();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setAssetRoot(contentRoot);
    testsupport::GameTime time;
    testsupport::RecordingHost host;
    // Both caches outlive a visit. Without emptying them a later visit could be served from memory
    // and never open the damaged file.
    ZySkeletonDataCache::getInstance().removeAllSkeletonData();
    shapes::ShapeCache::getInstance().reset();
    // The painting game takes the next picture on every visit; each visit must read the same.
    P007::resetCounters();
    const std::string prefix = contentRoot + "/";
    files.setReadListener([&](const std::string& name) {
        // Cuts the content root off the front: with the root /tmp/x, /tmp/x/a/b.png becomes
        // a/b.png. A name that is already relative stays as it is, and one that is still absolute
        // lies outside the content and is ignored.
        const std::string file = name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
        if (fs::path(file).is_absolute())
            return;
        const std::lock_guard<std::mutex> lock(readsMutex);
        visit.reads.insert(file);
    });
    engine::setLogSink([&](engine::LogLevel level, const std::string&, const std::string& line) {
        if (level == engine::LogLevel::Warning || level == engine::LogLevel::Error)
            visit.warnings.push_back(line);
    });
    {
        // The delegate lives only in this block, so its shutdown still runs with the listeners and
        // the sandbox in place.
        AppDelegate delegate;
        delegate.applicationDidFinishLaunching();
        ZyUtils::saveIntegerForKey("PetTag", 1);
        ZyUtils::saveIntegerForKey("houseTag", 2);
        engine::Director& director = engine::Director::getInstance();
        // In place of the splash, before it enters.
        director.replaceScene(createPageScene(page));
        time.frames(2);
        engine::Scene* scene = director.getRunningScene();
        PBase* layer = layerOf<PBase>(scene);
        // Without a running PBase layer the pointer is null and the visit counts as not entered.
        visit.entered = layer && layer->getPageNumber() == page;
        time.seconds(2);
        // Compares scene pointers: a page that replaced itself or went elsewhere on its own within
        // the two seconds does not count as still running. The taps and the back key are then
        // skipped, and answeredBack stays false.
        visit.stillRunning = director.getRunningScene() == scene;
        if (visit.stillRunning) {
            std::vector<engine::Point> nodes = desktop::GameScriptWorld().touchableNodeCentres();
            for (std::size_t i = 0; i < nodes.size() && i < 3; ++i) {
                // Spreads at most three taps over the list: with 10 nodes they hit the indices 0,
                // 3 and 6.
                testsupport::tap(nodes[i * nodes.size() / 3]);
                time.seconds(0.5f);
            }
            // Counted after the taps, so a request caused by a tap is not taken for an answer to
            // the back key.
            const std::size_t requestsBefore = host.requests().size();
            engine::Director::getInstance().getKeypadDispatcher()->dispatchKeypad(
                engine::KeypadKey::Back);
            time.seconds(2);
            // Either a scene change or a new host request counts as an answer.
            visit.answeredBack =
                director.getRunningScene() != scene || host.requests().size() > requestsBefore;
        }
    }
    // Both callbacks refer to local variables of this function and must be detached before it
    // returns.
    engine::setLogSink(nullptr);
    files.setReadListener(nullptr);
    return visit;
}

// Every damage of every file costs minutes a page; by default each file gets one
// damage, the four taking turns along the files.
bool everyDamage() {
    const char* all = std::getenv("SNOWPAW_DAMAGE_EVERY_WAY");
    // Only the first character counts; an unset or empty variable leaves the short run in force.
    return all && *all == '1';
}

class DamagedContentTest : public ::testing::TestWithParam<int> {};

TEST_P(DamagedContentTest, EveryFileThePageLoadsDamagedInTurnLeavesTheRestOfThePageWorking) {
    const int page = GetParam();
    MirroredContent content(std::to_string(page));
    const Visit healthy = visitPage(page, content.root());
    // The damaged visits are judged against this one, so an unhealthy start or an empty list of
    // reads, which would skip the loop below, has to end the test.
    ASSERT_TRUE(healthy.entered && healthy.stillRunning && healthy.answeredBack);
    ASSERT_FALSE(healthy.reads.empty());
    std::size_t index = 0;
    for (const std::string& file : healthy.reads) {
        for (Damage damage : kDamages) {
            // In the short run the page number shifts the start: page 1002 begins with 1002 % 4 =
            // 2, Empty, and its next file gets RandomBytes; page 1003 begins with RandomBytes. The
            // set is sorted, so the choice is the same as long as the files read are the same.
            if (!everyDamage() && damage != kDamages[(index + page) % 4])
                continue;
            SCOPED_TRACE(file + " " + nameOf(damage));
            content.damage(file, damage);
            const Visit visit = visitPage(page, content.root());
            // The link comes back before the next round, so no two files are ever damaged
            // together.
            content.restore(file);
            // A missing file may be looked for without being read.
            if (damage != Damage::Missing) {
                EXPECT_EQ(visit.reads.count(file), 1u) << "the damaged file was not read again";
            }
            EXPECT_TRUE(visit.entered);
            EXPECT_TRUE(visit.stillRunning);
            EXPECT_TRUE(visit.answeredBack);
            // Only the file name without its folder is looked for, so the warning may give the
            // path in any form.
            const std::string base = fs::path(file).filename().string();
            const auto names = [&](const std::string& line) {
                return line.find(base) != std::string::npos;
            };
            EXPECT_TRUE(std::any_of(visit.warnings.begin(), visit.warnings.end(), names))
                << "no warning names the file";
        }
        ++index;
    }
}

// The end of the range is excluded, so the pages are 1002 to 1015.
INSTANTIATE_TEST_SUITE_P(EveryPage, DamagedContentTest, ::testing::Range(1002, 1016));

}  // namespace
