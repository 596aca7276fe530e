/*
 * Runs the waiting room on each device: it redraws the places from the room client's players plus
 * the computer players in m_ai, and the master alone adds to that list over time and decides when
 * to start. Button presses, room notifications and the per-frame clock mostly end in flushPlayer,
 * which both draws and counts, and on the master that count triggers startMatch. From there both
 * master and guests go through beginCountdown, then showLoading, and only the master goes on to
 * toGameScene. The flags for countdown, loading, scene request, leaving and loss each latch once,
 * so late timers and repeated notifications do nothing.
 */
#include "multiplayer/frontend/RoomView.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/config/Global.h"
#include "core/services/androidMethd.h"
#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "multiplayer/frontend/LobbyView.h"
#include "ui/framework/Screens.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {

using zefCommon::AIData;
using zefCommon::Global;
using zefCommon::NetLink;

namespace {
constexpr engine::Color kRed{0.92f, 0.33f, 0.28f, 1};
constexpr engine::Color kGreen{0.45f, 0.86f, 0.42f, 1};

// Avatar pictures are numbered from 1 while the index starts at 0, so avatar 0 loads choose_p_1
// and avatar 7 loads choose_p_8. Badge pictures use their index unchanged.
std::string avatarPicture(int idx) { return "UITexture/choose_p_" + std::to_string(idx + 1); }
std::string badgePicture(int idx) { return "junjie/junjie" + std::to_string(idx); }

void setColor(engine::Object* o, engine::Color c) {
    if (engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr) t->setColor(c);
}

// The fallback is static because the function returns a reference, which must stay valid after the
// call when the key is absent.
const net::NetValue& prop(const net::Player& p, std::string_view key) {
    static const net::NetValue nil;
    auto it = p.props.find(key);
    return it == p.props.end() ? nil : it->second;
}

// Both ends are inclusive, and the range is checked before the cast, so a large value cannot wrap
// into range. With lo and hi both 1 it tests for exactly 1, as flushPlayer does for "isready".
std::optional<int> intIn(const net::NetValue& v, int lo, int hi) {
    if (!v.isInt() || v.asInt() < lo || v.asInt() > hi) return std::nullopt;
    return static_cast<int>(v.asInt());
}

bool isBuiltInName(std::string_view name) {
    return std::find(Global::m_names.begin(), Global::m_names.end(), name) != Global::m_names.end();
}

// Keeps empty pieces: "a;" gives "a" and "", and an empty text gives one empty piece. The pieces
// are views into the text, so it has to outlive them.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(sep, from);
        out.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return out;
        from = at + 1;
    }
}
}  // namespace

// The method names are also the strings that invoke is given for the two timed steps, showLoading
// and toGameScene, so a rename has to change both places.
void RoomView::describe(engine::Type<RoomView>& type) {
    type.base<BaseUI>()
        .field("m_uiRoot", &RoomView::m_uiRoot)
        .field("m_btnReady", &RoomView::m_btnReady)
        .field("m_btnExit", &RoomView::m_btnExit)
        .field("m_msgPanel", &RoomView::m_msgPanel)
        .field("m_msgText", &RoomView::m_msgText)
        .method("keyReady", &RoomView::keyReady)
        .method("keyEit", &RoomView::keyEit)
        .method("showLoading", &RoomView::showLoading)
        .method("toGameScene", &RoomView::toGameScene);
}

void RoomView::awake() { listen(world()); }

void RoomView::start() {
    if (net::RoomClient* c = NetLink::client(world()); c && c->inRoom())
        c->setPlayerProps(c->localActor(), {{"isready", 0}, {"ingame", "no"}});
    flushPlayer();
}

void RoomView::onDestroy() { stopListening(); }

void RoomView::update() {
    // The clock runs before the master check, on every device. A device that becomes master later
    // therefore goes on from its own elapsed time instead of starting the wait again.
    const float dt = engine::Time::deltaTime();
    m_roomCreateTime += dt;
    if (mCountdownLeft > 0) {
        mCountdownLeft = std::max(0.f, mCountdownLeft - dt);
        engine::Object* exit = m_btnExit.tryGet();
        engine::Object* anim = exit && exit->parent() ? parts::find(exit->parent(), "cdanima") : nullptr;
        // Taking 0.2 off makes the 3.2 second countdown read 3, 2, 1 for about a second each: 3.1
        // left gives 3, 2.1 gives 2. The lower bound of 1 keeps 0 from showing in the last fifth
        // of a second.
        parts::setText(parts::find(anim, "count"),
                       std::to_string(std::max(1, static_cast<int>(std::ceil(mCountdownLeft - 0.2f)))));
    }
    net::RoomClient* c = NetLink::client(world());
    if (!c || !c->isMaster() || mLost) return;
    const int whole = static_cast<int>(std::floor(m_roomCreateTime));
    const int before = static_cast<int>(std::floor(m_roomCreateTime - dt));
    // Fires on the frame that crosses a multiple of five: going from 14.99 to 15.01 gives before
    // 14 and whole 15. Later frames in the same second have before 15, so one crossing adds one
    // computer player.
    if (m_roomCreateTime >= kFillStart && whole % 5 == 0 && before % 5 == 4) createAI();
}

