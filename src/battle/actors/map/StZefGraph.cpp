/*
 * Turns waypoint text into points and directed lines, and keeps the two consistent while points
 * come and go. The graph owns its lines through mLines and shares its points with whoever holds a
 * PointPtr. Points refer to their outgoing lines, and lines to their ends, by bare pointers, so a
 * removal takes the lines away before the point. Both read and CloneGraph build a new graph, the
 * first through addPoint and AddLine, the second by copying the points and then rejoining the
 * lines by id.
 */
#include "battle/actors/map/StZefGraph.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/base/Value.h"

namespace zefCommon {
namespace {

constexpr float kSamePoint = 0.1f;

// Returns at least one piece, and empty pieces count: "a;" split at ";" gives "a" and an empty
// one. The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(sep, start);
        out.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

// Numbers after the second are ignored; fewer than two, or one that does not parse, give no point.
std::optional<engine::Vec2> parsePoint(std::string_view text) {
    auto numbers = split(text, ',');
    if (numbers.size() < 2) return std::nullopt;
    auto x = engine::parseFloat(numbers[0]);
    auto y = engine::parseFloat(numbers[1]);
    if (!x || !y) return std::nullopt;
    return engine::Vec2{*x, *y};
}

}  // namespace

StZefGraph::~StZefGraph() {
    // Temporary points of actors may outlive the graph: they must not point back at it.
    for (auto& [id, p] : mPoints)
        if (p->mGraph == this) p->mGraph = nullptr;
}

std::unique_ptr<StZefGraph> StZefGraph::read(std::string_view text, int* problems) {
    auto graph = std::make_unique<StZefGraph>();
    int bad = 0;
    int n = 0;
    int k = 0;
    // The editor ends the file with a line break; the format itself has none.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    // An empty text is an empty graph without problems; split would return one empty segment,
    // which would count as malformed.
    if (!text.empty()) {
        for (std::string_view segment : split(text, ';')) {
            auto ends = split(segment, ':');
            std::optional<engine::Vec2> a = ends.size() >= 2 ? parsePoint(ends[0]) : std::nullopt;
            std::optional<engine::Vec2> b = ends.size() >= 2 ? parsePoint(ends[1]) : std::nullopt;
            if (!a || !b) {
                ++bad;
                continue;
            }
            StZefPoint* pts[2] = {nullptr, nullptr};
            engine::Vec2 at[2] = {*a, *b};
            for (int i = 0; i < 2; ++i) {
                pts[i] = graph->cheakRepeatPoint(at[i].x, at[i].y);
                if (!pts[i]) {
                    auto p = std::make_shared<StZefPoint>(at[i].x, at[i].y);
                    p->mId = n++;
                    graph->addPoint(p);
                    pts[i] = p.get();
                }
            }
            const float w = glm::distance(pts[0]->mVec2, pts[1]->mVec2);
            graph->AddLine(pts[0], pts[1], w, k);
            graph->AddLine(pts[1], pts[0], w, k + 1);
            k += 2;
        }
    }
    // The file's points have the ids from 0 to one below this count, which is how addPointLink
    // tells them from points added later.
    graph->mSrcPointNum = graph->pointCount();
    if (problems) *problems = bad;
    return graph;
}

void StZefGraph::addPoint(const PointPtr& p) {
    while (mPoints.count(p->mId)) ++p->mId;
    // The maximum only rises; a removal leaves a gap in the ids, so a loop over them must expect
    // null from point().
    if (p->mId > mMaxPoibtId) mMaxPoibtId = p->mId;
    mPoints[p->mId] = p;
    mPointOrder.push_back(p->mId);
    p->mGraph = this;
}

StZefLine* StZefGraph::AddLine(StZefPoint* startpoint, StZefPoint* endpoint, float Weight, int idx) {
    while (mLines.count(idx)) ++idx;
    auto line = std::make_unique<StZefLine>();
    line->mId = idx;
    line->mWeight = Weight;
    line->mStartPoint = startpoint;
    line->mEndPoint = endpoint;
    StZefLine* raw = line.get();
    startpoint->mLinesOut.push_back(raw);
    mLines[idx] = std::move(line);
    if (idx > mMaxLineId) mMaxLineId = idx;
    return raw;
}

void StZefGraph::deleteLinesOf(StZefPoint* point) {
    // Every line, not only those up to mMaxLineId: a copied graph keeps that at 0, and a line left
    // behind would point at the freed point.
    for (auto& [id, line] : mLines) {
        if (line->mEndPoint == point) {
            auto& out = line->mStartPoint->mLinesOut;
            out.erase(std::remove(out.begin(), out.end(), line.get()), out.end());
            // Collected now and erased after the loop, since erasing here would invalidate the
            // iteration.
            deltLine.push_back(line.get());
        } else if (line->mStartPoint == point) {
            deltLine.push_back(line.get());
        }
    }
    // The point's own outgoing lines go with it, so that nothing keeps a freed line.
    auto& own = point->mLinesOut;
    for (StZefLine* l : deltLine) own.erase(std::remove(own.begin(), own.end(), l), own.end());
    for (StZefLine* l : deltLine) mLines.erase(l->mId);
    deltLine.clear();
}

void StZefGraph::deltPoint(int keyidx) {
    auto it = mPoints.find(keyidx);
    if (it == mPoints.end()) return;
    PointPtr keep = it->second;  // alive until its lines are gone
    deleteLinesOf(keep.get());
    mPoints.erase(keyidx);
    mPointOrder.erase(std::find(mPointOrder.begin(), mPointOrder.end(), keyidx));
}

void StZefGraph::deltPoint(StZefPoint* point) {
    if (!point) return;
    auto it = mPoints.find(point->mId);
    // The id alone does not prove membership: a copy of the graph holds other points under the
    // same ids.
    if (it == mPoints.end() || it->second.get() != point) return;
    deltPoint(point->mId);
}

StZefPoint* StZefGraph::cheakRepeatPoint(float x, float y) const {
    const engine::Vec2 at{x, y};
    // Goes by the order of adding, as the hash map has none of its own, so that the earliest point
    // within reach wins.
    for (int id : mPointOrder) {
        StZefPoint* p = mPoints.at(id).get();
        if (glm::distance(p->mVec2, at) <= kSamePoint) return p;
    }
    return nullptr;
}

StZefPoint* StZefGraph::point(int id) const {
    auto it = mPoints.find(id);
    return it == mPoints.end() ? nullptr : it->second.get();
}

StZefLine* StZefGraph::line(int id) const {
    auto it = mLines.find(id);
    return it == mLines.end() ? nullptr : it->second.get();
}

std::unique_ptr<StZefGraph> StZefGraph::CloneGraph() const {
    auto copy = std::make_unique<StZefGraph>();
    for (int id : mPointOrder) {
        PointPtr p = mPoints.at(id)->CloneObj();
        p->mGraph = copy.get();
        copy->addPoint(p);
    }
    for (const auto& [id, line] : mLines) {
        auto l = std::make_unique<StZefLine>();
        l->mId = id;
        l->mWeight = line->mWeight;
        // The copied points kept their ids, so each end is found again by id; the source line's
        // own pointers lead into the other graph.
        l->mStartPoint = copy->point(line->mStartPoint->mId);
        l->mEndPoint = copy->point(line->mEndPoint->mId);
        if (!l->mStartPoint || !l->mEndPoint) continue;
        l->mStartPoint->mLinesOut.push_back(l.get());
        copy->mLines[id] = std::move(l);
    }
    copy->mSrcPointNum = 0;
    copy->mMaxLineId = 0;
    return copy;
}

}  // namespace zefCommon
