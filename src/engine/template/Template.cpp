/*
 * Turns the JSON text of a template or scene into a checked table of nodes, and builds live game
 * objects from that table. Reading fills the table in one pass; references are checked afterwards,
 * since a path may name a node that comes later in the text. A refusal at either stage is logged
 * and gives a null pointer. Building works in the same spirit: whole trees are created with
 * inactive tops, then the fields are filled through node lookup and the shared asset resolver, and
 * the tops take their own active state last.
 */
#include "engine/template/Template.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <span>

#include "engine/KeptList.h"
#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

namespace {

// Bounds on outside input: a template is a file of the package or a bundle entry.
constexpr size_t kMaxTextBytes = 64u << 20;
// Bounds the recursion of ReadNode and ReadValue, which share one count. A root node is at depth 1
// and a field's value one below its node, so a value in a component of a node at depth 64 is at 65
// and refused.
constexpr int kMaxDepth = 64;
// 1,048,576 nodes, which also keeps a node's index well within the int that children and parents
// are stored as.
constexpr size_t kMaxNodes = 1u << 20;

// A static inside the function is made at first use, so the resolver can be set from another
// file's static initialiser whatever the order of initialisation.
AssetResolver& Resolver() {
    static AssetResolver r;
    return r;
}

// Carries a finished message to Run, which logs it. BadJson has no message, because broken text
// gets one fixed wording there.
struct ParseError {
    std::string message;
};

// The text is not JSON (or stops early): refused before anything it says is looked at.
struct BadJson {};

// Being noreturn, it lets functions such as ReadLiteral end in a call to it without returning a
// value.
[[noreturn]] void Malformed() { throw BadJson{}; }

// One step of the position being read, kept on the stack while reading; written out as text
// ("root \"A\".children[3] \"B\".components[0].fields.x") only for a refusal.
struct Where {
    // Points into the caller's stack frame, so a chain is usable only while those calls run.
    // MakeFault copies what it needs out of it.
    const Where* up = nullptr;
    std::string_view text;  // ".layer", ".components", "root", ...
    const std::string* key = nullptr;  // a member name, written ".key"
    long index = -1;        // written "[index]"
    int node = -1;          // the node whose quoted name comes first (known only once it is read)
};

// A refusal found while reading. Node names are filled in when it is written, as a node's name
// may follow its children in the text.
struct Failure {
    struct Piece {
        std::string text;
        int node = -1;
    };
    // A piece is either plain text (node is -1) or the index of a node, whose quoted name Render
    // puts in its place.
    std::vector<Piece> pieces;
};
using Fault = std::unique_ptr<Failure>;

// Walks from the innermost step up, then writes the steps outermost first. For a bad layer in the
// root's fourth child the pieces are "root", node 0 and ".children[3].layer: out of range 0-31";
// with a root named A, Render gives root "A".children[3].layer: out of range 0-31. A null position
// leaves just the tail.
Fault MakeFault(const Where* w, std::string_view tail) {
    std::vector<const Where*> chain;
    for (; w; w = w->up) chain.push_back(w);
    auto f = std::make_unique<Failure>();
    std::string acc;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Where& s = **it;
        if (s.node >= 0) {
            // The text gathered so far goes out before the name, to keep the order. The clear
            // after it gives the moved-from string a known empty state.
            if (!acc.empty()) f->pieces.push_back({std::move(acc), -1});
            acc.clear();
            f->pieces.push_back({{}, s.node});
        }
        acc += s.text;
        if (s.key) acc.append(".").append(*s.key);
        if (s.index >= 0) acc.append("[").append(std::to_string(s.index)).append("]");
    }
    acc += tail;
    f->pieces.push_back({std::move(acc), -1});
    return f;
}

// The kinds of JSON value, as the messages name them.
std::string_view KindName(char first) {
    // Judged by the first character alone. A character that starts no value also comes out as
    // "number", but that message is not seen, as the callers then Skip the value and Skip throws
    // BadJson.
    switch (first) {
        case '{': return "object";
        case '[': return "array";
        case '"': return "string";
        case 't':
        case 'f': return "boolean";
        case 'n': return "null";
        default: return "number";
    }
}

// The kind tells which of the three members holds the value; the other two stay zero.
struct Number {
    enum Kind : uint8_t { Int, Unsigned, Float } kind = Int;
    int64_t i = 0;
    uint64_t u = 0;
    double f = 0;

    float AsFloat() const { return kind == Float ? float(f) : kind == Int ? float(i) : float(u); }
    FieldValue AsValue() const {
        if (kind == Float) return FieldValue::Float(f);
        // Field values have no unsigned kind. 9223372036854775807 still becomes an Int, while
        // 9223372036854775808 becomes a Float.
        if (kind == Unsigned) return u > uint64_t(INT64_MAX) ? FieldValue::Float(double(u)) : FieldValue::Int(int64_t(u));
        return FieldValue::Int(i);
    }
};

// Which of a few fixed names a key is (its rank among them in byte order), or -1.
template <size_t N>
int KeyIndex(std::string_view key, const std::array<std::string_view, N>& names) {
    // The rank is simply the array position, so it stands for byte order as long as the caller
    // lists the names sorted.
    for (size_t k = 0; k < N; ++k)
        if (names[k] == key) return int(k);
    return -1;
}

}  // namespace

// Hands back the previous resolver, so that a caller can put it in again later.
AssetResolver SetAssetResolver(AssetResolver resolver) {
    AssetResolver prev = std::move(Resolver());
    Resolver() = std::move(resolver);
    return prev;
}

// The reference is to the one shared resolver: after a later SetAssetResolver it shows the new
// one.
const AssetResolver& GetAssetResolver() { return Resolver(); }

// Reads the JSON text straight into the compiled node table and checks it whole: every type
// and field known, every value fitting its field, every reference naming a node of the
// template. No document is built on the way; what a refusal needs is kept per object, so
// that the refusal reported is the first in the order of the members' names (objects are
// read as sets of names) and a repeated name counts with its last value only.
class TemplateParser {
public:
    // The parser keeps pointers into the text and a reference to the template, so both must
    // outlive it. The scene flag chooses between a "roots" list and a single "root", and later how
    // reference paths begin.
    TemplateParser(Template& t, std::string_view text, bool scene)
        : t_(t), p_(text.data()), end_(text.data() + text.size()), scene_(scene) {}