void RoomView::keyReady() {
    net::RoomClient* c = NetLink::client(world());
    if (!c || !c->inRoom()) return;
    playClickSound(world());
    if (engine::Object* b = m_btnReady.tryGet()) {
        parts::setTouchable(b, false);
        if (engine::Image* i = b->getComponent<engine::Image>()) i->setColor({0.5f, 0.5f, 0.5f, 1});
    }
    c->setPlayerProps(c->localActor(), {{"isready", 1}});
    c->raiseEvent(kEventReady, "ready");
    flushPlayer();
}

void RoomView::keyEit() {
    if (mLeaving) return;
    playClickSound(world());
    // Set before leaveRoom so that OnLeftRoom takes this as a chosen exit and does not show the
    // failure panel.
    mLeaving = true;
    if (net::RoomClient* c = NetLink::client(world()); c && c->inRoom()) {
        c->setPlayerProps(c->localActor(), {{"isready", 0}});
        c->leaveRoom();
    }
    world().destroy(&object());
}

std::optional<int> RoomView::avatarOf(const net::Player& p) { return intIn(prop(p, "headicon"), 0, 7); }
std::optional<int> RoomView::badgeOf(const net::Player& p) { return intIn(prop(p, "junjie"), 0, 18); }

// Places fill in a fixed order: n humans, then computer players, then empty ones. With 3 humans
// and 5 computer players, place 3 shows m_ai[0]. If a human joins a full room of places, the last
// computer players fall past place 7 and are neither drawn nor counted. startMatch numbers places
// in this same order, so the two must stay in step.
void RoomView::flushPlayer() {
    net::RoomClient* c = NetLink::client(world());
    const std::vector<net::Player> none;
    const std::vector<net::Player>& players = c && c->inRoom() ? c->players() : none;
    const int n = static_cast<int>(players.size());
    const int k = static_cast<int>(m_ai.size());
    int counted = 0;
    engine::Object* root = m_uiRoot.tryGet();
    for (int i = 0; i < kPlaces; ++i) {
        engine::Object* place = parts::find(root, "headbg" + std::to_string(i));
        engine::Object* name = parts::find(place, "Text_name");
        engine::Object* head = parts::find(place, "head");
        engine::Object* badge = parts::find(place, "jj");
        if (i >= n + k) {
            parts::show(parts::find(place, "Image"), true);
            parts::show(name, false);
            parts::show(badge, false);
            parts::show(head, false);
            continue;
        }
        parts::show(parts::find(place, "Image"), false);
        parts::show(name, true);
        setColor(name, kRed);
        if (i >= n) {
            const AIData& ai = m_ai[static_cast<size_t>(i - n)];
            setColor(name, kGreen);
            parts::show(head, true);
            parts::setSprite(head, avatarPicture(ai.m_headidx));
            parts::setText(name, ai.m_name);
            // A computer player always counts as ready; a human counts only while "isready" is the
            // integer 1.
            ++counted;
            continue;
        }
        const net::Player& p = players[static_cast<size_t>(i)];
        parts::setText(name, p.nickname);
        if (intIn(prop(p, "isready"), 1, 1)) {
            setColor(name, kGreen);
            ++counted;
        }
        const std::optional<int> avatar = avatarOf(p);
        parts::show(head, avatar.has_value());
        if (avatar) parts::setSprite(head, avatarPicture(*avatar));
        const std::optional<int> rank = badgeOf(p);
        parts::show(badge, rank.has_value());
        if (rank) parts::setSprite(badge, badgePicture(*rank));
    }
    // Drawing can start the match, so a call from any notification may do it. Three ready humans
    // and five computer players count 8 and start a room for 8; one unready human leaves 7 and it
    // waits. The countdown flag stops a second start.
    if (c && c->isMaster() && !m_iscountDown && !mLost && counted >= c->maxPlayers() &&
        c->maxPlayers() == Global::m_intMaxPlayerInRoom)
        startMatch();
}

