/*
 * Checks when the renderer opens the image of an atlas page, how long it holds the page and when
 * it lets it go. The tests write small one-colour pages to a temporary folder and run a step
 * inside imagesRead, which lists the .png files opened meanwhile. shotOf draws one picture and
 * returns a pixel of it, so the colour tells which page was shown. Calling expectWindow switches
 * the renderer from reading a page at its first draw to reading it ahead. Pages read by one step
 * stay held for the next, so the steps of a test depend on their order.
 */
#include <gtest/gtest.h>

#include "support/LoggedErrors.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "RenderFixture.h"
#include "engine/base/Log.h"
#include "engine/render/Textures.h"
#include "engine/storage/ReadCount.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine::testing {
namespace {

/// Pages of 8 x 8 pixels, each a colour of its own, on a renderer without a window: an atlas family of
/// two pages ("sheet" and "sheet_1"), whose indexes give their size, and a sheet of its own ("other"),
/// whose index does not.
class AtlasPagesTest : public ::testing::Test {
protected:
    // The pages are on disk before the renderer is given the folder. A test that writes a page
    // later has to call setAssetRoot again, as the ones for "lone" and "odd" do.
    void SetUp() override {
        writePage("sheet", "art/a", rgba(255, 0, 0), " width=\"8\" height=\"8\"");
        writePage("sheet_1", "art/b", rgba(0, 255, 0), " width=\"8\" height=\"8\"");
        writePage("other", "art/c", rgba(0, 0, 255), "");
        renderer.setAssetRoot(folder.root);
        addCamera(world);
    }
    void writePage(const std::string& name, const std::string& picture, std::uint32_t colour,
                   const std::string& size) {
        // The 8 x 8 = 64 pixels match the w and h of the index's one sprite, so that sprite covers
        // its whole page.
        PixelImage page;
        page.width = page.height = 8;
        page.pixels.assign(64, colour);
        std::string error;
        // A failed ASSERT returns from this helper only: the index is then not written, but the
        // calling test runs on.
        ASSERT_TRUE(savePng(page, folder.root / "atlas" / (name + ".png"), &error)) << error;
        // The stream is a temporary, closed at the end of the statement, so the index is complete
        // on disk before the next step reads it.
        std::ofstream(folder.root / "atlas" / (name + ".xml"))
            << "<atlas image=\"" << name << ".png\"" << size << "><sprite name=\"" << picture
            << "\" x=\"0\" y=\"0\" w=\"8\" h=\"8\"/></atlas>";
    }
    /// The atlas images opened (file names) while `run` goes.
    template <class F>
    std::vector<std::string> imagesRead(F run) {
        std::vector<std::string> read;
        // The callback holds a reference to the local list, so it must be replaced by an empty one
        // before this function returns. Opened .xml indexes are left out of the list, and an image
        // opened twice stands in it twice.
        files::watchReads([&](std::string_view path) {
            if (path.ends_with(".png")) read.push_back(std::filesystem::path(path).filename().string());
        });
        run();
        files::watchReads({});
        // Pages may be read on other threads, in no fixed order. Sorting lets the tests compare
        // with a fixed list.
        std::sort(read.begin(), read.end());
        return read;
    }
    /// The colour in the middle of a shot of one sprite showing `picture` over the whole screen.
    Color shotOf(const std::string& picture) {
        // The sprites of earlier shots and of the scene go first, at once, so that nothing but the
        // new one can colour the pixel.
        for (Sprite* s : world.findComponents<Sprite>()) world.destroyImmediate(&s->object());
        // At 40 x 40 units the sprite is far larger than the camera's view, and its white tint
        // leaves the page's colour as it is.
        addSprite(world, "page", {0, 0, 0}, {40, 40}, {1, 1, 1, 1}, picture);
        return renderer.drawOffscreen().at(640, 360);
    }

