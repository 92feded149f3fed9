#pragma once
// A template (a stored object tree) compiled once from JSON and instantiated many times.
//
// Format: {"root": NODE} where NODE is
//   {"name": "Panel", "active": true, "layer": 5, "tag": "Untagged",
//    "position": [x, y, z], "rotation": [x, y, z, w] | "euler": [x, y, z], "scale": [x, y, z],
//    "components": [{"type": "TypeName", "enabled": true, "fields": {"name": VALUE, ...}}],
//    "children": [NODE, ...]}
// VALUE: number, text, bool, null, list of VALUEs, an object of named VALUEs (a nested
// struct), {"ref": "a/b"} (a node of this template by path from the root, "" the root) with
// an optional "component": "TypeName", or {"asset": "kind", "path": "name"} (resolved through
// the asset resolver when instantiated).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/FieldValue.h"
#include "engine/object/Ref.h"

namespace engine {

class GameObject;
class Transform;
class TypeInfo;
struct FieldInfo;

class Template {
public:
    struct Component {
        const TypeInfo* type = nullptr;
        bool enabled = true;
        std::vector<std::pair<const FieldInfo*, FieldValue>> fields;
    };
    struct Node {
        std::string name;
        bool active = true;
        int layer = 0;
        std::string tag = "Untagged";
        float position[3] = {0, 0, 0};
        float rotation[4] = {0, 0, 0, 1};
        float scale[3] = {1, 1, 1};
        std::vector<Component> components;
        std::vector<int> children;  // node indices
    };

    // The compiled template, or nullptr with a logged error naming source when the text is
    // malformed, truncated, names an unknown type or field, or refers to a missing node.
    static std::shared_ptr<const Template> Parse(std::string_view json, std::string source);
    // The same from a file.
    static std::shared_ptr<const Template> Load(const std::filesystem::path& file);

    // A new tree named after the root plus "(Clone)" (unless addCloneSuffix is false), under
    // parent; fields are set after the constructors and before Awake.
    Ref<GameObject> Instantiate(Ref<Transform> parent = {}, bool worldPositionStays = false,
                                bool addCloneSuffix = true) const;

    const std::string& source() const { return source_; }
    const std::string& rootName() const { return nodes_.front().name; }
    const std::vector<Node>& nodes() const { return nodes_; }  // node 0 is the root

    // Several root nodes (scenes): each root's index in nodes().
    const std::vector<int>& roots() const { return roots_; }
    // Instantiates every root (no "(Clone)") as a root of the active scene.
    std::vector<Ref<GameObject>> InstantiateRoots() const;

    // Parses a document with a "roots" list instead of one "root" (scene files).
    static std::shared_ptr<const Template> ParseScene(std::string_view json, std::string source);

private:
    friend class TemplateParser;
    Ref<GameObject> Build(int rootNode, Ref<Transform> parent, bool worldPositionStays, bool cloneSuffix) const;

    std::string source_;
    std::vector<Node> nodes_;
    std::vector<int> parents_;  // parent node index, -1 for roots
    std::vector<int> roots_;
};

// The same as t.Instantiate(...), in the spelling of the engine's other object calls.
inline Ref<GameObject> Instantiate(const Template& t, Ref<Transform> parent = {}, bool worldPositionStays = false) {
    return t.Instantiate(parent, worldPositionStays);
}

// How asset placeholders become assets; the bundle layer installs its own. Returns the
// previous resolver.
AssetResolver SetAssetResolver(AssetResolver resolver);
const AssetResolver& GetAssetResolver();

}  // namespace engine
