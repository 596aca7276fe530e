#pragma once
// Triangles of one texture in an element's local space (units from its pivot), built by a graphic.

#include <vector>

#include "engine/render/Draw.h"

namespace engine {

struct UiMesh {
    const Texture* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    /// Corners bottom left, top left, top right, bottom right.
    void addQuad(Vec2 min, Vec2 max, Color color, Vec2 uvMin, Vec2 uvMax) {
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({{min.x, min.y}, color, {uvMin.x, uvMax.y}});
        vertices.push_back({{min.x, max.y}, color, {uvMin.x, uvMin.y}});
        vertices.push_back({{max.x, max.y}, color, {uvMax.x, uvMin.y}});
        vertices.push_back({{max.x, min.y}, color, {uvMax.x, uvMax.y}});
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
    void addTriangle(int a, int b, int c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
};

}  // namespace engine
