/*
 * FakeServices owns one fake per outside service and hands their addresses to HostServices, where
 * the code under test finds them. The fakes write each request into public fields and answer from
 * public flags. Nothing completes by itself: listeners and completion handlers are kept, and the
 * test decides when and in what order they fire.
 */
#pragma once
// Recording stand-ins for the outside services, installed for one test: what the game asked of them,
// and switches for what they answer.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/services/AdNetworks.h"
#include "core/services/AdsScript.h"
#include "core/services/FaceBookUtils.h"
#include "core/services/HostActivity.h"
#include "core/services/HostServices.h"
#include "core/services/SocialNetwork.h"

namespace zefCommon::testing {

struct FakeActivity : HostActivity {
    struct Call {
        HostTarget target;
        std::string method;
        std::vector<HostArg> args;
    };
    int callStatic(HostTarget target, std::string_view method, const std::vector<HostArg>& args) override {
        // The method name is copied into a string, because a string_view could outlive the
        // caller's text once it is kept in the list.
        calls.push_back({target, std::string(method), args});
        return answer;
    }
    /// The texts of every toast shown.
    std::vector<std::string> toasts() const {
        // Expects the text as the first argument: a toast recorded without arguments, or with
        // another type there, throws and so fails the test.
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.method == "showToast") out.push_back(std::get<std::string>(c.args.at(0)));
        return out;
    }
    int count(std::string_view method) const {
        int n = 0;
        for (const auto& c : calls) n += c.method == method;
        return n;
    }
    std::vector<Call> calls;
    int answer = 0;
};

// Showing an ad only raises a counter. It neither clears the ready flag nor calls the listener, so
// a test can show again at once and must report the outcome itself.
struct FakeAds : AdMediation {
    void setListener(Listener l) override { listener = std::move(l); }
    std::string name() const override { return "fakeads"; }
    bool isRewardedVideoAvailable() override { return videoReady; }
    void showRewardedVideo() override { ++videosShown; }
    bool isInterstitialReady() override { return interstitialReady; }
    void showInterstitial() override { ++interstitialsShown; }
    void loadInterstitial() override { ++interstitialLoads; }
    bool isOfferwallAvailable() override { return offerwallReady; }
    void showOfferwall() override { ++offerwallsShown; }

    Listener listener;
    // All three kinds start ready, so a test switches off what it wants missing; the second wall
    // below starts the other way round.
    bool videoReady = true, interstitialReady = true, offerwallReady = true;
    int videosShown = 0, interstitialsShown = 0, interstitialLoads = 0, offerwallsShown = 0;
};

struct FakeWall : SecondOfferwall {
    void setListener(Listener l) override { listener = std::move(l); }
    std::string name() const override { return "fakewall"; }
    bool isConnected() override { return connected; }
    // Only counted: connected stays false until the test sets it.
    void connect() override { ++connects; }
    void requestContent(const std::string& placement) override { requested.push_back(placement); }
    // One flag answers for all placements.
    bool isContentReady(const std::string&) override { return contentReady; }
    void showContent(const std::string& placement) override { shown.push_back(placement); }

    Listener listener;
    bool connected = false, contentReady = false;
    int connects = 0;
    std::vector<std::string> requested, shown;
};

struct FakeSocial : SocialNetwork {
    struct Event {
        std::string name;
        std::map<std::string, std::string> parameters;
    };
    bool isInitialized() override { return started; }
    bool isLoggedIn() override { return loggedIn; }
    void init(std::function<void()> onInit, std::function<void(bool)>) override {
        ++inits;
        // The handler waits here and started stays false until finishInit. The second callback is
        // dropped, so a failed start-up cannot be played.
        pendingInit = std::move(onInit);
    }
    void activateApp() override { ++activations; }
    void logInWithPublishPermissions(const std::vector<std::string>& permissions,
                                     ResultHandler done) override {
        askedPermissions = permissions;
        // A new login replaces the handler still waiting, so only the latest one can be answered.
        pendingLogin = std::move(done);
    }
    void shareLink(const std::string& url, const std::string& title, const std::string& description,
                   const std::string& photo, ResultHandler done) override {
        shares.push_back({url, title, description, photo});
        pendingShare = std::move(done);
    }
    void feedShare(const std::string&, const std::string& link, const std::string& linkName,
                   const std::string&, const std::string&, const std::string&, const std::string&,
                   ResultHandler done) override {
        // Kept in the same four-part shape as shareLink, with description and photo blank, so a
        // count of shares includes both kinds.
        shares.push_back({link, linkName, "", ""});
        pendingShare = std::move(done);
    }
    void appInvite(const std::string& url, const std::optional<std::string>& image,
                   ResultHandler done) override {
        invites.push_back({url, image.value_or("(none)")});
        // Shares, feed posts and invitations use the same slot, so only the one begun last can be
        // answered.
        pendingShare = std::move(done);
    }
    void logAppEvent(const std::string& name, std::optional<float>,
                     const std::map<std::string, std::string>& parameters) override {
        // The optional value that comes with an event is not recorded, so no test can check it
        // here.
        events.push_back({name, parameters});
    }
    void logPurchase(float amount, const std::string& currency) override {
        purchases.push_back({amount, currency});
    }

    /// Finishes the start-up the wrapper asked for.
    void finishInit() {
        // Set before the handler runs, so that code inside it already sees a started network.
        started = true;
        if (auto f = std::move(pendingInit)) f();
    }
    /// Answers the waiting login; a successful one logs the player in first.
    void answerLogin(const Result& r, bool success) {
        loggedIn = success;
        // Moving the handler out first lets it ask for another login while it runs without
        // overwriting itself. With no login waiting, nothing is called. The result and the success
        // flag are independent, so the test must keep them in agreement.
        if (auto f = std::move(pendingLogin)) f(&r);
    }

    bool started = false, loggedIn = false;
    int inits = 0, activations = 0;
    std::function<void()> pendingInit;
    ResultHandler pendingLogin, pendingShare;
    std::vector<std::string> askedPermissions;
    std::vector<std::vector<std::string>> shares, invites;
    std::vector<Event> events;
    std::vector<std::pair<float, std::string>> purchases;
};

/// Installs the fakes for the life of a test and leaves the services as they were found.
struct FakeServices {
    FakeServices() {
        // The fakes are members, complete before this body runs. The resets come after the
        // install, so wrapper state left by an earlier test is gone before the first use with
        // these fakes.
        HostServices::install({&activity, &ads, &wall, &social, nullptr});
        FaceBookUtils::reset();
        AdsScript::reset();
    }
    ~FakeServices() {
        // The wrappers are reset while the fakes are still alive, and HostServices drops its
        // pointers before the members are destroyed. The roll is emptied as well, so a fixed one
        // does not reach the next test.
        FaceBookUtils::reset();
        AdsScript::reset();
        AdsScript::mOfferwallRoll = {};
        HostServices::clear();
    }
    FakeActivity activity;
    FakeAds ads;
    FakeWall wall;
    FakeSocial social;
};

}  // namespace zefCommon::testing
