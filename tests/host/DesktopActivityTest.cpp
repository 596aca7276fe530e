/*
 * Drives the platform calls of androidMethd against the desktop host and checks what the player
 * sees and what the game hears. A call opens a sheet, shows a toast or passes an address to the
 * opener. A tap on a store or exit button queues an answer, which the recorder on the main camera
 * receives in a later world step, so the tests tap first, step next and read camera->heard last.
 * Opened addresses end up in the fixture's launched list, because its hook records the arguments
 * and starts no program.
 */
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "core/services/androidMethd.h"

namespace host::testing {
namespace {

using zefCommon::androidMethd;

TEST_F(HostFixture, TheStoreSheetShowsTheProductAndAnswersBuyWithState1) {
    EXPECT_TRUE(androidMethd::isAndroid());  // the desktop host counts as the platform's host
    androidMethd::Pauches(4, "gold_pack_1", "Gold pack", 4.99f, 400);
    StoreSheet* store = sheet<StoreSheet>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(textOf(*store, "panel/product"), "Gold pack");
    EXPECT_EQ(textOf(*store, "panel/price"), "US$ 4.99");
    EXPECT_NE(textOf(*store, "panel/note").find("no money is charged"), std::string::npos);

    tap<StoreSheet>("btn_buy");
    EXPECT_TRUE(camera->heard.empty());  // answers arrive at the start of a frame
    steps(1);
    // The text is the request code and the state joined by a comma: a purchase with code 4 that
    // goes through gives "4,1", a refused one would give "4,0".
    EXPECT_EQ(camera->heard, std::vector<std::string>{"PauchesComplete 4,1"});
    EXPECT_EQ(sheet<StoreSheet>(), nullptr);
}

TEST_F(HostFixture, CancelAndASecondPurchaseWhileOneIsOpenAnswerState0) {
    androidMethd::Pauches(100008, "sale_8", "Sale pack", 0.99f, 0);
    androidMethd::Pauches(5, "gold_pack_2", "Gold pack", 9.99f, 0);
    tap<StoreSheet>("btn_cancel");
    steps(1);
    // The second purchase is refused without a sheet of its own, so its 0 is queued before the tap
    // and arrives first; 100008 is answered once Cancel is clicked.
    EXPECT_EQ(camera->heard, (std::vector<std::string>{"PauchesComplete 5,0", "PauchesComplete 100008,0"}));
}

TEST_F(HostFixture, AnAnswerWaitsAcrossASceneLoadForTheNextMainCamera) {
    androidMethd::Pauches(7, "gift", "Gift", 1.99f, 0);
    world.loadScene("Next");
    steps(1);  // the old camera is gone; the sheet is kept
    ASSERT_NE(sheet<StoreSheet>(), nullptr);
    tap<StoreSheet>("btn_buy");
    // No main camera exists during these steps, so the answer has to stay queued until addCamera()
    // supplies a receiver.
    steps(3);
    AnswerRecorder* next = addCamera();
    steps(1);
    EXPECT_EQ(next->heard, std::vector<std::string>{"PauchesComplete 7,1"});
}

TEST_F(HostFixture, ToastsAreDrawnAndFadeAway) {
    androidMethd::showMobileToast("fetch data failed!");
    androidMethd::showMobileToast("reward gold X10");
    EXPECT_EQ(toasts(), (std::vector<std::string>{"fetch data failed!", "reward gold X10"}));
    seconds(HostToast::kSeconds + 0.2f);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(HostFixture, APageWithoutAnAddressSaysSoAndAddressesGoToTheOpenerAlone) {
    androidMethd::Rate();
    androidMethd::moreGame();
    androidMethd::toGooglePlay("com.example.other");
    EXPECT_EQ(toasts(), std::vector<std::string>(3, HostUi::kNoAddress));
    EXPECT_TRUE(launched.empty());

    engine::Config::current().set("page.rate", "https://example.org/rate");
    engine::Config::current().set("page.store", "https://store.example.org/app?id={package}");
    androidMethd::Rate();
    // The name is percent-encoded into the {package} slot: ';' becomes %3B and a space %20, so the
    // whole text remains one query value in one argument.
    androidMethd::toGooglePlay("com.example.other; rm -rf ~");
    androidMethd::toWeb("file:///etc/passwd");
    EXPECT_EQ(launched,
              (std::vector<std::vector<std::string>>{
                  {"xdg-open", "https://example.org/rate"},
                  {"xdg-open", "https://store.example.org/app?id=com.example.other%3B%20rm%20-rf%20~"}}));
    EXPECT_EQ(toasts().back(), HostUi::kBadAddress);
}

TEST(OpenerTest, OnlyPlainHttpAndHttpsAddressesAreOpened) {
    for (auto [url, ok] : {std::pair{"https://example.org/a?b=c", true},
                           {"HTTP://example.org", true},
                           {"http://", false},
                           {"https:///path", false},
                           {"file:///etc/passwd", false},
                           {"javascript:alert(1)", false},
                           {"-https://example.org", false},
                           {"https://example.org/a b", false},
                           {"https://example.org/\n--help", false},
                           {"", false}}) {
        EXPECT_EQ(Opener::acceptable(url), ok) << url;
    }
}

TEST_F(HostFixture, TheExitDialogSendsQuitGameOnlyWhenThePlayerQuits) {
    androidMethd::showExitGameDialog();
    tap<ConfirmSheet>("btn_no");
    steps(1);
    EXPECT_TRUE(camera->heard.empty());
    androidMethd::showExitGameDialog();
    tap<ConfirmSheet>("btn_yes");
    steps(1);
    // QuitGame carries an empty text, so the recorded entry ends with the separator space.
    EXPECT_EQ(camera->heard, std::vector<std::string>{"QuitGame "});
}

TEST_F(HostFixture, TheSpinnerShowsUntilDismissed) {
    androidMethd::showProgress();
    androidMethd::showProgress();  // one spinner, however often asked
    steps(1);
    EXPECT_EQ(world.findComponents<ProgressCard>().size(), 1u);
    EXPECT_EQ(textOf(*sheet<ProgressCard>(), "panel/text"), "loading...");
    androidMethd::DisProgress();
    steps(1);
    // A single DisProgress ends both requests, so calls to showProgress are not counted.
    EXPECT_EQ(sheet<ProgressCard>(), nullptr);
}

}  // namespace
}  // namespace host::testing