    // Throws BadJson when the text is not one JSON value; returns the first refusal otherwise.
    Fault ReadDocument() {
        // The UTF-8 byte order mark is not JSON whitespace, so without this step a file that
        // starts with it would count as malformed.
        if (end_ - p_ >= 3 && std::string_view(p_, 3) == "\xEF\xBB\xBF") p_ += 3;
        Fault fault;
        if (Peek() != '{') {
            fault = MakeFault(nullptr, "the document is not an object");
            // The value is still read through, so broken text is reported as malformed rather than
            // as a document of the wrong kind.
            Skip();
        } else {
            fault = ReadTop();
        }
        Ws();
        // Anything but whitespace after the value is malformed, and this takes precedence over a
        // refusal already found.
        if (p_ != end_) Malformed();
        return fault;
    }

    // Run it after a reading without refusal: then the references have the complete table to look
    // in, and the components have their type set, which CheckRefs relies on.
    void CheckAll() const {
        for (size_t i = 0; i < t_.nodes_.size(); ++i) CheckNode(int(i));
    }

    // Call it when reading is done. ReadNode stores a node in the table at its end, and until then
    // the slot has an empty node without the name.
    std::string Render(const Failure& f) const {
        std::string out;
        for (const auto& piece : f.pieces) {
            if (piece.node < 0) {
                out += piece.text;
            } else {
                out.append(" \"");
                if (size_t(piece.node) < t_.nodes_.size()) out += t_.nodes_[size_t(piece.node)].name;
                out.append("\"");
            }
        }
        return out;
    }

    static std::shared_ptr<const Template> Run(std::string_view json, std::string source, bool scene);

private:
    // ---- the top: {"root": NODE} or {"roots": [NODE, ...]}, optionally "name" ----
    Fault ReadTop() {
        // Reading goes on to the closing brace whatever turns up on the way, so malformed text
        // further down still wins. The refusal to report is chosen after the loop.
        ++p_;
        std::string unknown;  // the first unknown key in name order
        bool haveUnknown = false, haveRoots = false, rootsIsList = false;
        Fault nodesFault;
        const char* rootName = scene_ ? "roots" : "root";
        if (Peek() == '}') {
            ++p_;
        } else {
            while (true) {
                std::string_view key = ReadKey();
                if (key == rootName) {
                    // A repeated key keeps its last value only.
                    t_.nodes_.clear();
                    t_.parents_.clear();
                    t_.roots_.clear();
                    nodesFault.reset();
                    haveRoots = true;
                    Where w{nullptr, rootName};
                    if (!scene_) {
                        rootsIsList = true;
                        // A parent of -1 marks a root, and depth counts from 1.
                        int n = ReadNode(-1, 1, w, nodesFault);
                        if (n >= 0) t_.roots_.push_back(n);
                    } else if (Peek() != '[') {
                        rootsIsList = false;
                        Skip();
                    } else {
                        rootsIsList = true;
                        ReadList([&](long) {
                            Fault f;
                            int n = ReadNode(-1, 1, w, f);
                            if (n >= 0) t_.roots_.push_back(n);
                            // The first root's refusal is kept, while the later roots are still
                            // read to check their syntax.
                            if (f && !nodesFault) nodesFault = std::move(f);
                        });
                    }
                } else {
                    // "root" in a scene and "roots" in a template are skipped without a refusal,
                    // as is "name" in both.
                    if (key != "root" && key != "roots" && key != "name" && (!haveUnknown || key < unknown)) {
                        // Copied at once, since the key may be a view of scratch_, which a later
                        // string can overwrite.
                        unknown.assign(key);
                        haveUnknown = true;
                    }
                    Skip();
                }
                if (!NextMember()) break;
            }
        }
        // An unknown key at the top comes before a missing root, and both come before what is
        // wrong inside the nodes.
        if (haveUnknown) return MakeFault(nullptr, "unknown key \"" + unknown + "\" at the top");
        if (scene_ && (!haveRoots || !rootsIsList)) return MakeFault(nullptr, "a scene needs a \"roots\" list");
        if (!scene_ && !haveRoots) return MakeFault(nullptr, "missing \"root\" node");
        return nodesFault;
    }

    // ---- nodes ----
    // The node keys in name order: a node's refusal is the one of its first key in this order
    // (or of an unknown key placed among them), then the first of its children's.
    static constexpr std::array<std::string_view, 10> kNodeKeys = {
        "active", "children", "components", "euler", "layer", "name", "position", "rotation", "scale", "tag"};
    // Must follow the order of kNodeKeys: the rank from KeyIndex is compared with these values in
    // the switch and also indexes keyFault.
    enum NodeKey { kActive, kChildren, kComponents, kEuler, kLayer, kName, kPosition, kRotation, kScale, kTag };

