#include "engine/template/Template.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Bounds on outside input: a template is a file of the package or a bundle entry.
constexpr size_t kMaxTextBytes = 64u << 20;
constexpr int kMaxDepth = 64;
constexpr size_t kMaxNodes = 1u << 20;

AssetResolver& Resolver() {
    static AssetResolver r;
    return r;
}

struct ParseError {
    std::string message;
};

[[noreturn]] void Fail(std::string message) { throw ParseError{std::move(message)}; }

std::string_view KindOf(const Json& j) { return j.type_name(); }

}  // namespace

AssetResolver SetAssetResolver(AssetResolver resolver) {
    AssetResolver prev = std::move(Resolver());
    Resolver() = std::move(resolver);
    return prev;
}

const AssetResolver& GetAssetResolver() { return Resolver(); }

// Turns the JSON document into the compiled node table and checks it whole: every type and
// field known, every value fitting its field, every reference naming a node of the template.
class TemplateParser {
public:
    explicit TemplateParser(Template& t) : t_(t) {}

    void ParseDocument(const Json& doc, bool scene) {
        if (!doc.is_object()) Fail("the document is not an object");
        for (auto& [key, _] : doc.items())
            if (key != "root" && key != "roots" && key != "name") Fail("unknown key \"" + key + "\" at the top");
        if (scene) {
            auto it = doc.find("roots");
            if (it == doc.end() || !it->is_array()) Fail("a scene needs a \"roots\" list");
            for (const Json& n : *it) t_.roots_.push_back(ParseNode(n, -1, 1, "roots"));
        } else {
            auto it = doc.find("root");
            if (it == doc.end()) Fail("missing \"root\" node");
            t_.roots_.push_back(ParseNode(*it, -1, 1, "root"));
        }
        for (size_t i = 0; i < t_.nodes_.size(); ++i) CheckNode(int(i));
    }

private:
    int ParseNode(const Json& j, int parent, int depth, const std::string& where) {
        if (depth > kMaxDepth) Fail(where + ": nodes nested too deep");
        if (!j.is_object()) Fail(where + ": a node must be an object, not " + std::string(KindOf(j)));
        if (t_.nodes_.size() >= kMaxNodes) Fail("too many nodes");
        int index = int(t_.nodes_.size());
        t_.nodes_.emplace_back();
        t_.parents_.push_back(parent);
        Template::Node node;
        const Json* children = nullptr;
        for (auto& [key, v] : j.items()) {
            if (key == "name") {
                node.name = String(v, where + ".name");
            } else if (key == "active") {
                node.active = Bool(v, where + ".active");
            } else if (key == "layer") {
                int64_t layer = Int(v, where + ".layer");
                if (layer < 0 || layer > 31) Fail(where + ".layer: out of range 0-31");
                node.layer = int(layer);
            } else if (key == "tag") {
                node.tag = String(v, where + ".tag");
            } else if (key == "position") {
                Floats(v, node.position, 3, where + ".position");
            } else if (key == "rotation") {
                Floats(v, node.rotation, 4, where + ".rotation");
                Quaternion q = Quaternion(node.rotation[0], node.rotation[1], node.rotation[2], node.rotation[3]).normalized();
                node.rotation[0] = q.x, node.rotation[1] = q.y, node.rotation[2] = q.z, node.rotation[3] = q.w;
            } else if (key == "euler") {
                float e[3];
                Floats(v, e, 3, where + ".euler");
                Quaternion q = Quaternion::Euler(e[0], e[1], e[2]);
                node.rotation[0] = q.x, node.rotation[1] = q.y, node.rotation[2] = q.z, node.rotation[3] = q.w;
            } else if (key == "scale") {
                Floats(v, node.scale, 3, where + ".scale");
            } else if (key == "components") {
                if (!v.is_array()) Fail(where + ".components: not a list");
                for (size_t k = 0; k < v.size(); ++k)
                    node.components.push_back(ParseComponent(v[k], depth, where + ".components[" + std::to_string(k) + "]"));
            } else if (key == "children") {
                if (!v.is_array()) Fail(where + ".children: not a list");
                children = &v;
            } else {
                Fail(where + ": unknown key \"" + key + "\"");
            }
        }
        std::string here = where + " \"" + node.name + "\"";
        t_.nodes_[size_t(index)] = std::move(node);
        if (children) {
            std::vector<int> kids;
            for (size_t k = 0; k < children->size(); ++k)
                kids.push_back(ParseNode((*children)[k], index, depth + 1, here + ".children[" + std::to_string(k) + "]"));
            t_.nodes_[size_t(index)].children = std::move(kids);
        }
        return index;
    }