    // Members are built in this order and destroyed in reverse: the renderer needs the world to
    // exist, and the folder outlives both.
    AssetFolder folder;
    World world;
    Renderer& renderer = Renderer::install(world);
};

TEST_F(AtlasPagesTest, WithoutAWindowAPageIsReadWhenFirstDrawnAndThenHeldByTheRenderer) {
    const SpriteFrame* a = nullptr;
    // The index gives the page's size, so the frame, its texture's width and its u1 of 8 / 8 = 1
    // are known without opening the image.
    EXPECT_TRUE(imagesRead([&] { a = renderer.textures().sprite("art/a"); }).empty());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->texture->width(), 8);
    EXPECT_FLOAT_EQ(a->u1, 1.f);
    // Drawn, the page is read once, alone, and shows its pixels; drawn again it is not read again.
    Color shown;
    EXPECT_EQ(imagesRead([&] { shown = shotOf("art/a"); }), (std::vector<std::string>{"sheet.png"}));
    EXPECT_EQ(shown, Color(1, 0, 0, 1));
    EXPECT_TRUE(imagesRead([&] { shown = shotOf("art/a"); }).empty());
    EXPECT_EQ(shown, Color(1, 0, 0, 1));
    EXPECT_EQ(shotOf("art/b"), Color(0, 1, 0, 1));
}

TEST_F(AtlasPagesTest, AnImageClearAllOverDrawsNothingAndItsPageIsReadOnceItShows) {
    // The background is taken from a shot made before the canvas exists, so the test doesn't rely
    // on a certain colour.
    const Color empty = renderer.drawOffscreen().at(640, 360);
    Object* canvas = world.create("Canvas");
    canvas->addComponent<Canvas>();
    Object* element = world.create("fading", canvas);
    element->transform().makeRect();
    element->transform().rect().sizeDelta = {400, 400};
    auto* image = element->addComponent<Image>();
    image->setSprite("art/a");
    image->setColor({1, 1, 1, 0});  // as a picture that fades in starts
    Color shown;
    EXPECT_TRUE(imagesRead([&] { shown = renderer.drawOffscreen().at(640, 360); }).empty());
    EXPECT_EQ(shown, empty);
    // Nothing but the alpha changes, from 0 to 1, so the read that follows comes from the image
    // becoming visible and not from a new setSprite.
    image->setColor({1, 1, 1, 1});
    EXPECT_EQ(imagesRead([&] { shown = renderer.drawOffscreen().at(640, 360); }),
              (std::vector<std::string>{"sheet.png"}));
    EXPECT_EQ(shown, Color(1, 0, 0, 1));
}

TEST_F(AtlasPagesTest, ForAWindowEveryPageOfASheetIsReadAheadWhenOneOfItsPicturesIsAskedFor) {
    ASSERT_NE(renderer.textures().sprite("art/c"), nullptr);  // asked for before the window was expected
    // The index of art/c has no size, so asking for the picture above already opened other.png
    // once for its header. What is counted here is the second opening, for the pixels, which
    // expectWindow starts for pictures asked for earlier.
    EXPECT_EQ(imagesRead([&] { renderer.expectWindow(); }), (std::vector<std::string>{"other.png"}));
    // Naming art/a alone reads sheet_1.png as well, although art/b has not been asked for. The
    // ASSERT leaves just the lambda when it fails.
    EXPECT_EQ(imagesRead([&] { ASSERT_NE(renderer.textures().sprite("art/a"), nullptr); }),
              (std::vector<std::string>{"sheet.png", "sheet_1.png"}));
    // The draws that follow wait for those reads; they read nothing themselves, and each page shows its own
    // pixels.
    std::vector<Color> shown;
    // art/a comes first and last, which shows that its page is still held after two other pages
    // were drawn.
    EXPECT_TRUE(imagesRead([&] {
                    for (const char* picture : {"art/a", "art/b", "art/c", "art/a"})
                        shown.push_back(shotOf(picture));
                }).empty());
    EXPECT_EQ(shown, (std::vector<Color>{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}}));
}

