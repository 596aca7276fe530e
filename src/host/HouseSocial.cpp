/*
 * Answers the social calls on this machine. Login, shares and invitations build a text and a raw
 * result and pass both to ask(), which shows one confirm sheet and turns the button into a Result.
 * Events and purchases are only written to the debug log. The login state lives in memory and
 * changes only when the login sheet is accepted.
 */
#include "host/HouseSocial.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "host/HostSheets.h"
#include "host/HostUi.h"

namespace host {
namespace {

constexpr const char* kNothingLeaves = "This is a stand-in: nothing leaves this machine.";

// An empty value gives no line at all, so a sheet lists only what was filled in; "To" with "42"
// gives "To: 42" and a line break.
std::string line(std::string_view label, const std::string& value) {
    return value.empty() ? std::string() : std::string(label) + ": " + value + "\n";
}

}  // namespace

void HouseSocial::init(std::function<void()> onInitComplete, std::function<void(bool)>) {
    mStarted = true;
    // Even with a delay of 0 the callback goes through the mailbox, so it never runs inside
    // init(), and isInitialized() is already true when it does.
    if (onInitComplete) mUi.mailbox().later(0, std::move(onInitComplete));
}

void HouseSocial::activateApp() { engine::log::debug("social: app activated"); }

void HouseSocial::ask(const std::string& title, const std::string& body, std::string rawResult,
                      ResultHandler done, std::function<void()> onOk) {
    auto* sheet = mUi.open<ConfirmSheet>("SocialSheet");
    if (!sheet) {
        Result failed{"the sheet did not load", false, ""};
        // This failure is answered at once, inside the caller's own call, while a button answers
        // later. In both cases the Result is a local, so the handler must not keep the pointer.
        if (done) done(&failed);
        return;
    }
    sheet->setTitle(title);
    sheet->setBody(body + "\n" + kNothingLeaves);
    // The handler, the OK action and the raw text move into the lambda because this call returns
    // long before the player answers.
    sheet->ask([done = std::move(done), onOk = std::move(onOk), raw = std::move(rawResult)](bool ok) {
        // Runs before done, so a login handler that asks isLoggedIn() already gets true.
        if (ok && onOk) onOk();
        Result r;
        r.cancelled = !ok;
        r.rawResult = ok ? raw : std::string();
        if (done) done(&r);
    });
}

void HouseSocial::logInWithPublishPermissions(const std::vector<std::string>& permissions,
                                              ResultHandler done) {
    std::string asked;
    // Joins with a comma only between entries: "a" and "b" give "a, b", and an empty list gives an
    // empty text.
    for (const auto& p : permissions) asked += (asked.empty() ? "" : ", ") + p;
    ask("Log in", "The game asks to log in, with the permission: " + asked + ".",
        "{\"granted_permissions\":\"" + asked + "\"}", std::move(done), [this] { mLoggedIn = true; });
}

void HouseSocial::shareLink(const std::string& contentUrl, const std::string& title,
                            const std::string& description, const std::string& photoUrl, ResultHandler done) {
    ask("Share a link",
        "Would post:\n" + line("Link", contentUrl) + line("Title", title) + line("Text", description) +
            line("Picture", photoUrl),
        "{\"postId\":\"local\"}", std::move(done));
}

void HouseSocial::feedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                            const std::string& caption, const std::string& description,
                            const std::string& picture, const std::string& mediaSource, ResultHandler done) {
    ask("Share a story",
        "Would post:\n" + line("To", toId) + line("Link", link) + line("Name", linkName) +
            line("Caption", caption) + line("Text", description) + line("Picture", picture) +
            line("Media", mediaSource),
        "{\"postId\":\"local\"}", std::move(done));
}

void HouseSocial::appInvite(const std::string& appLinkUrl, const std::optional<std::string>& previewImageUrl,
                            ResultHandler done) {
    // A missing preview image and an empty one look the same here: the picture line is left out.
    ask("Invite friends",
        "Would send an invitation:\n" + line("App link", appLinkUrl) +
            line("Picture", previewImageUrl.value_or("")),
        "{\"didComplete\":true}", std::move(done));
}

void HouseSocial::logAppEvent(const std::string& name, std::optional<float> valueToSum,
                              const std::map<std::string, std::string>& parameters) {
    std::string params;
    // The map is walked in key order, so equal parameters log equally: b=2 and a=1 give "a=1;b=2".
    for (const auto& [k, v] : parameters) params += (params.empty() ? "" : ";") + k + "=" + v;
    // The sum is tested for presence, not for zero, so a value of 0 is still logged.
    engine::log::debug("social event: {} {}{}", name, params,
                       valueToSum ? " sum " + engine::formatFloat(*valueToSum) : std::string());
}

void HouseSocial::logPurchase(float amount, const std::string& currency) {
    engine::log::debug("social purchase: {} {}", engine::formatFloat(amount), currency);
}

}  // namespace host