    // Reads one node and its subtree (nodes are numbered in the order of the text: a node, then
    // each child's subtree). Returns its index, or -1 when it could not be made.
    int ReadNode(int parent, int depth, const Where& w, Fault& fault) {
        // Past the bound the subtree is handed to Skip, which checks its syntax without recursion,
        // so deep nesting cannot use up the stack.
        if (depth > kMaxDepth) {
            fault = MakeFault(&w, ": nodes nested too deep");
            Skip();
            return -1;
        }
        char first = Peek();
        if (first != '{') {
            fault = MakeFault(&w, ": a node must be an object, not " + std::string(KindName(first)));
            Skip();
            return -1;
        }
        if (t_.nodes_.size() >= kMaxNodes) {
            fault = MakeFault(nullptr, "too many nodes");
            Skip();
            return -1;
        }
        // The slot is taken before the children are read, so a parent has a lower index than its
        // descendants. The parents' list grows in step with the table, keeping one index good for
        // both.
        int index = int(t_.nodes_.size());
        t_.nodes_.emplace_back();
        t_.parents_.push_back(parent);
        // Filled as a local and moved into the slot at the end: reading children grows the table
        // and may move its storage, which would leave a reference into it dangling.
        Template::Node node;
        std::array<Fault, kNodeKeys.size()> keyFault;
        Fault childFault;
        std::string unknown;
        bool haveUnknown = false, haveChildren = false, haveRotation = false, haveEuler = false;
        float rotation[4] = {0, 0, 0, 1}, euler[3] = {0, 0, 0};
        ++p_;
        if (Peek() == '}') {
            ++p_;
        } else {
            while (true) {
                std::string_view key = ReadKey();
                int k = KeyIndex(key, kNodeKeys);
                Fault f;
                switch (k) {
                    case kName: {
                        Where kw{&w, ".name"};
                        ReadText(node.name, kw, f);
                        break;
                    }
                    case kActive: {
                        Where kw{&w, ".active"};
                        ReadBool(node.active, kw, f);
                        break;
                    }
                    case kLayer: {
                        Where kw{&w, ".layer"};
                        int64_t layer = 0;
                        if (ReadInt(layer, kw, f)) {
                            // The range is tested at 64 bits, before narrowing, as 4294967296
                            // would turn into 0 in a 32-bit int. 18446744073709551615 arrives from
                            // ReadInt as -1 and so is refused too.
                            if (layer < 0 || layer > 31)
                                f = MakeFault(&w, ".layer: out of range 0-31");
                            else
                                node.layer = int(layer);
                        }
                        break;
                    }
                    case kTag: {
                        Where kw{&w, ".tag"};
                        ReadText(node.tag, kw, f);
                        break;
                    }
                    case kPosition: {
                        Where kw{&w, ".position"};
                        ReadFloats(node.position, 3, kw, f);
                        break;
                    }
                    case kRotation: {
                        Where kw{&w, ".rotation"};
                        // Kept aside instead of going into the node, because "euler" may still
                        // follow in the text and the two have to be applied in a fixed order.
                        haveRotation = ReadFloats(rotation, 4, kw, f);
                        break;
                    }
                    case kEuler: {
                        Where kw{&w, ".euler"};
                        haveEuler = ReadFloats(euler, 3, kw, f);
                        break;
                    }
                    case kScale: {
                        Where kw{&w, ".scale"};
                        ReadFloats(node.scale, 3, kw, f);
                        break;
                    }
                    case kComponents: {
                        // A repeated "components" replaces the earlier list.
                        node.components.clear();
                        if (Peek() != '[') {
                            f = MakeFault(&w, ".components: not a list");
                            Skip();
                            break;
                        }
                        ReadList([&](long i) {
                            Where cw{&w, ".components", nullptr, i};
                            Fault cf;
                            // A refused component is added as well, possibly without a type. That
                            // does no harm, since its refusal discards the whole template before
                            // the list is used.
                            node.components.push_back(ReadComponent(depth, cw, cf));
                            if (cf && !f) f = std::move(cf);
                        });
                        break;
                    }
                    case kChildren: {
                        // Only the last "children" counts: drop the subtrees of an earlier one.
                        if (haveChildren) {
                            // While this node is being read, its descendants are the last entries
                            // of the table, so cutting the table behind it removes just them. With
                            // index 5 and entries 0 to 8, entries 0 to 5 remain.
                            t_.nodes_.resize(size_t(index) + 1);
                            t_.parents_.resize(size_t(index) + 1);
                        }
                        haveChildren = true;
                        node.children.clear();
                        childFault.reset();
                        if (Peek() != '[') {
                            f = MakeFault(&w, ".children: not a list");
                            Skip();
                            break;
                        }
                        ReadList([&](long i) {
                            // The step carries this node's index instead of its name, as "name"
                            // may come after "children" in the text.
                            Where cw{&w, ".children", nullptr, i, index};
                            Fault cf;
                            int child = ReadNode(index, depth + 1, cw, cf);
                            if (child >= 0) node.children.push_back(child);
                            if (cf && !childFault) childFault = std::move(cf);
                        });
                        break;
                    }
                    default:
                        if (!haveUnknown || key < unknown) {
                            unknown.assign(key);
                            haveUnknown = true;
                        }
                        // The value of an unknown key still has to be well-formed JSON.
                        Skip();
                        break;
                }
                // Stored even when null: if a key is repeated, a good last value wipes out the
                // refusal of an earlier one.
                if (k >= 0) keyFault[size_t(k)] = std::move(f);
                if (!NextMember()) break;
            }
        }
        // The keys apply in name order: "rotation" after "euler".
        if (haveEuler) {
            Quaternion q = Quaternion::Euler(euler[0], euler[1], euler[2]);
            node.rotation[0] = q.x, node.rotation[1] = q.y, node.rotation[2] = q.z, node.rotation[3] = q.w;
        }
        if (haveRotation) {
            // Normalised before storing, so the four numbers in the text need not have unit
            // length.
            Quaternion q = Quaternion(rotation[0], rotation[1], rotation[2], rotation[3]).normalized();
            node.rotation[0] = q.x, node.rotation[1] = q.y, node.rotation[2] = q.z, node.rotation[3] = q.w;
        }
        t_.nodes_[size_t(index)] = std::move(node);
        // Picks the refusal to report. With an unknown "color" and a bad "layer", the loop stops
        // at "components", the first known key that sorts after "color", and the unknown key is
        // reported. A bad "active" would have been found before that.
        for (size_t k = 0; k < kNodeKeys.size(); ++k) {
            if (haveUnknown && unknown < kNodeKeys[k]) break;
            if (keyFault[k]) {
                fault = std::move(keyFault[k]);
                return index;
            }
        }
        if (haveUnknown) {
            fault = MakeFault(&w, ": unknown key \"" + unknown + "\"");
            return index;
        }
        // What is wrong inside the children comes last, after this node's own keys; a "children"
        // that is not a list counts among those keys.
        if (childFault) fault = std::move(childFault);
        return index;
    }

    // ---- components ----
    struct PendingField {
        std::string name;
        FieldValue value;
        Fault fault;
    };

