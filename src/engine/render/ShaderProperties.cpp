/*
 * Stores shader values as a flat list with one entry per property id, searched from the front.
 * Setters go through Slot, which finds or adds the entry, and getters go through Find and check
 * the kind before reading. The ids come from one process-wide table shared by every set.
 */
#include "engine/render/ShaderProperties.h"

#include <map>
#include <string>

#include "engine/asset/Texture2D.h"

namespace engine {
namespace {

struct Names {
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names;  // by id
};

Names& N() {
    static Names n;
    return n;
}

}  // namespace

int ShaderProperties::PropertyToID(std::string_view name) {
    Names& n = N();
    auto it = n.ids.find(name);
    if (it != n.ids.end()) return it->second;
    // An id is the name's index in names, so the size is read before the name is appended: the
    // first name asked for gets 0, the second 1. Names are never removed, which keeps ids valid
    // for the run.
    int id = int(n.names.size());
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

std::string_view ShaderProperties::NameOf(int id) {
    const Names& n = N();
    return id >= 0 && size_t(id) < n.names.size() ? std::string_view(n.names[size_t(id)]) : std::string_view();
}

const ShaderProperties::Entry* ShaderProperties::Find(int id) const {
    for (const Entry& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

ShaderProperties::Entry& ShaderProperties::Slot(int id, Kind k) {
    for (Entry& e : entries_)
        if (e.id == id) {
            // A change of kind reuses the entry in place, so the order of first setting holds.
            e.kind = k;
            return e;
        }
    entries_.push_back({id, k, {}, nullptr});
    return entries_.back();
}

void ShaderProperties::SetFloat(int id, float v) {
    Entry& e = Slot(id, Kind::Float);
    e.value = Vector4(v, 0, 0, 0);
    // Dropping the texture here keeps an entry that turned into a number from holding it alive.
    e.texture.reset();
}

void ShaderProperties::SetVector(int id, Vector4 v) {
    Entry& e = Slot(id, Kind::Vector);
    e.value = v;
    e.texture.reset();
}

void ShaderProperties::SetTexture(int id, std::shared_ptr<Texture2D> t) {
    Entry& e = Slot(id, Kind::Texture);
    e.texture = std::move(t);
}

bool ShaderProperties::HasKind(int id, Kind k) const {
    const Entry* e = Find(id);
    return e && e->kind == k;
}

float ShaderProperties::GetFloat(int id) const {
    const Entry* e = Find(id);
    // Floats and vectors share storage: a float 0.5 reads as the vector (0.5, 0, 0, 0), and a
    // vector reads as its x.
    return e && e->kind != Kind::Texture ? e->value.x : 0.0f;
}

Vector4 ShaderProperties::GetVector(int id) const {
    const Entry* e = Find(id);
    return e && e->kind != Kind::Texture ? e->value : Vector4();
}

Color ShaderProperties::GetColor(int id) const {
    const Entry* e = Find(id);
    if (!e || e->kind == Kind::Texture) return Color(0, 0, 0, 0);
    return Color(e->value.x, e->value.y, e->value.z, e->value.w);
}

std::shared_ptr<Texture2D> ShaderProperties::GetTexture(int id) const {
    const Entry* e = Find(id);
    return e && e->kind == Kind::Texture ? e->texture : nullptr;
}

void ShaderProperties::Merge(const ShaderProperties& other) {
    for (const Entry& e : other.entries_) {
        // The kind is taken over as well, and ids missing from other keep their values. Merging a
        // set into itself adds no entries, because each id is found.
        Entry& mine = Slot(e.id, e.kind);
        mine.value = e.value;
        mine.texture = e.texture;
    }
}

}  // namespace engine
