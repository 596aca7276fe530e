#pragma once
// The sheets of the desktop host: what a player sees where a phone would show the store, an ad, an
// offerwall, the social network's dialogs or the host's own exit dialog. Each is a prefab under
// Prefabs/host/ on a canvas of its own above the game; its buttons call the methods described here,
// so a player clicks them and a script taps them. A sheet answers its opener once, then closes.

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace host {

/// A short message that rises and fades, over everything.
class HostToast : public engine::Component {
public:
    static void describe(engine::Type<HostToast>& type);
    void show(const std::string& text);
    /// Moves an older toast up, out of the way of a new one.
    void makeRoom(float height);

    static constexpr float kSeconds = 2.5f;

private:
    engine::Routine riseAndFade();
    engine::Ref<engine::Text> mText;
    engine::Ref<engine::Object> mPlate;
};

/// Common to the sheets with buttons: one answer, then the sheet goes.
class HostSheet : public engine::Component {
public:
    static void describe(engine::Type<HostSheet>& type);
    void setTitle(const std::string& title);
    void setBody(const std::string& body);

protected:
    /// Destroys the sheet; true the first time only.
    bool close();

private:
    engine::Ref<engine::Text> mTitle;
    engine::Ref<engine::Text> mBody;
    bool mClosed = false;
};

/// The store: a product and its price, the words that no money is charged, Buy and Cancel.
class StoreSheet : public HostSheet {
public:
    static void describe(engine::Type<StoreSheet>& type);
    void offer(const std::string& product, float price, std::function<void(bool bought)> done);
    void buy() { finish(true); }
    void cancel() { finish(false); }
    static std::string priceText(float price);

private:
    void finish(bool bought);
    engine::Ref<engine::Text> mProduct;
    engine::Ref<engine::Text> mPrice;
    std::function<void(bool)> mDone;
};

/// A yes-or-no sheet: the exit dialog, and the social network's login, share and invitation.
class ConfirmSheet : public HostSheet {
public:
    static void describe(engine::Type<ConfirmSheet>& type);
    void ask(std::function<void(bool yes)> done) { mDone = std::move(done); }
    void yes() { finish(true); }
    void no() { finish(false); }

private:
    void finish(bool yes);
    std::function<void(bool)> mDone;
};

/// The house's own ad: a card with a countdown that may be closed early. A rewarded card reports its
/// reward when the countdown runs out, then closes; closed early it earns nothing.
class AdCard : public HostSheet {
public:
    static void describe(engine::Type<AdCard>& type);
    void play(bool rewarded, std::function<void()> onReward, std::function<void()> onClosed);
    void closeCard();
    int secondsLeft() const;

private:
    engine::Routine countDown();
    void showCountdown();
    engine::Ref<engine::Text> mCountdown;
    float mSeconds = 5;  // the card's length, set in its prefab
    float mLeft = 0;
    bool mRewarded = false;
    std::function<void()> mOnReward, mOnClosed;
};

/// An offerwall of the house: no real tasks, one button that credits a test amount.
class OfferwallSheet : public HostSheet {
public:
    static void describe(engine::Type<OfferwallSheet>& type);
    void open(std::function<void(int amount)> onCredit) { mOnCredit = std::move(onCredit); }
    void credit();
    void closeWall() { close(); }
    int amount() const { return mAmount; }

private:
    int mAmount = 10;  // test gold a credit brings, set in its prefab
    std::function<void(int)> mOnCredit;
};

/// The host's progress spinner: a small card that says "loading..." until it is dismissed.
class ProgressCard : public HostSheet {
public:
    static void describe(engine::Type<ProgressCard>& type);
    void update() override;
    void dismiss() { close(); }

private:
    engine::Ref<engine::Object> mSpinner;
};

void registerHostTypes();

}  // namespace host