    Template::Component ParseComponent(const Json& j, int depth, const std::string& where) {
        if (!j.is_object()) Fail(where + ": a component must be an object");
        auto typeIt = j.find("type");
        if (typeIt == j.end() || !typeIt->is_string()) Fail(where + ": missing \"type\"");
        std::string typeName = typeIt->get<std::string>();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type) Fail(where + ": unknown component type \"" + typeName + "\"");
        if (!type->isComponent() || !type->canCreate() || type == TypeRegistry::Of<Transform>())
            Fail(where + ": \"" + typeName + "\" cannot be added as a component");
        Template::Component c;
        c.type = type;
        for (auto& [key, v] : j.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                c.enabled = Bool(v, where + ".enabled");
            } else if (key == "fields") {
                if (!v.is_object()) Fail(where + ".fields: not an object");
                for (auto& [fname, fv] : v.items()) {
                    const FieldInfo* f = type->FindField(fname);
                    if (!f) Fail(where + ": " + type->name() + " has no serialised field \"" + fname + "\"");
                    FieldValue value = ToValue(fv, depth + 1, where + "." + fname);
                    FieldContext ctx;
                    ctx.checkOnly = true;
                    if (f->check && !f->check(value, ctx))
                        Fail(where + ": field " + type->name() + "." + fname + ": " + ctx.error);
                    c.fields.emplace_back(f, std::move(value));
                }
            } else {
                Fail(where + ": unknown key \"" + key + "\"");
            }
        }
        return c;
    }

    FieldValue ToValue(const Json& j, int depth, const std::string& where) {
        if (depth > kMaxDepth) Fail(where + ": value nested too deep");
        switch (j.type()) {
            case Json::value_t::null:
                return FieldValue::Null();
            case Json::value_t::boolean:
                return FieldValue::Bool(j.get<bool>());
            case Json::value_t::number_integer:
                return FieldValue::Int(j.get<int64_t>());
            case Json::value_t::number_unsigned: {
                uint64_t u = j.get<uint64_t>();
                if (u > uint64_t(INT64_MAX)) return FieldValue::Float(double(u));
                return FieldValue::Int(int64_t(u));
            }
            case Json::value_t::number_float:
                return FieldValue::Float(j.get<double>());
            case Json::value_t::string:
                return FieldValue::String(j.get<std::string>());
            case Json::value_t::array: {
                std::vector<FieldValue> items;
                items.reserve(j.size());
                for (size_t k = 0; k < j.size(); ++k)
                    items.push_back(ToValue(j[k], depth + 1, where + "[" + std::to_string(k) + "]"));
                return FieldValue::List(std::move(items));
            }
            case Json::value_t::object: {
                if (auto it = j.find("ref"); it != j.end()) {
                    if (!it->is_string()) Fail(where + ": \"ref\" must be a path");
                    std::string component;
                    for (auto& [k, v] : j.items()) {
                        if (k == "ref") continue;
                        if (k != "component" || !v.is_string()) Fail(where + ": a reference has only \"ref\" and \"component\"");
                        component = v.get<std::string>();
                    }
                    return FieldValue::Node(it->get<std::string>(), std::move(component));
                }
                if (auto it = j.find("asset"); it != j.end()) {
                    auto path = j.find("path");
                    if (!it->is_string() || path == j.end() || !path->is_string() || j.size() != 2)
                        Fail(where + ": an asset is {\"asset\": kind, \"path\": name}");
                    return FieldValue::AssetRef(it->get<std::string>(), path->get<std::string>());
                }
                FieldValue m;
                m.kind = FieldValue::Kind::Map;
                for (auto& [k, v] : j.items()) m.map.emplace_back(k, ToValue(v, depth + 1, where + "." + k));
                return m;
            }
            default:
                Fail(where + ": unsupported value");
        }
    }

    // Node index a reference path names: from the root for templates; the first segment is
    // a root's name for scenes. -1 when there is none.
    int Resolve(std::string_view path) const {
        size_t start = 0;
        int cur;
        if (t_.roots_.size() == 1 && !scene_) {
            cur = t_.roots_[0];
            if (path.empty()) return cur;
        } else {
            size_t slash = path.find('/');
            std::string_view first = path.substr(0, slash);
            cur = -1;
            for (int r : t_.roots_)
                if (t_.nodes_[size_t(r)].name == first) {
                    cur = r;
                    break;
                }
            if (cur < 0 || slash == std::string_view::npos) return cur;
            start = slash + 1;
        }
        while (true) {
            size_t slash = path.find('/', start);
            std::string_view seg =
                path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
            int next = -1;
            for (int c : t_.nodes_[size_t(cur)].children)
                if (t_.nodes_[size_t(c)].name == seg) {
                    next = c;
                    break;
                }
            if (next < 0) return -1;
            cur = next;
            if (slash == std::string_view::npos) return cur;
            start = slash + 1;
        }
    }

    void CheckRefs(const FieldValue& v, const std::string& where) const {
        if (v.kind == FieldValue::Kind::NodeRef) {
            int n = Resolve(v.s);
            if (n < 0) Fail(where + ": reference to a missing node \"" + v.s + "\"");
            if (!v.s2.empty()) {
                const TypeInfo* want = TypeRegistry::Find(v.s2);
                if (!want) Fail(where + ": reference to unknown component type \"" + v.s2 + "\"");
                bool found = want == TypeRegistry::Of<Transform>() || want == TypeRegistry::Of<Component>();
                for (auto& c : t_.nodes_[size_t(n)].components) found = found || c.type->IsSubclassOf(*want);
                if (!found) Fail(where + ": node \"" + v.s + "\" has no " + v.s2);
            }
        }
        for (auto& item : v.list) CheckRefs(item, where);
        for (auto& [k, item] : v.map) CheckRefs(item, where + "." + k);
    }

    void CheckNode(int index) const {
        const Template::Node& node = t_.nodes_[size_t(index)];
        for (auto& c : node.components)
            for (auto& [f, v] : c.fields) CheckRefs(v, "node \"" + node.name + "\", " + c.type->name() + "." + f->name);
    }

    static std::string String(const Json& v, const std::string& where) {
        if (!v.is_string()) Fail(where + ": expected text, got " + std::string(KindOf(v)));
        return v.get<std::string>();
    }
    static bool Bool(const Json& v, const std::string& where) {
        if (!v.is_boolean()) Fail(where + ": expected true or false, got " + std::string(KindOf(v)));
        return v.get<bool>();
    }
    static int64_t Int(const Json& v, const std::string& where) {
        if (!v.is_number_integer()) Fail(where + ": expected an integer, got " + std::string(KindOf(v)));
        return v.get<int64_t>();
    }
    static void Floats(const Json& v, float* out, int n, const std::string& where) {
        if (!v.is_array() || v.size() != size_t(n)) Fail(where + ": expected a list of " + std::to_string(n) + " numbers");
        for (int k = 0; k < n; ++k) {
            if (!v[size_t(k)].is_number()) Fail(where + ": expected numbers");
            out[k] = v[size_t(k)].get<float>();
        }
    }