    // Reads the whole object first and judges it afterwards, so the order of the members in the
    // text does not matter. On a refusal the returned component may be incomplete, with its type
    // unset or some fields left out.
    Template::Component ReadComponent(int depth, const Where& w, Fault& fault) {
        Template::Component c;
        if (Peek() != '{') {
            fault = MakeFault(&w, ": a component must be an object");
            Skip();
            return c;
        }
        // The type decides what the fields are; it may come after them, so the fields wait.
        std::string typeName;
        bool typeIsText = false;
        Fault enabledFault, fieldsFault;
        bool fieldsIsObject = true;
        std::vector<PendingField> fields;
        std::string unknown;
        bool haveUnknown = false;
        ++p_;
        if (Peek() == '}') {
            ++p_;
        } else {
            while (true) {
                std::string_view key = ReadKey();
                if (key == "type") {
                    // The last "type" decides: a number after an earlier good name counts as a
                    // missing type.
                    typeIsText = Peek() == '"';
                    if (typeIsText)
                        typeName.assign(ReadString());
                    else
                        Skip();
                } else if (key == "enabled") {
                    Where kw{&w, ".enabled"};
                    enabledFault.reset();
                    ReadBool(c.enabled, kw, enabledFault);
                } else if (key == "fields") {
                    fields.clear();
                    fieldsIsObject = Peek() == '{';
                    if (!fieldsIsObject) {
                        Skip();
                    } else {
                        ReadMembers([&](std::string&& name) {
                            PendingField pf;
                            pf.name = std::move(name);
                            // The step points at the name inside the local pf. A refusal copies
                            // that text, so moving pf into the list afterwards does not disturb
                            // it.
                            Where fw{&w, {}, &pf.name};
                            pf.value = ReadValue(depth + 1, fw, pf.fault);
                            fields.push_back(std::move(pf));
                        });
                    }
                } else {
                    if (!haveUnknown || key < unknown) {
                        unknown.assign(key);
                        haveUnknown = true;
                    }
                    Skip();
                }
                if (!NextMember()) break;
            }
        }
        // The type is judged before the other keys, although "type" sorts last, because without it
        // the fields cannot be looked up.
        if (!typeIsText) {
            fault = MakeFault(&w, ": missing \"type\"");
            return c;
        }
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type) {
            fault = MakeFault(&w, ": unknown component type \"" + typeName + "\"");
            return c;
        }
        // A Transform is ruled out because the built game object already has one, which BuildTree
        // sets from the node's position, rotation and scale. BuildTree also counts on the first
        // two conditions when it creates the component and casts it.
        if (!type->isComponent() || !type->canCreate() || type == TypeRegistry::Of<Transform>()) {
            fault = MakeFault(&w, ": \"" + typeName + "\" cannot be added as a component");
            return c;
        }
        c.type = type;
        // In name order: "enabled", "fields", with any unknown key among them.
        if (haveUnknown && unknown < "enabled") {
            fault = MakeFault(&w, ": unknown key \"" + unknown + "\"");
            return c;
        }
        if (enabledFault) {
            fault = std::move(enabledFault);
            return c;
        }
        if (haveUnknown && unknown < "fields") {
            fault = MakeFault(&w, ": unknown key \"" + unknown + "\"");
            return c;
        }
        if (!fieldsIsObject) {
            fault = MakeFault(&w, ".fields: not an object");
            return c;
        }
        // Besides dropping repeated names, this fixes the order in which FillFields later sets the
        // fields: by name, not as written in the text.
        SortByName(fields, [](const PendingField& f) -> const std::string& { return f.name; });
        c.fields.reserve(fields.size());
        for (auto& pf : fields) {
            const FieldInfo* f = type->FindField(pf.name);
            if (!f) {
                fault = MakeFault(&w, ": " + type->name() + " has no serialised field \"" + pf.name + "\"");
                return c;
            }
            // A refusal met while reading the value counts only now, after the name proved to be a
            // field of the type, so an unknown field is reported as such.
            if (pf.fault) {
                fault = std::move(pf.fault);
                return c;
            }
            FieldContext ctx;
            // There are no live objects yet, so the value is tested without being set, and the
            // context has no lookup for nodes or assets. Whether a reference's node exists is
            // checked later, by CheckRefs.
            ctx.checkOnly = true;
            if (f->check && !f->check(pf.value, ctx)) {
                fault = MakeFault(&w, ": field " + type->name() + "." + pf.name + ": " + ctx.error);
                return c;
            }
            // The template keeps the pointer to the field's description, and FillFields sets the
            // value through it; the registry's descriptions must therefore outlive the template.
            c.fields.emplace_back(f, std::move(pf.value));
        }
        // Reached when the unknown key sorts after "fields"; it is reported once the fields
        // themselves have passed.
        if (haveUnknown) fault = MakeFault(&w, ": unknown key \"" + unknown + "\"");
        return c;
    }

    // ---- field values ----
    // Reads any value. Text is kept even past the depth bound (a reference's members are
    // looked at by kind, not read as values).
    FieldValue ReadValue(int depth, const Where& w, Fault& fault) {
        char first = Peek();
        if (depth > kMaxDepth) {
            fault = MakeFault(&w, ": value nested too deep");
            if (first == '"') return FieldValue::String(std::string(ReadString()));
            Skip();
            // An empty list merely gives the caller a value to store beside the refusal.
            return FieldValue::List({});
        }
        switch (first) {
            case '"':
                return FieldValue::String(std::string(ReadString()));
            case '[': {
                std::vector<FieldValue> items;
                ReadList([&](long i) {
                    Where iw{&w, {}, nullptr, i};
                    Fault f;
                    items.push_back(ReadValue(depth + 1, iw, f));
                    // The first refused item is the one reported; the remaining items are still
                    // read.
                    if (f && !fault) fault = std::move(f);
                });
                return FieldValue::List(std::move(items));
            }
            case '{':
                return ReadObjectValue(depth, w, fault);
            case 't':
            case 'f':
            case 'n': {
                int lit = ReadLiteral();
                return lit < 0 ? FieldValue::Null() : FieldValue::Bool(lit == 1);
            }
            default:
                // A character that starts no JSON value also lands here, and ReadNumber throws for
                // it.
                return ReadNumber().AsValue();
        }
    }

    struct PendingEntry {
        std::string key;
        FieldValue value;
        Fault fault;
    };

    // {"ref": path[, "component": type]}, {"asset": kind, "path": name}, or a nested struct.
    FieldValue ReadObjectValue(int depth, const Where& w, Fault& fault) {
        std::vector<PendingEntry> entries;
        ReadMembers([&](std::string&& key) {
            PendingEntry e;
            e.key = std::move(key);
            Where kw{&w, {}, &e.key};
            e.value = ReadValue(depth + 1, kw, e.fault);
            entries.push_back(std::move(e));
        });
        // After this a name occurs once, with its last value, so the search below can stop at the
        // first match.
        SortByName(entries, [](const PendingEntry& e) -> const std::string& { return e.key; });
        auto find = [&](std::string_view key) -> PendingEntry* {
            for (auto& e : entries)
                if (e.key == key) return &e;
            return nullptr;
        };
        // "ref" decides before "asset", so an object with both is refused as a reference with a
        // foreign key. The refusals stored with the entries are not looked at for a reference: at
        // depth 64 its members are read at 65 and marked too deep, yet their text is kept and the
        // reference stands.
        if (PendingEntry* ref = find("ref")) {
            if (ref->value.kind != FieldValue::Kind::String) {
                fault = MakeFault(&w, ": \"ref\" must be a path");
                return {};
            }
            std::string component;
            for (auto& e : entries) {
                if (&e == ref) continue;
                if (e.key != "component" || e.value.kind != FieldValue::Kind::String) {
                    fault = MakeFault(&w, ": a reference has only \"ref\" and \"component\"");
                    return {};
                }
                component = std::move(e.value.s);
            }
            return FieldValue::Node(std::move(ref->value.s), std::move(component));
        }
        // An asset needs exactly the two members, both text; a third member is refused as well.
        if (PendingEntry* asset = find("asset")) {
            PendingEntry* path = find("path");
            if (asset->value.kind != FieldValue::Kind::String || !path || path->value.kind != FieldValue::Kind::String ||
                entries.size() != 2) {
                fault = MakeFault(&w, ": an asset is {\"asset\": kind, \"path\": name}");
                return {};
            }
            return FieldValue::AssetRef(std::move(asset->value.s), std::move(path->value.s));
        }
        FieldValue m;
        m.kind = FieldValue::Kind::Map;
        m.map.reserve(entries.size());
        for (auto& e : entries) {
            // For a plain struct the entries' own refusals do count, and as the entries are
            // sorted, the first by name is the one passed on.
            if (e.fault && !fault) fault = std::move(e.fault);
            m.map.emplace_back(std::move(e.key), std::move(e.value));
        }
        return m;
    }

    // Orders an object's members by name, a repeated name keeping its last value (the order
    // and the values the object stands for).
    template <class T, class Name>
    static void SortByName(std::vector<T>& items, Name name) {
        bool sorted = true;
        // The comparison is strict, so two equal neighbours count as unsorted and go on to the
        // pass that removes repeats. Members already in order are left as they are.
        for (size_t k = 1; k < items.size() && sorted; ++k) sorted = name(items[k - 1]) < name(items[k]);
        if (sorted) return;
        // Stability matters: it keeps equal names in text order, so the last of a run is the last
        // value written. For b=1, a=2, b=3 the sort gives a=2, b=1, b=3, and the loop keeps a=2,
        // b=3.
        std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) { return name(a) < name(b); });
        size_t out = 0;
        for (size_t k = 0; k < items.size(); ++k) {
            if (k + 1 < items.size() && name(items[k]) == name(items[k + 1])) continue;
            // The test avoids moving an item onto itself, which could empty it.
            if (out != k) items[out] = std::move(items[k]);
            ++out;
        }
        items.resize(out);
    }

    // ---- node members of fixed kinds (false when refused; the value is read either way) ----
    bool ReadText(std::string& out, const Where& w, Fault& fault) {
        char first = Peek();
        if (first != '"') {
            fault = MakeFault(&w, ": expected text, got " + std::string(KindName(first)));
            Skip();
            return false;
        }
        out.assign(ReadString());
        return true;
    }
    bool ReadBool(bool& out, const Where& w, Fault& fault) {
        char first = Peek();
        if (first != 't' && first != 'f') {
            fault = MakeFault(&w, ": expected true or false, got " + std::string(KindName(first)));
            Skip();
            return false;
        }
        out = ReadLiteral() == 1;
        return true;
    }
    // A whole number written as 1.0 or 1e3 is a Float and refused, as is an integer too large for
    // 64 bits. An unsigned value above the signed range comes out negative, so callers have to
    // test the range.
    bool ReadInt(int64_t& out, const Where& w, Fault& fault) {
        char first = Peek();
        if (first == '-' || (first >= '0' && first <= '9')) {
            Number n = ReadNumber();
            if (n.kind != Number::Float) {
                out = n.kind == Number::Int ? n.i : int64_t(n.u);
                return true;
            }
        } else {
            Skip();
        }
        fault = MakeFault(&w, ": expected an integer, got " + std::string(KindName(first)));
        return false;
    }
    // May leave some of the numbers in the output even when it refuses, so the output counts only
    // on a true result.
    bool ReadFloats(float* out, int n, const Where& w, Fault& fault) {
        if (Peek() != '[') {
            Skip();
            fault = MakeFault(&w, ": expected a list of " + std::to_string(n) + " numbers");
            return false;
        }
        long count = 0;
        bool numbers = true;
        ReadList([&](long i) {
            char c = Peek();
            // Elements of the wrong kind are counted too, so a wrong length is reported before a
            // wrong kind.
            count = i + 1;
            if (c != '-' && (c < '0' || c > '9')) {
                numbers = false;
                Skip();
                return;
            }
            float v = ReadNumber().AsFloat();
            // Elements past the n-th are read but not stored, as the output has room for n. For
            // [1, 2, 3, 4] with n = 3, three are stored, the count ends at 4 and the list is
            // refused.
            if (i < n) out[i] = v;
        });
        if (count != n) {
            fault = MakeFault(&w, ": expected a list of " + std::to_string(n) + " numbers");
            return false;
        }
        if (!numbers) {
            fault = MakeFault(&w, ": expected numbers");
            return false;
        }
        return true;
    }

    // ---- references, once every node is read ----
    // Node index a reference path names: from the root for templates; the first segment is
    // a root's name for scenes. -1 when there is none.
    int Resolve(std::string_view path) const {
        // Among siblings of one name the first wins. In a scene "A/B/C" picks root A, then goes on
        // at position 2 with "B" and at 4 with "C"; in a template "B/C" names the same node below
        // its root.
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
            // Either no root has that name, or the path was a root's name alone and the root is
            // the answer.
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
            // That was the last segment. A path ending in a slash has an empty last segment
            // instead, which matches only a child with an empty name.
            if (slash == std::string_view::npos) return cur;
            start = slash + 1;
        }
    }

    // Where a checked value belongs, for the message. It holds references into the table, so it is
    // good only while the table stays unchanged.
    struct RefSite {
        const Template::Node& node;
        const Template::Component& component;
        const FieldInfo& field;
    };

    // Throws instead of returning a refusal: the table is complete here, so the message can be
    // written at once. A missing node under key x of a field f reads: node "A", T.f.x: reference
    // to a missing node "B".
    [[noreturn]] void FailRef(const RefSite& site, const Where* w, std::string_view tail) const {
        throw ParseError{"node \"" + site.node.name + "\", " + site.component.type->name() + "." + site.field.name +
                         Render(*MakeFault(w, tail))};
    }

    // Goes through lists and structs as deep as they nest, which ReadValue has already bounded.
    // List items share their list's position, so a message names the member but not the index.
    void CheckRefs(const FieldValue& v, const RefSite& site, const Where* w) const {
        if (v.kind == FieldValue::Kind::NodeRef) {
            int n = Resolve(v.s);
            if (n < 0) FailRef(site, w, ": reference to a missing node \"" + v.s + "\"");
            // Empty when the reference gave no "component"; then the node's existence is enough.
            if (!v.s2.empty()) {
                const TypeInfo* want = TypeRegistry::Find(v.s2);
                if (!want) FailRef(site, w, ": reference to unknown component type \"" + v.s2 + "\"");
                // A Transform is not listed among a node's components but comes with the object,
                // and it also serves a request for the base type Component. Other types must be on
                // the node, where a subclass of the wanted type will do.
                bool found = want == TypeRegistry::Of<Transform>() || want == TypeRegistry::Of<Component>();
                for (auto& c : t_.nodes_[size_t(n)].components) found = found || c.type->IsSubclassOf(*want);
                if (!found) FailRef(site, w, ": node \"" + v.s + "\" has no " + v.s2);
            }
        }
        for (auto& item : v.list) CheckRefs(item, site, w);
        for (auto& [k, item] : v.map) {
            Where kw{w, {}, &k};
            CheckRefs(item, site, &kw);
        }
    }

    void CheckNode(int index) const {
        const Template::Node& node = t_.nodes_[size_t(index)];
        for (auto& c : node.components)
            for (auto& [f, v] : c.fields) CheckRefs(v, RefSite{node, c, *f}, nullptr);
    }

    // ---- JSON text ----
    void Ws() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    // The end of the text counts as malformed, so callers may use the returned character, and p_
    // itself, without testing for the end.
    char Peek() {
        Ws();
        if (p_ == end_) Malformed();
        return *p_;
    }
    void Expect(char c) {
        if (Peek() != c) Malformed();
        ++p_;
    }
    // After a member: true when another follows.
    bool NextMember() {
        // A trailing comma, as in {"a": 1,}, passes here and is caught by the ReadKey that
        // follows, which insists on a quote.
        char c = Peek();
        ++p_;
        if (c == ',') return true;
        if (c != '}') Malformed();
        return false;
    }
    // A member's name and its ':'; the view lasts until the next string is read.
    std::string_view ReadKey() {
        if (Peek() != '"') Malformed();
        std::string_view key = ReadString();
        Expect(':');
        return key;
    }
    // Calls item(i) for each element, at the element; item reads it.
    template <class F>
    void ReadList(F&& item) {
        // Called with p_ at the opening bracket. The item function must consume exactly one value,
        // or the separator test after it fails.
        ++p_;
        if (Peek() == ']') {
            ++p_;
            return;
        }
        for (long i = 0;; ++i) {
            item(i);
            char c = Peek();
            ++p_;
            if (c == ']') return;
            if (c != ',') Malformed();
        }
    }
    // Calls member(name) for each member, at the value; member reads it.
    template <class F>
    void ReadMembers(F&& member) {
        ++p_;
        if (Peek() == '}') {
            ++p_;
            return;
        }
        do {
            // The name is passed as its own string, as reading the value may overwrite the buffer
            // that the key's view points to.
            member(std::string(ReadKey()));
        } while (NextMember());
    }

    // The string at p_ (checked as UTF-8, escapes decoded): a view of the text when it has
    // no escapes, else of scratch_.
    std::string_view ReadString() { return ScanString(true); }

    // With keep false the string is checked but not collected; the returned view is then of no use
    // if there were escapes, and scratch_ is left alone. The run start marks the text not yet
    // copied: for ab\ncd, scratch_ gets "ab" at the backslash, the newline from Escape, and "cd"
    // at the closing quote.
    std::string_view ScanString(bool keep) {
        ++p_;
        const char* run = p_;
        bool escaped = false;
        while (true) {
            if (p_ == end_) Malformed();
            unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                std::string_view out;
                if (!escaped) {
                    // Without escapes the view points into the JSON text itself, so nothing is
                    // copied.
                    out = std::string_view(run, size_t(p_ - run));
                } else {
                    if (keep) scratch_.append(run, p_);
                    out = scratch_;
                }
                ++p_;
                return out;
            }
            // JSON forbids bare control characters inside a string; a line break has to be written
            // as an escape.
            if (c < 0x20) Malformed();
            if (c == '\\') {
                if (keep) {
                    // Cleared at the first escape, because until then it may still hold an earlier
                    // string.
                    if (!escaped) scratch_.clear();
                    scratch_.append(run, p_);
                }
                escaped = true;
                ++p_;
                Escape(keep);
                run = p_;
            } else if (c < 0x80) {
                ++p_;
            } else {
                Utf8();
            }
        }
    }

    // One UTF-8 sequence at p_, within the ranges of well-formed UTF-8.
    void Utf8() {
        // Past the end this gives 0, which no range below accepts, so a sequence cut short is
        // malformed and nothing beyond the text is read.
        auto byte = [&](size_t k) -> unsigned { return p_ + k < end_ ? static_cast<unsigned char>(p_[k]) : 0u; };
        auto in = [](unsigned b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; };
        unsigned c = byte(0);
        size_t len;
        // C0 and C1 are left out, since they could only start a longer spelling of a one-byte
        // character. The raised lower bounds after E0 and F0 keep out overlong forms in the same
        // way.
        if (in(c, 0xC2, 0xDF)) {
            len = 2;
            if (!in(byte(1), 0x80, 0xBF)) Malformed();
        } else if (c == 0xE0) {
            len = 3;
            if (!in(byte(1), 0xA0, 0xBF) || !in(byte(2), 0x80, 0xBF)) Malformed();
        } else if (in(c, 0xE1, 0xEC) || c == 0xEE || c == 0xEF) {
            len = 3;
            if (!in(byte(1), 0x80, 0xBF) || !in(byte(2), 0x80, 0xBF)) Malformed();
        } else if (c == 0xED) {
            // The lower upper bound keeps out U+D800 to U+DFFF, the surrogates, which are not
            // characters of their own.
            len = 3;
            if (!in(byte(1), 0x80, 0x9F) || !in(byte(2), 0x80, 0xBF)) Malformed();
        } else if (c == 0xF0) {
            len = 4;
            if (!in(byte(1), 0x90, 0xBF) || !in(byte(2), 0x80, 0xBF) || !in(byte(3), 0x80, 0xBF)) Malformed();
        } else if (in(c, 0xF1, 0xF3)) {
            len = 4;
            if (!in(byte(1), 0x80, 0xBF) || !in(byte(2), 0x80, 0xBF) || !in(byte(3), 0x80, 0xBF)) Malformed();
        } else if (c == 0xF4) {
            // The second byte ends at 8F because U+10FFFF is the last code point.
            len = 4;
            if (!in(byte(1), 0x80, 0x8F) || !in(byte(2), 0x80, 0xBF) || !in(byte(3), 0x80, 0xBF)) Malformed();
        } else {
            Malformed();
        }
        p_ += len;
    }

    // Takes digits of either case and gives 0 to 0xFFFF, leaving p_ behind the fourth digit.
    int Hex4() {
        if (end_ - p_ < 4) Malformed();
        int v = 0;
        for (int k = 0; k < 4; ++k) {
            char c = *p_++;
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) Malformed();
            v = v * 16 + d;
        }
        return v;
    }

    // The escape after a backslash (p_ past it).
    void Escape(bool keep) {
        if (p_ == end_) Malformed();
        char c = *p_++;
        char plain = 0;
        switch (c) {
            case '"': plain = '"'; break;
            case '\\': plain = '\\'; break;
            case '/': plain = '/'; break;
            case 'b': plain = '\b'; break;
            case 'f': plain = '\f'; break;
            case 'n': plain = '\n'; break;
            case 'r': plain = '\r'; break;
            case 't': plain = '\t'; break;
            case 'u': break;
            default: Malformed();
        }
        if (plain) {
            if (keep) scratch_.push_back(plain);
            return;
        }
        uint32_t cp = uint32_t(Hex4());
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') Malformed();
            p_ += 2;
            uint32_t lo = uint32_t(Hex4());
            if (lo < 0xDC00 || lo > 0xDFFF) Malformed();
            cp = ((cp - 0xD800) << 10) + (lo - 0xDC00) + 0x10000;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            Malformed();
        }
        // Placed after the checks, so a skipped string is held to the same rules as a kept one.
        if (!keep) return;
        if (cp < 0x80) {
            scratch_.push_back(char(cp));
        } else if (cp < 0x800) {
            scratch_.push_back(char(0xC0 | (cp >> 6)));
            scratch_.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            scratch_.push_back(char(0xE0 | (cp >> 12)));
            scratch_.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            scratch_.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            scratch_.push_back(char(0xF0 | (cp >> 18)));
            scratch_.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            scratch_.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            scratch_.push_back(char(0x80 | (cp & 0x3F)));
        }
    }

    // true, false or null at p_: 1, 0, -1.
    int ReadLiteral() {
        auto word = [&](std::string_view w) {
            if (size_t(end_ - p_) < w.size() || std::string_view(p_, w.size()) != w) Malformed();
            p_ += w.size();
        };
        // Reads p_ without a test for the end, so callers have to Peek first.
        switch (*p_) {
            case 't': word("true"); return 1;
            case 'f': word("false"); return 0;
            case 'n': word("null"); return -1;
            default: Malformed();
        }
    }

    // A number at p_: an integer when it has no fraction or exponent and fits 64 bits
    // (unsigned when not negative), else a double.
    Number ReadNumber() {
        const char* start = p_;
        auto digit = [&] { return p_ != end_ && *p_ >= '0' && *p_ <= '9'; };
        if (p_ != end_ && *p_ == '-') ++p_;
        // A leading zero stands alone: in 012 the number ends after the 0, and the caller then
        // finds a 1 where a separator should be.
        if (p_ != end_ && *p_ == '0') {
            ++p_;
        } else {
            if (!digit()) Malformed();
            while (digit()) ++p_;
        }
        bool integral = true;
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            integral = false;
            if (!digit()) Malformed();
            while (digit()) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            integral = false;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!digit()) Malformed();
            while (digit()) ++p_;
        }
        Number n;
        // A minus sign selects the signed kind, so -5 is an Int and 5 an Unsigned. An integer that
        // does not fit, such as -9223372036854775809, falls through and is read as a double.
        if (integral) {
            if (*start == '-') {
                if (std::from_chars(start, p_, n.i).ec == std::errc()) return n;
            } else {
                n.kind = Number::Unsigned;
                if (std::from_chars(start, p_, n.u).ec == std::errc()) return n;
            }
        }
        n.kind = Number::Float;
        auto r = std::from_chars(start, p_, n.f);
        if (r.ec != std::errc()) {
            // Out of range: below the smallest double reads as it rounds, above it is refused.
            std::string token(start, p_);
            n.f = std::strtod(token.c_str(), nullptr);
        }
        // strtod gives infinity for a number like 1e999, so the whole text is refused as
        // malformed.
        if (!std::isfinite(n.f)) Malformed();
        return n;
    }

    // Skips one value, checking it is JSON. Without recursion: what is skipped may nest deeper
    // than anything read.
    void Skip() {
        // Holds the closing bracket of each container still open, innermost last, in place of
        // recursion. For {"a":[1]} it grows to } and ], then the two closers after the 1 take them
        // off again and the empty stack ends the skip.
        std::vector<char> open;
        while (true) {
            // A value.
            char c = Peek();
            if (c == '{' || c == '[') {
                ++p_;
                char close = c == '{' ? '}' : ']';
                if (Peek() == close) {
                    ++p_;
                } else {
                    open.push_back(close);
                    // Inside an object a key stands before each value, so it is read here and
                    // again after a comma; the outer loop then sees values only.
                    if (close == '}') ReadKeyOnly();
                    continue;
                }
            } else if (c == '"') {
                ScanString(false);
            } else if (c == 't' || c == 'f' || c == 'n') {
                ReadLiteral();
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                ReadNumber();
            } else {
                Malformed();
            }
            // After a value: close what ends here, or go on to the next element or member.
            while (true) {
                // Nothing is open, so the value is complete, and p_ stands right behind it without
                // having touched what follows.
                if (open.empty()) return;
                char n = Peek();
                ++p_;
                if (n == open.back()) {
                    open.pop_back();
                    continue;
                }
                if (n != ',') Malformed();
                if (open.back() == '}') ReadKeyOnly();
                break;
            }
        }
    }
    void ReadKeyOnly() {
        if (Peek() != '"') Malformed();
        ScanString(false);
        Expect(':');
    }

    Template& t_;
    const char* p_;
    const char* end_;
    bool scene_;
    // Holds the last kept string that had escapes. Views from ReadString may point into it, so
    // they must be used or copied before another string is read.
    std::string scratch_;
};