void RoomView::createAI() {
    // The same cap as in parseAiList, which would refuse a longer list as a whole.
    if (static_cast<int>(m_ai.size()) >= kPlaces) return;
    AIData ai;
    ai.m_headidx = engine::Random::range(0, kAiAvatars);
    const int count = static_cast<int>(Global::m_names.size());
    // Names stay unique among the computer players; the draw is repeated until one is found that
    // m_ai does not hold.
    auto taken = [this](const std::string& name) {
        return std::any_of(m_ai.begin(), m_ai.end(), [&](const AIData& a) { return a.m_name == name; });
    };
    std::string name = Global::m_names[static_cast<size_t>(engine::Random::range(0, count - 1))];
    while (taken(name)) name = Global::m_names[static_cast<size_t>(engine::Random::range(0, 40))];
    ai.m_name = name;
    m_ai.push_back(ai);
    flushPlayer();
    if (net::RoomClient* c = NetLink::client(world())) c->raiseEvent(kEventAiList, getAiStrData());
}

// The separator goes only between entries: a trailing ";" would split into an extra empty entry
// and make parseAiList reject the list.
std::string RoomView::getAiStrData() const {
    std::string out;
    for (const AIData& a : m_ai) {
        if (!out.empty()) out += ";";
        out += a.getStr();
    }
    return out;
}

// Lists the places after the humans: 3 humans give "3,4,5,6,7", and 8 give an empty string.
std::string RoomView::aiPositions(int humans) {
    std::string out;
    for (int place = humans; place < kPlaces; ++place) {
        if (!out.empty()) out += ",";
        out += std::to_string(place);
    }
    return out;
}

// Each name gets its place number appended, so with 3 humans the first computer player's name ends
// in 3. Entries that would land past place 7 are dropped, which matches what flushPlayer shows.
std::string RoomView::aiNames(int humans, const std::vector<AIData>& ai) {
    std::string out;
    for (int k = 0; k + humans < kPlaces && k < static_cast<int>(ai.size()); ++k) {
        if (!out.empty()) out += ",";
        out += ai[static_cast<size_t>(k)].m_name + std::to_string(humans + k);
    }
    return out;
}

void RoomView::startMatch() {
    net::RoomClient* c = NetLink::client(world());
    if (!c) return;
    // Set before the property writes below, because OnPlayerPropertiesUpdate redraws only while it
    // is false, and a redraw here could enter startMatch again.
    m_iscountDown = true;
    // A copy, so the order and count used for "posIdx", "aipos" and "ainame" stay the same while
    // the loop writes to the client.
    const std::vector<net::Player> players = c->players();
    for (size_t i = 0; i < players.size(); ++i)
        c->setPlayerProps(players[i].actor, {{"posIdx", static_cast<int>(i)}});
    const int n = static_cast<int>(players.size());
    const std::string positions = aiPositions(n);
    const std::string names = aiNames(n, m_ai);
    c->raiseEvent(kEventStart, "startGame");
    beginCountdown();
    c->setRoomState(false, false);
    c->setRoomProps({{"aipos", positions}, {"ainame", names}});
}

// Shared by the master, from startMatch, and the other devices, on event 2. mCountdownLeft only
// drives the number on screen; the timer set by invoke is what moves on to loading, and both use
// kCountdown. Exit is switched off for the duration.
void RoomView::beginCountdown() {
    m_iscountDown = true;
    engine::Object* exit = m_btnExit.tryGet();
    parts::setTouchable(exit, false);
    if (engine::Object* parent = exit ? exit->parent() : nullptr)
        if (engine::Object* anim = parts::find(parent, "cdanima")) anim->setActive(true);
    mCountdownLeft = kCountdown;
    invoke("showLoading", kCountdown);
}

void RoomView::showLoading() {
    if (mLoadingShown || mLost) return;
    mLoadingShown = true;
    // The overlay is held in a global reference and kept across scenes, so it outlives this view;
    // an existing one is reused.
    if (!Global::m_mulitiLoading.tryGet()) {
        if (engine::Object* overlay = engine::Resources::instantiate(world(), kLoadingPrefab)) {
            world().keepAcrossScenes(overlay);
            Global::m_mulitiLoading = engine::Ref<engine::Object>(overlay);
        }
    }
    net::RoomClient* c = NetLink::client(world());
    // Checked when the countdown ends, not when it starts, so a device that became master in
    // between schedules the scene itself.
    if (c && c->isMaster()) {
        zefCommon::androidMethd::onEvent("MuilitPlayNum", "param," + std::to_string(c->players().size()));
        invoke("toGameScene", kLoadDelay);
    }
}

