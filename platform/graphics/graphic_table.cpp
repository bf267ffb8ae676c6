#include "platform/graphics/graphic_table.h"

#include <cstdint>
#include <unordered_map>

namespace kel::graphics {
namespace {

struct Table {
    std::unordered_map<int, Graphic> graphics;
    // Handles are not reused, so a stale handle never reaches a newer
    // graphic; positive, so they never meet SCREEN_BACK or SCREEN_FRONT.
    int next = 1;
};

// Never destroyed, so that exit finds no half-gone pictures.
Table& T() {
    static auto* table = new Table;
    return *table;
}

}  // namespace

Graphic* FindGraphic(int handle) {
    auto found = T().graphics.find(handle);
    return found == T().graphics.end() ? nullptr : &found->second;
}

int AddGraphic(Graphic graphic) {
    Table& table = T();
    if (table.next == INT32_MAX) return -1;
    int handle = table.next++;
    table.graphics.emplace(handle, std::move(graphic));
    return handle;
}

bool RemoveGraphic(int handle) { return T().graphics.erase(handle) > 0; }

void RemoveAllGraphics() { T().graphics.clear(); }

}  // namespace kel::graphics