public:
    bool scene_ = false;
    static std::shared_ptr<const Template> Run(std::string_view json, std::string source, bool scene);

private:
    Template& t_;
};

std::shared_ptr<const Template> TemplateParser::Run(std::string_view json, std::string source, bool scene) {
    if (json.size() > kMaxTextBytes) {
        LogErrorF("template {} refused: larger than {} bytes", source, kMaxTextBytes);
        return nullptr;
    }
    Json doc = Json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded()) {
        LogErrorF("template {} refused: malformed or truncated JSON", source);
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    try {
        t->source_ = source;
        TemplateParser p(*t);
        p.scene_ = scene;
        p.ParseDocument(doc, scene);
    } catch (const ParseError& e) {
        LogErrorF("template {} refused: {}", source, e.message);
        return nullptr;
    } catch (const std::exception& e) {
        LogErrorF("template {} refused: {}", source, e.what());
        return nullptr;
    }
    if (t->nodes_.empty()) {
        if (!scene) {
            LogErrorF("template {} refused: no nodes", source);
            return nullptr;
        }
    }
    return t;
}

std::shared_ptr<const Template> Template::Parse(std::string_view json, std::string source) {
    return TemplateParser::Run(json, std::move(source), false);
}

std::shared_ptr<const Template> Template::ParseScene(std::string_view json, std::string source) {
    return TemplateParser::Run(json, std::move(source), true);
}

std::shared_ptr<const Template> Template::Load(const std::filesystem::path& file) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        LogErrorF("template {} refused: cannot read it ({})", file.string(), ec.message());
        return nullptr;
    }
    if (size > kMaxTextBytes) {
        LogErrorF("template {} refused: larger than {} bytes", file.string(), kMaxTextBytes);
        return nullptr;
    }
    // Read in one piece: the size is known, and templates are read by the hundred at start-up.
    std::ifstream in(file, std::ios::binary);
    std::string text(size_t(size), '\0');
    in.read(text.data(), std::streamsize(size));
    if (!in || size_t(in.gcount()) != size_t(size)) {
        LogErrorF("template {} refused: read error", file.string());
        return nullptr;
    }
    return Parse(text, file.string());
}

