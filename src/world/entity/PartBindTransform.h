#pragma once
// The part table of a loaded model, read from its anchor list (BodyBindTransform): parts by
// name, each with its bind point and a hidden mark, looked up, shown and hidden by name; and the
// base bone every skinned mesh of the body is bound to.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Recycled.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Transform;
class SkinnedMeshRenderer;
}  // namespace engine

struct PartSubInfo {
    engine::Ref<engine::Transform> trans;
    bool hide = false;
};

class PartBindTransform {
public:
    PartBindTransform() { partTransfroms.reserve(kParts); }

    // Back to the state of a new table, keeping the entries' room for the next model: the
    // next StartBindTransform then fills (and orders) it exactly as it would a new one.
    void Reset();

    // Reads the first active BodyBindTransform under root (a later entry of a name replaces
    // an earlier one); nothing when there is none.
    void StartBindTransform(engine::Ref<engine::Transform> root);
    engine::Ref<engine::Transform> GetBindParent(std::string_view partName) const;
    engine::Ref<engine::GameObject> GetPartObject(std::string_view partName) const;
    // The first direct child of parent (the part's object when null) whose lower-cased name
    // contains childname as given.
    engine::Ref<engine::GameObject> GetPartObjChild(std::string_view part, std::string_view childname,
                                                    engine::Ref<engine::GameObject> parent = {}) const;
    // Destroys (at the end of the frame) the part's direct children, all of them or those
    // whose name contains childname.
    void DestroyPartObject(std::string_view part, std::string_view childname) const;
    // The first transform under root named exactly part becomes the part's bind point (shown
    // unless the part is marked hidden).
    void UpdatePartBindTransform(std::string_view part, engine::Ref<engine::Transform> root);
    static engine::Ref<engine::Transform> FindChildDeep(std::string_view name,
                                                        const std::vector<engine::Ref<engine::Transform>>& transforms);
    static engine::Ref<engine::GameObject> FindChildDeep(std::string_view name, engine::Ref<engine::GameObject> go);
    void Show(std::string_view part, bool flag);
    void ShowChild(std::string_view part, bool flag);
    // Every part but the name anchor and the two "nohide" effect anchors.
    void ShowAll(bool flag);
    // A skin whose root bone differs from the base bone is given the base bone.
    void StartBindBone(engine::Ref<engine::SkinnedMeshRenderer> skin) const;
    const PartSubInfo* Part(std::string_view name) const;

    // In recycled room: a table is made for every model built.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    using Name = std::basic_string<char, std::char_traits<char>, engine::Recycling<char>>;
    using Parts = std::unordered_map<Name, PartSubInfo, NameHash, std::equal_to<>,
                                     engine::Recycling<std::pair<const Name, PartSubInfo>>>;
    Parts partTransfroms;
    engine::Ref<engine::GameObject> BaseSkinObj;
    engine::Ref<engine::GameObject> BaseToufaObj;
    engine::Ref<engine::Transform> BaseBone;
    std::vector<engine::Ref<engine::GameObject>, engine::Recycling<engine::Ref<engine::GameObject>>> BaseSkins;

private:
    static constexpr size_t kParts = 24;
    PartSubInfo* Find(std::string_view name);
    void Put(std::string_view name, PartSubInfo info);
    std::vector<Parts::node_type, engine::Recycling<Parts::node_type>> spareParts_;
};
