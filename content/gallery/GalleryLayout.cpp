#include "gallery/GalleryLayout.h"

#include <string>

#include "gallery/GalleryPaths.h"
#include "gallery/GalleryPictures.h"

namespace content::gallery {

namespace {

using layout::Frame;
using layout::LayoutBuilder;
using layout::ScrollDirection;
using layout::Tween;

// The sheet is found beside the gallery's other pictures, from the layout's folder.
constexpr const char* kSheetFromLayout = "../gallery/gallery_sheet.plist";
constexpr const char* kSheetPageFromLayout = "../gallery/gallery_sheet.png";
constexpr const char* kTitleFont = "Comfortaa Bold";

// Scroll layers sit at the top level, anchored at their lower-left corner, so that
// their window is where the editor shows it.
void addGiftStrip(LayoutBuilder& layout) {
    layout.image("giftFrame", frame::kFrame).at(720, 112).scale(2.95, 0.8).z(-1);
    auto& strip = layout.scrollView("giftStrip", 560, 150, ScrollDirection::Horizontal)
                      .anchor(0, 0)
                      .at(440, 37)
                      .clip(true);
    for (int i = 0; i < kGiftCount; ++i)
        strip.image("gift" + std::to_string(i), giftFrame(i)).at(70 + 130.0 * i, 75);
}

void addPages(LayoutBuilder& layout) {
    layout.image("pagesFrame", frame::kFrame).at(640, 360).scale(2.15, 1.4).z(-1);
    auto& pages = layout.pageView("pages", kPageWidth, kPageHeight, ScrollDirection::Horizontal)
                      .anchor(0, 0)
                      .at(440, 230)
                      .clip(true);
    for (int i = 0; i < kPageCount; ++i) {
        // Panels are placed by their lower-left corner.
        auto& page =
            pages.panel("page" + std::to_string(i), kPageWidth, kPageHeight).at(kPageWidth * i, 0);
        page.image("pagePic" + std::to_string(i), pageFrame(i));
    }
}

// The rows are drawn from high up, as an editor stacks them; the list's overflow rule
// brings the first row's top to the list's top.
void addList(LayoutBuilder& layout) {
    layout.image("listFrame", frame::kFrame).at(190, 385).scale(1.45, 1.78).z(-1);
    auto& list = layout.listView("list", 260, 330, ScrollDirection::Vertical)
                     .anchor(0, 0)
                     .at(60, 220)
                     .clip(true);
    for (int i = 0; i < kRowCount; ++i)
        list.image("row" + std::to_string(i), rowFrame(i)).at(130, 600 - 90.0 * i);
}

void addClipPanel(LayoutBuilder& layout) {
    auto& panel = layout.panel("clipPanel", 300, 200).at(940, 400).clip(true);
    panel.image("clipWindow", frame::kWindow);
    // Bigger than the window and off its centre: the panel cuts it off.
    panel.image("clipStar", frame::kBigStar).at(90, -50);
}

void addAnimations(LayoutBuilder& layout) {
    layout.animation("drift", 0.1, true)
        .frames("cloud", {Frame(0), Frame(40).at(560, 680).tween(Tween::SineInOut),
                          Frame(80).at(300, 680).tween(Tween::SineInOut)});
    layout.animation("twinkle", 0.1, true)
        .frames("clipStar", {Frame(0), Frame(10).scale(1.15).rotation(12).tween(Tween::QuadOut),
                             Frame(20).scale(1).rotation(0).bezier(0.0, 0.3, 0.7, 1.0)});
    layout.animation("welcome", 0.1, false)
        .frames("title",
                {Frame(0).scale(0.6).opacity(0), Frame(8).scale(1.15).tween(Tween::BackOut),
                 Frame(14).scale(1).tween(Tween::QuadOut)})
        .frames("btnPlay", {Frame(0).scale(0.2), Frame(10).scale(1).tween(Tween::BounceOut)});
}

}  // namespace

LayoutBuilder galleryLayout() {
    LayoutBuilder layout(1363, 768);
    layout.spriteSheet(kSheetFromLayout, kSheetPageFromLayout);
    layout.image("bg", frame::kBackground).at(681.5, 384).z(-10);
    layout.image("cloud", frame::kCloud).at(300, 680).z(-5);
    layout.label("title", "Winter Gallery", 52)
        .fontName(kTitleFont)
        .colour(35, 64, 122)
        .at(681.5, 712);
    layout.bmFont("score", kFontPath, "SNOW 2026").at(1160, 712);
    layout.button("btnPlay", frame::kButton)
        .pressed(frame::kButtonPressed)
        .disabled(frame::kButtonDisabled)
        .title("Play")
        .fontName(kTitleFont)
        .fontSize(34)
        .titleColour(255, 255, 255)
        .at(170, 700);
    layout.skeleton("snowman", kSkeletonJson, kSkeletonAtlas)
        .play("wave", true)
        .size(180, 250)
        .at(1160, 60);
    addClipPanel(layout);
    addGiftStrip(layout);
    addPages(layout);
    addList(layout);
    addAnimations(layout);
    return layout;
}

}  // namespace content::gallery