std::shared_ptr<const Template> TemplateParser::Run(std::string_view json, std::string source, bool scene) {
    if (json.size() > kMaxTextBytes) {
        LogErrorF("template {} refused: larger than {} bytes", source, kMaxTextBytes);
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    try {
        t->source_ = source;
        TemplateParser p(*t, json, scene);
        Fault fault;
        // BadJson does not derive from std::exception, so the outer handlers would let it through.
        // It can arise only while reading, hence the narrow block.
        try {
            fault = p.ReadDocument();
        } catch (const BadJson&) {
            LogErrorF("template {} refused: malformed or truncated JSON", source);
            return nullptr;
        }
        // Rendered here because the node names are complete once reading has ended.
        if (fault) throw ParseError{p.Render(*fault)};
        p.CheckAll();
    } catch (const ParseError& e) {
        LogErrorF("template {} refused: {}", source, e.message);
        // Catches what the library throws, such as a failed allocation, so a bad input costs one
        // template and not the caller.
        return nullptr;
    } catch (const std::exception& e) {
        LogErrorF("template {} refused: {}", source, e.what());
        return nullptr;
    }
    if (t->nodes_.empty()) {
        // A scene with an empty "roots" list is valid and gives a template without nodes.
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

// Reads the file as a single-root template, not a scene. Like Parse, it logs a failure and returns
// null.
std::shared_ptr<const Template> Template::Load(const std::filesystem::path& file) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        LogErrorF("template {} refused: cannot read it ({})", file.string(), ec.message());
        return nullptr;
    }
    // Tested before the buffer is allocated; Run has the same limit for text that does not come
    // from a file.
    if (size > kMaxTextBytes) {
        LogErrorF("template {} refused: larger than {} bytes", file.string(), kMaxTextBytes);
        return nullptr;
    }
    // Read in one piece: the size is known, and templates are read by the hundred at start-up.
    std::ifstream in(file, std::ios::binary);
    std::string text(size_t(size), '\0');
    in.read(text.data(), std::streamsize(size));
    // A file that has become shorter since its size was taken ends up here instead of being parsed
    // with zero bytes at its end.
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
    // Objects are made parent first, and the recursion is as deep as the nodes nest, which the
    // parser has bounded. The list pairs a template component with the live one, so that
    // FillFields can work once the whole tree exists.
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
        // Enabling exists for a Behaviour; for another kind of component "enabled": false has no
        // effect.
        if (!c.enabled)
            if (auto* b = dynamic_cast<Behaviour*>(comp)) b->SetEnabled(false);
        made.emplace_back(&c, comp);
    }
    for (int child : n.children) BuildTree(t, child, tr.transform(), false, made);
    return go;
}

