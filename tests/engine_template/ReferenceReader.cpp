// The template reader as it was when it walked a whole JSON document: the reference the
// streaming reader is compared with (same templates, same refusals).
#include "engine_template/ReferenceReader.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"

namespace reference {

using namespace engine;

namespace {

using Json = nlohmann::json;

// 64 * 1,048,576 = 67,108,864 bytes, checked before any parsing starts.
constexpr size_t kMaxTextBytes = 64u << 20;
// One bound serves nodes and field values together. A root node is at depth 1, and a field's value
// starts one deeper than the node that holds it.
constexpr int kMaxDepth = 64;
constexpr size_t kMaxNodes = 1u << 20;

// Carries a refusal's reason from any depth of the recursion up to ReferenceParse, which turns it
// into the error text. It does not derive from std::exception, hence the separate handler there.
struct ParseError {
    std::string message;
};

[[noreturn]] void Fail(std::string message) { throw ParseError{std::move(message)}; }

std::string_view KindOf(const Json& j) { return j.type_name(); }

// Works in two passes over an already parsed document. ParseNode fills the flat node table,
// parents before their children, and CheckNode then resolves the references between nodes. Indices
// into the table stand in for pointers throughout. scene_ has to be set before ParseDocument,
// because Resolve reads it.
class ReferenceParser {
public:
    explicit ReferenceParser(ReferenceTemplate& t) : t_(t) {}

