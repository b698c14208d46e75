/*
 * Packs a mesh into a marker followed by three lists, and unpacks it again. Each list is a 32-bit
 * item count and then the items' raw memory, so the layout and byte order of the item types are
 * part of the format. Reading consumes one shared view from the front, which means both directions
 * must go through the lists in the same order.
 */
#include "engine/core/mesh_data.h"

#include <algorithm>
#include <cstring>

#include "engine/core/error.h"

namespace zindora {
namespace {

constexpr std::string_view kMagic = "ZMESH1\n";

template <class Item>
void AppendList(std::string& bytes, const std::vector<Item>& items) {
    const auto count = static_cast<std::uint32_t>(items.size());
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
    bytes.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(Item));
}

// Returns the first `size` bytes and moves the caller's view past them.
std::string_view TakeBytes(std::string_view& bytes, size_t size) {
    if (bytes.size() < size) throw Error("the mesh is cut short");
    return std::exchange(bytes, bytes.substr(size)).substr(0, size);
}

template <class Item>
std::vector<Item> TakeList(std::string_view& bytes) {
    std::uint32_t count = 0;
    std::memcpy(&count, TakeBytes(bytes, sizeof count).data(), sizeof count);
    // The length is checked here, before the vector is allocated, so a count larger than the
    // remaining data throws first.
    const std::string_view source = TakeBytes(bytes, count * sizeof(Item));
    std::vector<Item> items(count);
    std::copy(source.begin(), source.end(), reinterpret_cast<char*>(items.data()));
    return items;
}

}  // namespace

std::string MeshData::Encode() const {
    std::string bytes(kMagic);
    AppendList(bytes, vertices);
    AppendList(bytes, indices);
    AppendList(bytes, hull);
    return bytes;
}

MeshData MeshData::Decode(std::string_view bytes) {
    if (TakeBytes(bytes, kMagic.size()) != kMagic) throw Error("not a mesh");
    // Braces guarantee evaluation from left to right, which these calls need because each one
    // advances `bytes`.
    MeshData mesh{TakeList<MeshVertex>(bytes), TakeList<std::uint16_t>(bytes), TakeList<Vec3>(bytes)};
    const bool inRange =
        std::ranges::all_of(mesh.indices, [&](size_t i) { return i < mesh.vertices.size(); });
    if (!inRange || mesh.indices.size() % 3 != 0) throw Error("the mesh has broken triangles");
    return mesh;
}

}  // namespace zindora