namespace {

// Creates the node's tree (inactive at the top) and collects the components in node order.
GameObject* BuildTree(const Template& t, int index, Ref<Transform> parent, bool top,
                      std::vector<std::pair<const Template::Component*, Component*>>& made) {
    const Template::Node& n = t.nodes()[size_t(index)];
    Ref<GameObject> ref = GameObject::Create(n.name, parent);
    GameObject* go = ref.get();
    // The top stays inactive until every field is set, so nothing wakes before its values.
    go->SetActive(top ? false : n.active);
    go->SetLayer(n.layer);
    go->SetTag(n.tag);
    Transform& tr = go->transformRef();
    tr.SetLocalPosition({n.position[0], n.position[1], n.position[2]});
    tr.SetLocalRotation({n.rotation[0], n.rotation[1], n.rotation[2], n.rotation[3]});
    tr.SetLocalScale({n.scale[0], n.scale[1], n.scale[2]});
    for (const auto& c : n.components) {
        auto* comp = static_cast<Component*>(c.type->Create());
        go->AttachComponent(comp);
        if (!c.enabled)
            if (auto* b = dynamic_cast<Behaviour*>(comp)) b->SetEnabled(false);
        made.emplace_back(&c, comp);
    }
    for (int child : n.children) BuildTree(t, child, tr.transform(), false, made);
    return go;
}

Ref<GameObject> FindIn(const std::vector<GameObject*>& roots, bool single, std::string_view path) {
    if (single) {
        if (path.empty()) return RefOf(*roots[0]);
        auto t = roots[0]->transformRef().Find(path);
        return t ? t->gameObject() : Ref<GameObject>();
    }
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* r : roots) {
        if (r->name() != first) continue;
        if (slash == std::string_view::npos) return RefOf(*r);
        auto t = r->transformRef().Find(path.substr(slash + 1));
        return t ? t->gameObject() : Ref<GameObject>();
    }
    return {};
}

void FillFields(const Template& t, const std::vector<GameObject*>& roots, bool single,
                const std::vector<std::pair<const Template::Component*, Component*>>& made) {
    FieldContext ctx;
    ctx.source = t.source();
    ctx.resolveNode = [&](std::string_view path) { return FindIn(roots, single, path); };
    ctx.resolveAsset = GetAssetResolver();
    for (auto& [tc, comp] : made) {
        for (auto& [f, v] : tc->fields) {
            ctx.error.clear();
            if (!f->set(*comp, v, ctx))
                LogErrorF("template {}: field {}.{} on \"{}\" not set: {}", t.source(), tc->type->name(), f->name,
                          comp->owner()->transformRef().GetPath(), ctx.error);
        }
    }
}

}  // namespace

Ref<GameObject> Template::Build(int rootNode, Ref<Transform> parent, bool worldPositionStays, bool cloneSuffix) const {
    std::vector<std::pair<const Component*, engine::Component*>> made;
    GameObject* root = BuildTree(*this, rootNode, {}, true, made);
    Ref<GameObject> ref = RefOf(*root);
    FillFields(*this, {root}, true, made);
    if (cloneSuffix) root->SetName(root->name() + "(Clone)");
    if (parent) root->transformRef().SetParent(parent, worldPositionStays);
    if (ref) ref->SetActive(nodes_[size_t(rootNode)].active);
    return ref;
}

Ref<GameObject> Template::Instantiate(Ref<Transform> parent, bool worldPositionStays, bool addCloneSuffix) const {
    if (roots_.size() != 1) {
        LogErrorF("template {}: a scene with {} roots cannot be instantiated as one object", source_, roots_.size());
        return {};
    }
    return Build(roots_[0], parent, worldPositionStays, addCloneSuffix);
}

std::vector<Ref<GameObject>> Template::InstantiateRoots() const {
    std::vector<std::pair<const Component*, engine::Component*>> made;
    std::vector<GameObject*> roots;
    for (int r : roots_) roots.push_back(BuildTree(*this, r, {}, true, made));
    std::vector<Ref<GameObject>> refs;
    for (GameObject* g : roots) refs.push_back(RefOf(*g));
    FillFields(*this, roots, false, made);
    for (size_t i = 0; i < refs.size(); ++i)
        if (refs[i]) refs[i]->SetActive(nodes_[size_t(roots_[i])].active);
    return refs;
}

}  // namespace engine
