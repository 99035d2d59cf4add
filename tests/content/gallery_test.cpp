/*
 * Checks the gallery's layout, picture sheet, skeleton and font files against one another, and the
 * bitmap font builder against its own page. The layout tests each parse the JSON afresh and go
 * through its widget tree with walk, which hands nodes to a lambda that counts or collects. The
 * font tests turn .fnt text into tagged fields with fntLines, once from a font built in memory and
 * once from the file on disk. The tests share no changing state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "drawing/Text.h"
#include "engine/PropertyList.h"
#include "engine/Value.h"
#include "gallery/BitmapFont.h"
#include "gallery/GalleryPaths.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kRoot = SNOWPAW_ASSET_ROOT;

// A file that can't be opened gives an empty string, not an error. Json::parse then throws on it,
// while fntLines returns no lines and the caller's count check fails.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns by value, so a caller may pass a part of the result straight to walk, but must keep the
// whole in a variable to use that part in later statements.
Json galleryFile() {
    return Json::parse(readText(kRoot / content::gallery::kLayoutPath));
}

// Every node below `node`, depth first.
void walk(const Json& node, const std::function<void(const Json&)>& visit) {
    // Leaves need a "children" entry too, even an empty one, since at() throws when the key is
    // missing. The starting node itself is not visited.
    for (const Json& child : node.at("children")) {
        visit(child);
        walk(child, visit);
    }
}

std::vector<std::string> imagePaths(const Json& options) {
    std::vector<std::string> paths;
    for (const char* key : {"fileNameData", "normalData", "pressedData", "disabledData"})
        if (options.contains(key))
            paths.push_back(options.at(key).at("path"));
    return paths;
}

TEST(GalleryTest, UsesEveryNodeKindOnceOrMore) {
    std::map<std::string, int> kinds;
    walk(galleryFile().at("widgetTree"), [&](const Json& node) { ++kinds[node.at("classname")]; });
    for (const char* kind : {"Panel", "ImageView", "Button", "Label", "MqSpineView", "LabelBMFont",
                             "ScrollView", "ListView", "PageView"})
        EXPECT_GT(kinds[kind], 0) << kind;
    // The loop above has added a zero entry for any listed kind that was missing, so this fails
    // only when the tree holds a kind outside the list.
    EXPECT_EQ(kinds.size(), 9u);
}

TEST(GalleryTest, NamesAreUniqueSoEveryNodeCanBeLookedUp) {
    std::set<std::string> names;
    walk(galleryFile().at("widgetTree"), [&](const Json& node) {
        const std::string name = node.at("options").at("name");
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(names.insert(name).second) << name;
    });
}

TEST(GalleryTest, EveryPictureIsAFrameOfTheSheetTheLayoutNames) {
    const Json file = galleryFile();
    // Exactly one sheet, because the lookups below take only element 0.
    ASSERT_EQ(file.at("textures").size(), 1u);
    ASSERT_EQ(file.at("texturesPng").size(), 1u);
    // Sheet paths are relative to the layout's folder.
    const fs::path folder = (kRoot / content::gallery::kLayoutPath).parent_path();
    const fs::path plist = folder / file.at("textures")[0].get<std::string>();
    const fs::path page = folder / file.at("texturesPng")[0].get<std::string>();
    ASSERT_TRUE(fs::exists(plist)) << plist;
    ASSERT_TRUE(fs::exists(page)) << page;
    const engine::ValueMap sheet = engine::readPropertyListFile(plist.string());
    ASSERT_TRUE(sheet.count("frames"));
    const engine::ValueMap& frames = sheet.at("frames").asValueMap();

    int pictures = 0;
    walk(file.at("widgetTree"), [&](const Json& node) {
        // Bitmap font labels are not checked against the sheet's frames. The return leaves only
        // this visit; walk still goes on to the node's children.
        if (node.at("classname") == "LabelBMFont")
            return;
        for (const std::string& path : imagePaths(node.at("options"))) {
            ++pictures;
            EXPECT_TRUE(frames.count(path)) << path;
        }
    });
    // Without this, a tree with no picture paths would pass unchecked.
    EXPECT_GT(pictures, 0);
}

TEST(GalleryTest, AnimationsNameNodesOfTheTreeAndEndLater) {
    const Json file = galleryFile();
    std::set<std::string> names;
    walk(file.at("widgetTree"),
         [&](const Json& node) { names.insert(node.at("options").at("name")); });
    std::set<int> tweens;
    const Json& animations = file.at("animation").at("actionlist");
    ASSERT_FALSE(animations.empty());
    for (const Json& animation : animations) {
        SCOPED_TRACE(animation.at("name").get<std::string>());
        ASSERT_FALSE(animation.at("actionnodelist").empty());
        for (const Json& track : animation.at("actionnodelist")) {
            EXPECT_TRUE(names.count(track.at("name"))) << track.at("name");
            // Starts again for each track, so a first frame of 0 is accepted. Frame ids must then
            // rise strictly: 0, 10, 10 fails at the third.
            int previous = -1;
            for (const Json& frame : track.at("actionframelist")) {
                EXPECT_GT(frame.at("frameid").get<int>(), previous);
                previous = frame.at("frameid");
                tweens.insert(frame.at("tweenType").get<int>());
            }
        }
    }
    EXPECT_GE(tweens.size(), 3u);
}

TEST(GalleryTest, SkeletonFilesAreThereWithTheirAnimations) {
    const Json skeleton = Json::parse(readText(kRoot / content::gallery::kSkeletonJson));
    for (const char* name : {"wave", "hop"})
        EXPECT_TRUE(skeleton.at("animations").contains(name)) << name;
    EXPECT_TRUE(fs::exists(kRoot / content::gallery::kSkeletonAtlas));
}

// The .fnt lines by tag, each as its key=value fields.
std::multimap<std::string, std::map<std::string, std::string>> fntLines(const std::string& text) {
    // A multimap, because a tag such as "char" comes once for each glyph.
    std::multimap<std::string, std::map<std::string, std::string>> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string tag, word;
        words >> tag;
        std::map<std::string, std::string> fields;
        // Words split at whitespace and quotes stay in the value, so a quoted value with a space
        // keeps only its first word unless a later piece has its own equals sign.
        while (words >> word) {
            const auto equals = word.find('=');
            if (equals != std::string::npos)
                fields[word.substr(0, equals)] = word.substr(equals + 1);
        }
        lines.emplace(tag, fields);
    }
    return lines;
}

TEST(GalleryTest, BitmapFontHoldsEveryCharacterInsideItsPage) {
    // Five characters but four distinct ones: the repeated 1 must give a single glyph, hence the
    // four ids and the count of 4 below.
    const std::string characters = "AB1 1";
    content::drawing::TextStyle style;
    style.size = 30;
    const content::gallery::BitmapFont font =
        content::gallery::buildBitmapFont(characters, style, "page.png");
    const auto lines = fntLines(font.fntText);
    ASSERT_EQ(lines.count("common"), 1u);
    const auto& common = lines.find("common")->second;
    EXPECT_EQ(std::stoi(common.at("scaleW")), font.page.width);
    EXPECT_EQ(std::stoi(common.at("scaleH")), font.page.height);
    EXPECT_GE(std::stoi(common.at("lineHeight")), std::stoi(common.at("base")));
    EXPECT_EQ(lines.find("page")->second.at("file"), "\"page.png\"");

    std::set<int> ids;
    const auto chars = lines.equal_range("char");
    for (auto it = chars.first; it != chars.second; ++it) {
        const auto& glyph = it->second;
        const int id = std::stoi(glyph.at("id"));
        EXPECT_TRUE(ids.insert(id).second) << id;
        const int x = std::stoi(glyph.at("x")), y = std::stoi(glyph.at("y"));
        const int w = std::stoi(glyph.at("width")), h = std::stoi(glyph.at("height"));
        EXPECT_LE(x + w, font.page.width) << id;
        EXPECT_LE(y + h, font.page.height) << id;
        EXPECT_GT(std::stoi(glyph.at("xadvance")), 0) << id;
        // Inked glyphs have ink on the page; the space has no picture.
        EXPECT_EQ(w > 0, id != ' ') << id;
        int opaque = 0;
        // An empty glyph box skips these loops, leaving the count at 0 as the space requires.
        // Index 3 is the pixel's alpha.
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px)
                opaque += font.page.pixel(px, py)[3] > 128 ? 1 : 0;
        EXPECT_EQ(opaque > 0, id != ' ') << id;
    }
    EXPECT_EQ(ids, (std::set<int>{'A', 'B', '1', ' '}));
    EXPECT_EQ(std::stoi(lines.find("chars")->second.at("count")), 4);
}

TEST(GalleryTest, WrittenFontNamesItsPageBesideIt) {
    const fs::path fnt = kRoot / content::gallery::kFontPath;
    const auto lines = fntLines(readText(fnt));
    ASSERT_EQ(lines.count("page"), 1u);
    std::string page = lines.find("page")->second.at("file");
    // Drops the surrounding quotes: "page.png" with them is 10 characters, and the 8 from index 1
    // are the bare name.
    page = page.substr(1, page.size() - 2);
    EXPECT_TRUE(fs::exists(fnt.parent_path() / page)) << page;
    std::set<int> ids;
    const auto chars = lines.equal_range("char");
    for (auto it = chars.first; it != chars.second; ++it)
        ids.insert(std::stoi(it->second.at("id")));
    // The cast matters where char is signed: byte 0xE9 would otherwise be looked up as -23 instead
    // of 233. Extra glyphs in the file are allowed.
    for (char c : std::string(content::gallery::kFontCharacters))
        EXPECT_TRUE(ids.count(static_cast<unsigned char>(c))) << c;
}

}  // namespace
