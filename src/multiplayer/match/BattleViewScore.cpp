// The scoreboard of the match HUD: one record per soldier, soldier and monster kills with the leader,
// revenge and catch-up bonuses, the in-match levels that follow the score, the ranked rows and the kill
// notice with its chain.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/actors/weapons/WeaponSupport.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "multiplayer/match/BattleView.h"
#include "multiplayer/match/GameManager.h"
#include "multiplayer/match/MatchMessages.h"
#include "multiplayer/match/RoleManager.h"

namespace match {

namespace {
constexpr const char* kRowPrefab = "Prefabs/netPlayerCell";
constexpr engine::Color kOwnRow{31 / 255.0f, 75 / 255.0f, 73 / 255.0f, 150 / 255.0f};
constexpr engine::Color kOtherRow{1, 1, 1, 0};

// A child or text component that is missing is skipped, so a row prefab may leave fields out.
void setText(engine::Object& row, const char* child, const std::string& text) {
    if (engine::Object* o = row.findChild(child))
        if (auto* t = o->getComponent<engine::Text>()) t->setText(text);
}
}  // namespace

// Integer division makes steps of 300 points: 299 is level 1, 300 is level 2, and 2700 already
// gives 10. The first test holds the level at 10 from 3000 on.
int netPlayerScoreData::level() const { return m_score >= 3000 ? 10 : m_score / 300 + 1; }

// The id settles full ties. Since addPlayer refuses a second record with the same id, no two
// records compare equal, and the strict comparisons give std::sort the ordering it requires.
bool ranksBefore(const netPlayerScoreData& a, const netPlayerScoreData& b) {
    if (a.m_score != b.m_score) return a.m_score > b.m_score;
    if (a.m_diedNum != b.m_diedNum) return a.m_diedNum < b.m_diedNum;
    return a.m_id < b.m_id;
}

int BattleView::localPlayerId() const {
    RoleManager* me = RoleManager::s_LocalInstance;
    net::NetView* v = me ? me->view() : nullptr;
    return v ? v->owner() : -1;
}

// The pointer leads into playerdata, so it must not be kept across addPlayer, which may reallocate
// the vector, or updateRank, which moves records to other positions.
netPlayerScoreData* BattleView::findPlayer(int playerId) {
    for (auto& d : playerdata)
        if (d.m_id == playerId) return &d;
    return nullptr;
}

int BattleView::getLevel(int playerId) const {
    for (const auto& d : playerdata)
        if (d.m_id == playerId) return d.level();
    return 1;
}

// Returns null without a layout or a row prefab; callers then keep the score without showing it.
engine::Object* BattleView::makeRow() {
    engine::Object* layout = rankLayout.tryGet();
    if (!layout || !engine::Resources::exists(kRowPrefab, {".xml"})) return nullptr;
    engine::Object* row = engine::Resources::instantiate(world(), kRowPrefab, layout);
    if (row) row->transform().setLocalScale({1, 1, 1});
    return row;
}

void BattleView::addPlayer(const std::string& name, int playerId, int headIcon, int roleLevel, int roleExp) {
    // Each soldier starts once per device; a copy that starts again keeps its record.
    if (findPlayer(playerId)) return;
    engine::Object* row = makeRow();
    netPlayerScoreData d;
    d.m_Name = name;
    d.m_id = playerId;
    d.m_headicon = headIcon;
    d.m_roleLevel = roleLevel;
    d.m_roleExp = roleExp;
    if (row) {
        setText(*row, "txtName", name);
        setText(*row, "textScore", "0");
        d.m_audioFlag = engine::Ref<engine::Object>(row->findChild("audio"));
    }
    // The record is stored even when no row could be made, so scoring does not depend on the
    // display.
    playerdata.push_back(std::move(d));
    if (!row) return;
    // Read after the push, so the size is the newcomer's place: the third player gets rank 3. The
    // record was moved away by then, which is why the parameters are used from here on.
    setText(*row, "txtRank", fmt::format("{}", playerdata.size()));
    if (engine::Object* lead = row->findChild("Image")) lead->setActive(playerdata.size() == 1);
    if (auto* img = row->getComponent<engine::Image>())
        img->setColor(playerId == localPlayerId() ? kOwnRow : kOtherRow);
}

// Scores one kill in a single pass over the records. A kill is worth 200 plus at most one bonus:
// 250 for the leader, 200 for revenge or 100 for catching up.
void BattleView::KillEvent(int killer, int killed) {
    int bonus = 0;
    std::string anim;
    // The front record is the leader because updateRank keeps the list sorted. At least one point
    // is required, so the first kill of a match earns no leader bonus.
    if (!playerdata.empty() && playerdata.front().m_id == killed && playerdata.front().m_score >= 1) {
        bonus = 250;
        anim = "9";
    }
    const int me = localPlayerId();
    std::string killerName, diedName;
    int victimScore = 0;
    for (auto& d : playerdata) {
        if (d.m_id == killer) {
            d.m_killNum += 1;
            // In a list sorted by score, a victim this far ahead has been visited already, so
            // victimScore is set; otherwise it is still 0 and the test fails. With the victim at
            // 700 and the killer at 350, the gap of 350 brings 100 extra, 300 in all.
            if (bonus == 0 && victimScore - d.m_score >= 301) {
                bonus = 100;
                anim = "8";
            }
            // Revenge replaces the catch-up bonus but not the leader bonus. The mark is cleared
            // only when it pays, so one death is avenged once.
            if (bonus < 200 && d.m_lastKillIdx == killed) {
                bonus = 200;
                anim = "7";
                d.m_lastKillIdx = -1;
            }
            d.m_score += 200 + bonus;
            killerName = d.m_Name;
            if (killer == me)
                if (auto* t = m_killNum.tryGet()) t->setText(fmt::format("{}", d.m_killNum));
        } else if (d.m_id == killed) {
            d.m_diedNum += 1;
            d.m_lastKillIdx = killer;
            // Taken before the deduction, so the gap is measured against the score the victim had
            // when killed.
            victimScore = d.m_score;
            // The victim loses a third, rounded down: 1000 becomes 667.
            d.m_score = std::max(0, d.m_score - d.m_score / 3);
            diedName = d.m_Name;
            if (killed == me)
                if (auto* t = m_diedNum.tryGet()) t->setText(fmt::format("{}", d.m_diedNum));
        }
    }
    updateRank();
    // localPlayerId is -1 without an own soldier, so the second test keeps a killer id of -1 from
    // passing as the local player.
    if (killer == me && killer != -1) showKillCombo(killerName, diedName, anim);
}

void BattleView::killMonster(int killer, int score) {
    // Read before the points are added, because the message carries the old level: going from 250
    // to 350 points sends 1 although the level is now 2.
    const int before = getLevel(killer);
    for (auto& d : playerdata)
        if (d.m_id == killer) d.m_score += score;
    RoleManager* r = GameManager::Instance ? GameManager::Instance->getRoleManagerById(killer) : nullptr;
    if (!r || !r->view()) return;
    sendCall(*r->view(), msg::updateLevel, before);
    updateRank();
}

// Changes the stored role level and experience, not the in-match level, which comes from the score
// alone. An unknown id is ignored.
void BattleView::resetLevelandExp(int level, int exp, int playerId) {
    if (auto* d = findPlayer(playerId)) {
        d->m_roleLevel = level;
        d->m_roleExp = exp;
    }
}

void BattleView::paintRow(engine::Object& row, int i, netPlayerScoreData& d) {
    if (engine::Object* lead = row.findChild("Image")) lead->setActive(i == 0);
    engine::Object* audio = row.findChild("audio");
    // Rows stay in place while records move between them, so the marker of the row this record has
    // left is switched off before the new one is linked.
    if (engine::Object* old = d.m_audioFlag.tryGet(); old && old != audio) old->setActive(false);
    d.m_audioFlag = engine::Ref<engine::Object>(audio);
    setText(row, "txtName", d.m_Name);
    setText(row, "textScore", fmt::format("{}", d.m_score));
    setText(row, "txtRank", fmt::format("{}", i + 1));
    if (auto* img = row.getComponent<engine::Image>())
        img->setColor(d.m_id == localPlayerId() ? kOwnRow : kOtherRow);
}

void BattleView::updateRank() {
    // Sorted before the layout is looked at, so the order that KillEvent relies on holds without a
    // visible board.
    std::sort(playerdata.begin(), playerdata.end(), ranksBefore);
    engine::Object* layout = rankLayout.tryGet();
    if (!layout) return;
    for (int i = 0; i < static_cast<int>(playerdata.size()); ++i) {
        // Row i shows record i, so a new ranking repaints the rows and never reorders them;
        // missing rows are added at the end.
        engine::Object* row = i < layout->childCount() ? layout->child(i) : nullptr;
        if (!row) row = makeRow();
        if (row) paintRow(*row, i, playerdata[static_cast<size_t>(i)]);
    }
}

void BattleView::showKillCombo(const std::string& killer, const std::string& died, const std::string& anima) {
    // The match clock runs down, hence the absolute difference. Kills at 200 and 193 are 7 seconds
    // apart and make a chain of 2; a gap above 10 starts again at 1, and the chain stops growing
    // at 6.
    mComboNum = std::fabs(m_GameTime - mLastKillTime) <= 10 ? std::min(6, mComboNum + 1) : 1;
    zefCommon::playCameraSound(world(), fmt::format("{}kill", mComboNum));
    mLastKillTime = m_GameTime;
    if (auto* notice = m_killCombo.tryGet()) {
        notice->object().setActive(true);
        // The bonus animation shows only on the first kill of a chain; later kills show the chain
        // number instead.
        notice->setAnimation(0, mComboNum == 1 && !anima.empty() ? anima : fmt::format("{}", mComboNum),
                             false);
    }
    for (auto* ref : {&mComboKiller, &mComboDied}) {
        engine::Text* t = ref->tryGet();
        if (!t) continue;
        t->setText(ref == &mComboKiller ? killer : died);
        t->object().setActive(true);
        // Ends a fade left from the previous notice, which would otherwise go on changing the same
        // alpha. The new one starts from transparent and lasts 0.3 + 1.2 + 0.3 = 1.8 seconds.
        engine::Tween::killAll(*t);
        engine::Color c = t->color();
        c.a = 0;
        t->setColor(c);
        auto seq = engine::Tween::sequence();
        seq.append(engine::Tween::fade(*t, 1, 0.3f));
        seq.appendInterval(1.2f);
        seq.append(engine::Tween::fade(*t, 0, 0.3f));
        seq.linkTo(*t);
    }
}

}  // namespace match