void RoomView::toGameScene() {
    // Both the delayed call from showLoading and a change of master can arrive here; the flag lets
    // only the first load the scene.
    if (mSceneRequested || mLost) return;
    mSceneRequested = true;
    zefCommon::loadLevelFor(world(), Global::m_MulitiModeScene);
}

// All or nothing: one bad entry rejects the list, and the caller then keeps its current m_ai. An
// empty text, which getAiStrData gives when there are no computer players, is rejected too and so
// clears nothing.
std::optional<std::vector<AIData>> RoomView::parseAiList(const net::NetValue& content) {
    if (!content.isText() || content.asText().empty()) return std::nullopt;
    std::vector<AIData> out;
    for (std::string_view entry : split(content.asText(), ';')) {
        const std::vector<std::string_view> pieces = split(entry, ',');
        if (pieces.size() != 2 || !isBuiltInName(pieces[0])) return std::nullopt;
        int avatar = -1;
        const auto [end, ec] = std::from_chars(pieces[1].data(), pieces[1].data() + pieces[1].size(), avatar);
        // The end check demands that the whole piece is a number: "3" passes, "3x" stops early and
        // fails, and "-1" parses but fails the range.
        if (ec != std::errc() || end != pieces[1].data() + pieces[1].size() || avatar < 0 ||
            avatar >= kAiAvatars)
            return std::nullopt;
        out.push_back(AIData{std::string(pieces[0]), avatar});
        if (out.size() > static_cast<size_t>(kPlaces)) return std::nullopt;
    }
    return out;
}

void RoomView::roomEventCallback(int code, const net::NetValue& content, int sender) {
    net::RoomClient* c = NetLink::client(world());
    if (!c || !c->inRoom()) return;
    switch (code) {
        case kEventReady:
            flushPlayer();
            break;
        case kEventStart:
            // Only the master starts a match, and only once.
            if (sender != c->masterActor() || m_iscountDown) return;
            beginCountdown();
            break;
        case kEventAiList:
            if (auto list = parseAiList(content)) {
                m_ai = std::move(*list);
                flushPlayer();
            }
            break;
        default:
            break;
    }
}

void RoomView::OnEvent(int code, const net::NetValue& content, int sender) {
    roomEventCallback(code, content, sender);
}

void RoomView::OnPlayerEnteredRoom(const net::Player&) {
    // createAI sends the list only when it grows, so a newcomer gets the present one here instead
    // of waiting for the next addition.
    if (net::RoomClient* c = NetLink::client(world())) c->raiseEvent(kEventAiList, getAiStrData());
    flushPlayer();
}

void RoomView::OnPlayerLeftRoom(int, const std::string&) { flushPlayer(); }

void RoomView::OnPlayerPropertiesUpdate(int, const net::NetValue::Map&) {
    // startMatch writes "posIdx" for each player, and those updates need no redraw once the
    // countdown runs.
    if (!m_iscountDown) flushPlayer();
}

void RoomView::OnMasterClientSwitched(int) {
    net::RoomClient* c = NetLink::client(world());
    // The old master left after this device showed the loading overlay: nobody else will load.
    if (c && c->isMaster() && mLoadingShown && !mSceneRequested) toGameScene();
}

void RoomView::OnLeftRoom() {
    if (mLeaving) return;
    lostRoom();
}

void RoomView::lostRoom() {
    if (mLost) return;
    mLost = true;
    // Drops a pending showLoading or toGameScene, so the game scene is not loaded after the room
    // is gone.
    cancelInvoke();
    // The overlay survives scene changes, so it has to be removed here explicitly, or it would
    // stay over the failure panel.
    if (engine::Object* overlay = Global::m_mulitiLoading.tryGet()) world().destroy(overlay);
    Global::m_mulitiLoading.reset();
    if (engine::Object* lobby = world().find("ui_LobbyView(Clone)")) world().destroy(lobby);
    if (engine::Object* panel = m_msgPanel.tryGet()) {
        panel->setActive(true);
        parts::setText(m_msgText.tryGet(), LobbyView::kFailText);
        panel->transform().setLocalScale({0, 0, 1});
        engine::Tween::scale(*panel, 1, 0.5f).setEase(engine::Ease::OutBack);
    }
    // The three second delay leaves time to read the panel, which takes half a second to grow from
    // zero scale.
    world().destroy(&object(), 3);
}

}  // namespace zefUI