    void ParseDocument(const Json& doc, bool scene) {
        if (!doc.is_object()) Fail("the document is not an object");
        // nlohmann::json keeps object members sorted by key, so the fault reported is the first by
        // name and not by place in the text: with "zz" and "aa" both unknown, "aa" is named. A
        // repeated key has already been reduced to its last value. "root" in a scene and "roots"
        // in a template pass here and are then ignored.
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
        // Runs after the whole tree is in the table, because a reference may name a node that
        // stands later in the document. As a result, a faulty reference is reported only when
        // nothing else is wrong.
        for (size_t i = 0; i < t_.nodes_.size(); ++i) CheckNode(int(i));
    }

private:
    // Adds the node and everything below it to the table and returns the node's index. It first
    // reads all of the node's own keys and only then goes down into the children, so a fault in a
    // key of the parent is reported before one in a child.
    int ParseNode(const Json& j, int parent, int depth, const std::string& where) {
        if (depth > kMaxDepth) Fail(where + ": nodes nested too deep");
        if (!j.is_object()) Fail(where + ": a node must be an object, not " + std::string(KindOf(j)));
        // Tested before the slot is added, so the table can hold exactly kMaxNodes nodes and the
        // next one is refused.
        if (t_.nodes_.size() >= kMaxNodes) Fail("too many nodes");
        int index = int(t_.nodes_.size());
        // The slot is taken before the children are read, which numbers the nodes in preorder. A
        // root with children B and D, where B has a child C, gives root 0, B 1, C 2, D 3.
        t_.nodes_.emplace_back();
        t_.parents_.push_back(parent);
        Template::Node node;
        // Points into the parsed document, which outlives the whole walk. The children wait until
        // the loop ends because their error paths contain this node's name, and "children" sorts
        // before "name".
        const Json* children = nullptr;
        for (auto& [key, v] : j.items()) {
            if (key == "name") {
                node.name = String(v, where + ".name");
            } else if (key == "active") {
                node.active = Bool(v, where + ".active");
            } else if (key == "layer") {
                int64_t layer = Int(v, where + ".layer");
                // A number beyond the signed range ends up here as well: 18446744073709551615
                // converts to -1 and is refused as out of range.
                if (layer < 0 || layer > 31) Fail(where + ".layer: out of range 0-31");
                node.layer = int(layer);
            } else if (key == "tag") {
                node.tag = String(v, where + ".tag");
            } else if (key == "position") {
                Floats(v, node.position, 3, where + ".position");
            } else if (key == "rotation") {
                Floats(v, node.rotation, 4, where + ".rotation");
                // Stored at unit length: [0, 0, 1, 1] becomes about (0, 0, 0.707, 0.707).
                Quaternion q = Quaternion(node.rotation[0], node.rotation[1], node.rotation[2], node.rotation[3]).normalized();
                node.rotation[0] = q.x, node.rotation[1] = q.y, node.rotation[2] = q.z, node.rotation[3] = q.w;
            } else if (key == "euler") {
                // Writes the same four numbers as "rotation". Since "euler" sorts first,
                // "rotation" overwrites it when a node has both, whichever comes first in the
                // text.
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
        // Has to be built before the move below takes the name out of node. A fault in the first
        // child of root "A" then starts with: root "A".children[0]
        std::string here = where + " \"" + node.name + "\"";
        t_.nodes_[size_t(index)] = std::move(node);
        if (children) {
            // Gathered in a local list because the recursive calls grow nodes_ and may move it in
            // memory. A reference to the node held across them would dangle, so the slot is looked
            // up again by index afterwards.
            std::vector<int> kids;
            for (size_t k = 0; k < children->size(); ++k)
                kids.push_back(ParseNode((*children)[k], index, depth + 1, here + ".children[" + std::to_string(k) + "]"));
            t_.nodes_[size_t(index)].children = std::move(kids);
        }
        return index;
    }

    // The type is looked up ahead of the other keys, as the fields can only be checked against a
    // known type. A component with both an unknown type and a bad field is therefore refused for
    // its type. depth is that of the owning node.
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
                    // One deeper than the node: on a node at depth 64 even a plain text field is
                    // at depth 65 and is refused.
                    FieldValue value = ToValue(fv, depth + 1, where + "." + fname);
                    FieldContext ctx;
                    // There is no object to set the field on yet, so the check only judges the
                    // value and leaves its reason in ctx.error. Whether a reference leads to an
                    // existing node is settled later, in CheckRefs.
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

    // Turns JSON into a field value by its shape alone, without knowing the field's type. Objects
    // have three readings, tried in this order: a reference when "ref" is present, an asset when
    // "asset" is present, and otherwise a map.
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
                // The parser stores non-negative integers as unsigned. Up to 9223372036854775807
                // they stay integers; above that, as with 18446744073709551615, the value becomes
                // a float and may lose its last digits.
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
                // The mere presence of "ref" decides, so a map that happens to have such a member
                // is refused and not read as a map. "component" is optional and stays empty when
                // absent.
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
                    // The size test refuses further keys: with both names found, two members means
                    // nothing else is there.
                    if (!it->is_string() || path == j.end() || !path->is_string() || j.size() != 2)
                        Fail(where + ": an asset is {\"asset\": kind, \"path\": name}");
                    return FieldValue::AssetRef(it->get<std::string>(), path->get<std::string>());
                }
                FieldValue m;
                m.kind = FieldValue::Kind::Map;
                // Members arrive sorted by key, so the stored order does not depend on the order
                // in the text.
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
        // In a template "B/C" means child B of the root and then its child C, and the empty path
        // is the root itself. In a scene the same path starts at the root named B.
        if (t_.roots_.size() == 1 && !scene_) {
            cur = t_.roots_[0];
            if (path.empty()) return cur;
        } else {
            size_t slash = path.find('/');
            // Without a slash this is the whole path, and the search ends at that root.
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
            // For "B/C" the first round takes "B" from 0 up to the slash at 1, and the second
            // takes "C" from 2 to the end. A trailing slash leaves an empty last segment, which
            // only a child with an empty name matches.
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

    // Visits a value and everything nested in it, so a reference inside a list or a map is checked
    // as well. Map keys are added to the reported place; list positions are not.
    void CheckRefs(const FieldValue& v, const std::string& where) const {
        if (v.kind == FieldValue::Kind::NodeRef) {
            int n = Resolve(v.s);
            if (n < 0) Fail(where + ": reference to a missing node \"" + v.s + "\"");
            if (!v.s2.empty()) {
                const TypeInfo* want = TypeRegistry::Find(v.s2);
                if (!want) Fail(where + ": reference to unknown component type \"" + v.s2 + "\"");
                // A Transform cannot be listed as a component, so asking for one, or for the base
                // Component, is met by the node alone. Other types need a listed component of that
                // type or one derived from it.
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
        // True for signed and unsigned integers but not for floats, so a layer of 1.0 is refused
        // even though its value is whole.
        if (!v.is_number_integer()) Fail(where + ": expected an integer, got " + std::string(KindOf(v)));
        return v.get<int64_t>();
    }
    static void Floats(const Json& v, float* out, int n, const std::string& where) {
        // The length is tested before the elements, so [1, "a"] is refused for its length and not
        // for the text in it.
        if (!v.is_array() || v.size() != size_t(n)) Fail(where + ": expected a list of " + std::to_string(n) + " numbers");
        for (int k = 0; k < n; ++k) {
            if (!v[size_t(k)].is_number()) Fail(where + ": expected numbers");
            out[k] = v[size_t(k)].get<float>();
        }
    }

public:
    bool scene_ = false;

private:
    ReferenceTemplate& t_;
};

}  // namespace

// Gives either filled tables with an empty error, or empty tables with the reason. Refusals come
// in stages: size, malformed text, the walk through the nodes, and last the references.
ReferenceTemplate ReferenceParse(std::string_view json, bool scene) {
    ReferenceTemplate t;
    if (json.size() > kMaxTextBytes) {
        t.error = "larger than " + std::to_string(kMaxTextBytes) + " bytes";
        return t;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    // The text is parsed to its end before any key is looked at, which is why a syntax error wins
    // over any other fault, wherever it stands.
    Json doc = Json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded()) {
        t.error = "malformed or truncated JSON";
        return t;
    }
    try {
        ReferenceParser p(t);
        p.scene_ = scene;
        p.ParseDocument(doc, scene);
    } catch (const ParseError& e) {
        // Drops the nodes read before the fault, so that a refusal never carries half a table.
        t = ReferenceTemplate{};
        t.error = e.message;
        return t;
    } catch (const std::exception& e) {
        t = ReferenceTemplate{};
        t.error = e.what();
        return t;
    }
    // A scene with an empty "roots" list is accepted and has no nodes.
    if (t.nodes_.empty() && !scene) t.error = "no nodes";
    return t;
}

}  // namespace reference

namespace reference {

namespace {

using engine::FieldValue;

// Hexadecimal floating point writes a finite double without rounding, so two values that differ in
// the last bit give different text, and -0 differs from 0. The floats of a node widen to double
// without loss.
std::string Exact(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", v);
    return buf;
}

void DumpValue(const FieldValue& v, std::string& out) {
    // The kind goes first so that equal-looking values stay apart, such as an integer and a float
    // that are both 1. A null has nothing but this mark.
    out += "<" + std::to_string(int(v.kind)) + ">";
    switch (v.kind) {
        case FieldValue::Kind::Bool: out += v.b ? "true" : "false"; break;
        case FieldValue::Kind::Int: out += std::to_string(v.i); break;
        case FieldValue::Kind::Float: out += Exact(v.f); break;
        case FieldValue::Kind::String: out += "\"" + v.s + "\""; break;
        case FieldValue::Kind::NodeRef:
        case FieldValue::Kind::Asset: out += "(" + v.s + "|" + v.s2 + ")"; break;
        case FieldValue::Kind::List:
            out += "[";
            for (auto& item : v.list) DumpValue(item, out), out += ",";
            out += "]";
            break;
        case FieldValue::Kind::Map:
            out += "{";
            for (auto& [k, item] : v.map) out += k + ":", DumpValue(item, out), out += ",";
            out += "}";
            break;
        default: break;
    }
}

// The first line lists the root indices, then one line follows for each node in table order.
// Children are written as indices too, so two readers agree only if they also number the nodes
// alike.
std::vector<std::string> Dump(const std::vector<engine::Template::Node>& nodes, const std::vector<int>& roots) {
    std::vector<std::string> lines;
    std::string r = "roots";
    for (int i : roots) r += " " + std::to_string(i);
    lines.push_back(r);
    for (const auto& n : nodes) {
        std::string s = "\"" + n.name + "\" active=" + (n.active ? "1" : "0") + " layer=" + std::to_string(n.layer) +
                        " tag=" + n.tag + " p=";
        for (float f : n.position) s += Exact(f) + ",";
        s += " r=";
        for (float f : n.rotation) s += Exact(f) + ",";
        s += " s=";
        for (float f : n.scale) s += Exact(f) + ",";
        s += " children=";
        for (int c : n.children) s += std::to_string(c) + ",";
        for (const auto& c : n.components) {
            s += " [" + (c.type ? c.type->name() : std::string("?")) + (c.enabled ? "" : " off");
            for (const auto& [f, v] : c.fields) s += " " + f->name + "=", DumpValue(v, s);
            s += "]";
        }
        lines.push_back(std::move(s));
    }
    return lines;
}

}  // namespace

// An accepted document starts with "roots" and a refused one with "refused: ", so the two cannot
// be mistaken for each other.
std::vector<std::string> DumpReference(std::string_view json, bool scene) {
    ReferenceTemplate t = ReferenceParse(json, scene);
    if (!t.error.empty()) return {"refused: " + t.error};
    return Dump(t.nodes_, t.roots_);
}

std::vector<std::string> DumpCurrent(std::string_view json, bool scene) {
    // The capture has to exist before the parse, since the reason for a refusal is taken from the
    // log and not from the returned value.
    engine::LogCapture cap;
    auto t = scene ? engine::Template::ParseScene(json, "doc") : engine::Template::Parse(json, "doc");
    if (!t) {
        // Looks for the line that starts with the prefix; the "doc" in it is the name passed to
        // the parse calls above, so the two must change together. sizeof also counts the closing
        // zero, hence the - 1 when the prefix is cut off. What remains is comparable with the
        // reference's error text.
        for (const auto& line : cap.Lines())
            if (line.message.rfind("template doc refused: ", 0) == 0)
                return {"refused: " + line.message.substr(sizeof("template doc refused: ") - 1)};
        return {"refused without a message"};
    }
    return Dump(t->nodes(), t->roots());
}

}  // namespace reference
