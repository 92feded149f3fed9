#pragma once
// Named shader values (floats, vectors and colours, textures) keyed by property id: the one
// store behind materials, property blocks and the global shader values.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Recycled.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture2D;

class ShaderProperties {
public:
    enum class Kind { Float, Vector, Texture };
    struct Entry {
        int id;
        Kind kind;
        Vector4 value;  // a float in x; colours as (r, g, b, a)
        std::shared_ptr<Texture2D> texture;
    };

    // The process-wide id of a property name; the same name always gives the same id.
    static int PropertyToID(std::string_view name);
    // The name of an id ("" when unknown).
    static std::string_view NameOf(int id);

    void SetFloat(int id, float v);
    void SetVector(int id, Vector4 v);
    void SetColor(int id, Color c) { SetVector(id, Vector4(c.r, c.g, c.b, c.a)); }
    void SetTexture(int id, std::shared_ptr<Texture2D> t);

    bool Has(int id) const { return Find(id) != nullptr; }
    bool HasKind(int id, Kind k) const;
    // Absent ids read as 0, a zero vector, black and no texture.
    float GetFloat(int id) const;
    Vector4 GetVector(int id) const;
    Color GetColor(int id) const;
    std::shared_ptr<Texture2D> GetTexture(int id) const;

    const Entry* Find(int id) const;
    // In recycled room: every renderer of a model built carries a set.
    using Entries = std::vector<Entry, Recycling<Entry>>;
    const Entries& entries() const { return entries_; }  // in the order first set
    bool empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }
    // Copies every entry of other over this one.
    void Merge(const ShaderProperties& other);

private:
    Entry& Slot(int id, Kind k);
    Entries entries_;
};

}  // namespace engine