TEST_F(AtlasPagesTest, ForAWindowTheScenesPicturesAndThoseOfANewViewAreReadBeforeTheirFirstDraw) {
    addSprite(world, "shown", {0, 0, 0}, {1, 1}, {1, 1, 1, 1}, "art/c");
    Object* view = world.create("view");
    Object* hidden = world.create("hidden", view);
    hidden->addComponent<Sprite>()->setSprite("art/a");
    hidden->setActive(false);
    // A call made before the window is expected is not made up for later: the expectWindow below
    // reads the scene's own picture and nothing of this view.
    EXPECT_TRUE(imagesRead([&] { renderer.askForPictures(*view, true); }).empty()) << "no window coming";
    EXPECT_EQ(imagesRead([&] { renderer.expectWindow(); }),
              (std::vector<std::string>{"other.png", "other.png"}))
        << "the scene's picture: its page's header for its size, then its pixels";
    EXPECT_TRUE(imagesRead([&] { renderer.askForPictures(*view); }).empty()) << "only what is shown";
    // With true as its second argument the call takes in the inactive object as well, and that
    // brings both pages of its sheet.
    EXPECT_EQ(imagesRead([&] { renderer.askForPictures(*view, true); }),
              (std::vector<std::string>{"sheet.png", "sheet_1.png"}));
    EXPECT_TRUE(imagesRead([&] { EXPECT_EQ(shotOf("art/a"), Color(1, 0, 0, 1)); }).empty());
}

TEST_F(AtlasPagesTest, WithoutAWindowAShotKeepsOnlyThePagesItDraws) {
    // Being asked for isn't enough to have a page read here: sheet_1.png is missing from the lists
    // below.
    ASSERT_NE(renderer.textures().sprite("art/b"), nullptr);  // asked for, never drawn
    shotOf("art/a");
    EXPECT_EQ(imagesRead([&] { EXPECT_EQ(shotOf("art/c"), Color(0, 0, 1, 1)); }),
              (std::vector<std::string>{"other.png", "other.png"}))
        << "its header for its size, then its pixels";
    EXPECT_TRUE(imagesRead([&] { EXPECT_EQ(shotOf("art/c"), Color(0, 0, 1, 1)); }).empty());
    // The shots of art/c didn't draw sheet.png, so it was let go and has to be read again. The
    // line above is the counterpart: a page that the last shot drew is still held for the next.
    EXPECT_EQ(imagesRead([&] { EXPECT_EQ(shotOf("art/a"), Color(1, 0, 0, 1)); }),
              (std::vector<std::string>{"sheet.png"}));
}

TEST_F(AtlasPagesTest, APageLetGoIsReadAgainWhenNextDrawnAndOnlyPagesDrawnBeforeAreLetGo) {
    // A failed cast to a reference throws std::bad_cast, so the test fails here and doesn't go on
    // with a wrong object.
    auto& textures = dynamic_cast<Textures&>(renderer.textures());
    renderer.expectWindow();
    ASSERT_NE(textures.sprite("art/a"), nullptr);  // art/b's page is read ahead with it, and not drawn
    shotOf("art/a");                               // frame 1
    shotOf("art/c");                               // frame 2
    // Each shot draws one frame. art/a was last drawn in frame 1, before frame 2, so its 8 x 8
    // pixels of 4 bytes go, 256 bytes in all. art/c was drawn in frame 2 and stays, and so does
    // the page of art/b, which has not been drawn yet.
    EXPECT_EQ(textures.releaseUndrawnSince(2), 8u * 8 * 4) << "the page of art/a alone";
    EXPECT_TRUE(imagesRead([&] { EXPECT_EQ(shotOf("art/c"), Color(0, 0, 1, 1)); }).empty());
    EXPECT_TRUE(imagesRead([&] { EXPECT_EQ(shotOf("art/b"), Color(0, 1, 0, 1)); }).empty());
    EXPECT_EQ(imagesRead([&] { EXPECT_EQ(shotOf("art/a"), Color(1, 0, 0, 1)); }),
              (std::vector<std::string>{"sheet.png"}));
}