// The counterpart of Resolve on live objects, with the same path rules, so a path that passed the
// check finds the matching object. With single set there must be at least one root.
Ref<GameObject> FindIn(std::span<GameObject* const> roots, bool single, std::string_view path) {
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
        // The first root of that name decides, even when the rest of the path is not found below
        // it; a later root of the same name is not tried.
        return t ? t->gameObject() : Ref<GameObject>();
    }
    return {};
}

void FillFields(const Template& t, std::span<GameObject* const> roots, bool single,
                const std::vector<std::pair<const Template::Component*, Component*>>& made) {
    FieldContext ctx;
    ctx.source = t.source();
    ctx.resolveNode = [&](std::string_view path) { return FindIn(roots, single, path); };
    // Points at the shared resolver, so the one set at the time of building is used, not the one
    // set when the template was parsed.
    ctx.resolveAsset = &GetAssetResolver();
    for (auto& [tc, comp] : made) {
        for (auto& [f, v] : tc->fields) {
            // The context serves all the fields, so an earlier field's message must not show up in
            // a later one's.
            ctx.error.clear();
            // A field that cannot be set is logged and the rest go on; the object is still built.
            if (!f->set(*comp, v, ctx))
                LogErrorF("template {}: field {}.{} on \"{}\" not set: {}", t.source(), tc->type->name(), f->name,
                          comp->owner()->transformRef().GetPath(), ctx.error);
        }
    }
}

}  // namespace

