// Arbitrary text as a map's waypoint file: the graph it reads, a copy of it, and shortest ways between
// its points. A way found leads from the target back to the start along the graph's own points.

#include <cstdlib>
#include <string>

#include "FuzzTarget.h"
#include "battle/actors/map/Pathfinding.h"
#include "battle/actors/map/StZefGraph.h"

using zefCommon::Pathfinding;
using zefCommon::StZefGraph;
using zefCommon::StZefPoint;

namespace {
void search(StZefGraph& graph, int from, int to) {
    StZefPoint* start = graph.point(from);
    StZefPoint* target = graph.point(to);
    if (!start || !target) std::abort();
    Pathfinding::mTarget = target;
    Pathfinding::Execute(graph, from);
    if (target != start && !target->mpParent) return;  // out of reach
    int guard = graph.pointCount() + 1;
    StZefPoint* p = target;
    while (p && p != start && guard-- > 0) {
        if (!graph.hasPoint(p->mId) || graph.point(p->mId) != p) std::abort();
        p = p->mpParent;
    }
    if (p != start) std::abort();
}
}  // namespace

KESTROVA_FUZZ_TARGET(waypoints) {
    fuzz::quietLog();
    int problems = 0;
    std::unique_ptr<StZefGraph> graph = StZefGraph::read(fuzz::text(data, size), &problems);
    if (!graph) return 0;
    std::unique_ptr<StZefGraph> copy = graph->CloneGraph();
    if (copy->pointCount() != graph->pointCount() || copy->lineCount() != graph->lineCount()) std::abort();
    const std::vector<int> order = graph->pointOrder();
    if (static_cast<int>(order.size()) != graph->pointCount()) std::abort();
    for (std::size_t i = 0; i < order.size() && i < 4; ++i)
        search(*graph, order[i], order[order.size() - 1 - i]);
    if (!order.empty()) {
        copy->deltPoint(order.front());
        if (copy->hasPoint(order.front())) std::abort();
        if (copy->pointCount() > 1) search(*copy, copy->pointOrder().front(), copy->pointOrder().back());
    }
    return 0;
}