TEST_F(AtlasPagesTest, PagesNeitherDrawnNorAskedForSinceAFrameAreLetGoWithWhatWasReadAhead) {
    auto& textures = dynamic_cast<Textures&>(renderer.textures());
    renderer.expectWindow();
    ASSERT_NE(textures.sprite("art/a"), nullptr);  // its sheet's other page is read ahead with it
    shotOf("art/a");                               // frame 1
    ASSERT_NE(textures.sprite("art/c"), nullptr);  // asked for frame 2, not drawn
    // The page of art/a was drawn before frame 2, and art/b's was never asked for: both go, the latter
    // once its read is done. art/c's page waits for its draw and stays.
    std::size_t bytes = 0;
    // Two pages of 256 bytes have to go, 512 in all, but one of them may still be being read. The
    // loop therefore adds up what each call frees, and gives up after 500 waits of 10 ms, about
    // five seconds.
    for (int tries = 0; tries < 500 && bytes < 2u * 8 * 8 * 4; ++tries) {
        bytes += textures.releaseUnused(2, 2);
        if (bytes < 2u * 8 * 8 * 4) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The exact sum matters: had the page of art/c gone in the same call, it would be 768.
    EXPECT_EQ(bytes, 2u * 8 * 8 * 4);
    EXPECT_TRUE(imagesRead([&] { EXPECT_EQ(shotOf("art/c"), Color(0, 0, 1, 1)); }).empty());
    EXPECT_EQ(imagesRead([&] { EXPECT_EQ(shotOf("art/b"), Color(0, 1, 0, 1)); }),
              (std::vector<std::string>{"sheet_1.png"}));
    EXPECT_EQ(imagesRead([&] { EXPECT_EQ(shotOf("art/a"), Color(1, 0, 0, 1)); }),
              (std::vector<std::string>{"sheet.png"}));
}

TEST_F(AtlasPagesTest, ALoadingScreenLetsGoOfTheMenusPagesAsItStartsAndOfItsOwnAsTheNextSceneBegins) {
    writePage("lone", "art/d", rgba(255, 255, 0), R"( width="8" height="8")");
    // The index of "lone" was written after SetUp, so the folder is set again for the renderer to
    // find art/d.
    renderer.setAssetRoot(folder.root);
    // Each scene a camera and one sprite a picture; the pictures are asked for as the scene loads.
    const std::map<std::string, std::vector<std::string>> scenes = {
        {"menu", {"art/a"}}, {"loading", {"art/c", "art/d"}}, {"game", {"art/c"}}};
    // The loader refers to the local scenes, so it must not be called once the test body has
    // ended. A name that is not in the map makes at() throw, so a mistyped scene doesn't load as
    // an empty one.
    world.setSceneLoader([&](World& w, std::string_view name) {
        addCamera(w);
        // Sprites one unit wide stand one unit apart: "loading" has art/c at 0 and art/d at 1,
        // both in view, so both pages are drawn.
        float x = 0;
        for (const std::string& picture : scenes.at(std::string(name)))
            renderer.askForPictures(
                addSprite(w, picture, {x++, 0, 0}, {1, 1}, {1, 1, 1, 1}, picture)->object());
        return true;
    });
    // This has to come before the first scene loads, or the pictures asked for by the loader would
    // not be read ahead.
    renderer.expectWindow();
    world.loadSceneNow("menu");
    renderer.drawOffscreen();
    world.loadSceneNow("loading");
    // This is a lower bound: 256 bytes for sheet.png, with room for sheet_1.png, which was read
    // ahead with it and not drawn.
    EXPECT_GE(renderer.letGoOfUnusedPictures(), 8u * 8 * 4) << "the menu's page";
    // No further call to let pages go follows. After this one, loading "game" is enough to drop
    // the page of art/d, while the page of art/c stays because the new scene asks for it.
    renderer.passingScene();
    EXPECT_TRUE(imagesRead([&] { renderer.drawOffscreen(); }).empty()) << "its pages were read as it loaded";
    world.loadSceneNow("game");
    EXPECT_TRUE(imagesRead([&] { renderer.drawOffscreen(); }).empty()) << "the page both scenes draw stays";
    EXPECT_EQ(imagesRead([&] { EXPECT_EQ(shotOf("art/d"), Color(1, 1, 0, 1)); }),
              (std::vector<std::string>{"lone.png"}))
        << "the page only the loading screen drew went";
    EXPECT_EQ(imagesRead([&] { EXPECT_EQ(shotOf("art/a"), Color(1, 0, 0, 1)); }),
              (std::vector<std::string>{"sheet.png"}))
        << "the menu's page went as the loading screen started";
}

TEST_F(AtlasPagesTest, PicturesWantedLaterAreReadOnceAFrameHandsNoPageOver) {
    Object* next = world.create("next view");
    Object* cell = world.create("cell", next);
    cell->addComponent<Sprite>()->setSprite("art/a");
    // The cell is inactive and its picture is still read below, so prepareForLater takes in hidden
    // objects without being told to.
    cell->setActive(false);
    renderer.prepareForLater(*next);
    // This shot hands over the page of art/c, so the next one is a frame with nothing to hand
    // over. That is when a later picture could be read, and without a window none is.
    shotOf("art/c");
    EXPECT_TRUE(imagesRead([&] { shotOf("art/c"); }).empty())
        << "no window coming: nothing is read for later";
    renderer.expectWindow();
    renderer.prepareForLater(*next);
    // No index has "art/none"; a name without a picture must not keep the others in the list from
    // being read.
    renderer.prepareForLater(std::vector<std::string>{"art/b", "art/none"});
    EXPECT_EQ(imagesRead([&] { shotOf("art/c"); }), (std::vector<std::string>{"sheet.png", "sheet_1.png"}))
        << "a frame that handed nothing over: the sheet wanted later is read, once for both its pictures";
    EXPECT_TRUE(imagesRead([&] {
                    EXPECT_EQ(shotOf("art/a"), Color(1, 0, 0, 1));
                    EXPECT_EQ(shotOf("art/b"), Color(0, 1, 0, 1));
                }).empty());
}

TEST_F(AtlasPagesTest, AnIndexWithoutASizeTakesItFromTheImagesHeader) {
    const SpriteFrame* c = nullptr;
    // The texture has to know its size as soon as the frame is returned, so the image is opened
    // here for its header. A picture whose index gives the size opens nothing at this point.
    EXPECT_EQ(imagesRead([&] { c = renderer.textures().sprite("art/c"); }),
              (std::vector<std::string>{"other.png"}));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->texture->height(), 8);
    EXPECT_EQ(shotOf("art/c"), Color(0, 0, 1, 1));
}