Ref<GameObject> Template::Build(int rootNode, Ref<Transform> parent, bool worldPositionStays, bool cloneSuffix) const {
    // The components made, kept between builds (a build that starts another gets its own list).
    static thread_local KeptList<std::pair<const Component*, engine::Component*>> keptMade;
    KeptList<std::pair<const Component*, engine::Component*>>::Use use(keptMade);
    auto& made = use.list();
    // Built without a parent and with an inactive top. The parent is attached after the fields are
    // filled, and activation comes last.
    GameObject* root = BuildTree(*this, rootNode, {}, true, made);
    Ref<GameObject> ref = RefOf(*root);
    GameObject* const roots[] = {root};
    FillFields(*this, roots, true, made);
    if (cloneSuffix) root->SetName(root->name() + "(Clone)");
    if (parent) root->transformRef().SetParent(parent, worldPositionStays);
    // Gives the top the state from its node, so a root with "active": false stays inactive.
    if (ref) ref->SetActive(nodes_[size_t(rootNode)].active);
    return ref;
}

Ref<GameObject> Template::Instantiate(Ref<Transform> parent, bool worldPositionStays, bool addCloneSuffix) const {
    // One result object needs one root. Scenes with none or several are refused here and go
    // through InstantiateRoots.
    if (roots_.size() != 1) {
        LogErrorF("template {}: a scene with {} roots cannot be instantiated as one object", source_, roots_.size());
        return {};
    }
    return Build(roots_[0], parent, worldPositionStays, addCloneSuffix);
}

std::vector<Ref<GameObject>> Template::InstantiateRoots() const {
    std::vector<std::pair<const Component*, engine::Component*>> made;
    std::vector<GameObject*> roots;
    // The trees are all made before a field is filled, since a reference in one root may name a
    // node under another.
    for (int r : roots_) roots.push_back(BuildTree(*this, r, {}, true, made));
    std::vector<Ref<GameObject>> refs;
    for (GameObject* g : roots) refs.push_back(RefOf(*g));
    FillFields(*this, roots, false, made);
    // A second pass, so that when one root becomes active the other roots already have their
    // fields.
    for (size_t i = 0; i < refs.size(); ++i)
        if (refs[i]) refs[i]->SetActive(nodes_[size_t(roots_[i])].active);
    return refs;
}

}  // namespace engine