TEST_F(AtlasPagesTest, APageThatIsNotWhatItsIndexSaysIsReportedAndDrawsNothing) {
    // Each case spoils one side, the index by its size or the image by its bytes; null bytes leave
    // the 8 x 8 picture as written. errorAtIndex tells which of the two files the first message
    // must name.
    struct Case {
        const char* what;
        const char* size;   // the index's
        const char* bytes;  // the image's, when not a picture of 8 x 8
        bool errorAtIndex;
    };
    const Case cases[] = {
        {"another size", " width=\"16\" height=\"8\"", nullptr, false},
        {"half a size", " width=\"8\"", nullptr, true},
        {"not a picture", "", "not a png file at all", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writePage("odd", "art/odd", rgba(255, 255, 255), c.size);
        // This overwrites the picture that writePage has just saved, so it must come after it.
        if (c.bytes) std::ofstream(folder.root / "atlas" / "odd.png") << c.bytes;
        testsupport::ExpectLoggedErrors expected;
        std::vector<std::string> said;
        // The listener stands before setAssetRoot, so that messages logged while the index is read
        // are heard too. It is declared after the list it fills and is destroyed before it.
        log::ScopedListener listen([&](log::Level level, std::string_view message) {
            if (level != log::Level::Info) said.emplace_back(message);
        });
        renderer.setAssetRoot(folder.root);
        const Color shown = shotOf("art/odd");
        // The page is white, so a page drawn in spite of the mismatch would differ clearly from
        // the black background.
        EXPECT_EQ(shown, Color(0, 0, 0, 1)) << "the camera's background";
        // Calling front() on an empty vector is undefined, so the test has to stop here if nothing
        // was logged.
        ASSERT_FALSE(said.empty());
        EXPECT_NE(said.front().find(c.errorAtIndex ? "odd.xml" : "odd.png"), std::string::npos)
            << said.front();
        EXPECT_EQ(shotOf("art/a"), Color(1, 0, 0, 1)) << "the other pages still draw";
    }
}

}  // namespace
}  // namespace engine::testing
