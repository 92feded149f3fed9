// The template reader reads documents straight from the text; the reference walks a whole
// JSON document as the reader used to. Both must make the same of every document: the same
// node table or the same refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_template/ReferenceReader.h"

namespace {

// One document to compare. The name only labels a failure, and scene picks the reading: a "roots"
// list when true, a single "root" when false. Entries that leave it out are templates.
struct Doc {
    const char* name;
    std::string json;
    bool scene = false;
};

// Passes when both readers give the same lines, which includes refusing the document with the same
// words. It does not say which of the two outcomes is expected, so a new document needs no
// expected result written beside it.
void ExpectSame(const Doc& d) {
    SCOPED_TRACE(d.name);
    const auto want = reference::DumpReference(d.json, d.scene);
    const auto got = reference::DumpCurrent(d.json, d.scene);
    // Has to be an ASSERT, because the loop below indexes both lists by the length of one. It
    // leaves only this function, so the calling test goes on with its next document. A refusal
    // against an accepted template already differs here, one line against at least two, and the
    // first lines are printed to show which side refused.
    ASSERT_EQ(got.size(), want.size()) << (got.empty() ? "" : got[0]) << " / " << (want.empty() ? "" : want[0]);
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i;
}

// Puts the given fields object on a Widget of a root node called "A". That node has no children,
// so of the reference paths only the empty one, meaning A itself, leads anywhere. "X/Y" dangles.
std::string W(const std::string& fields) {
    return R"({"root": {"name": "A", "components": [{"type": "Widget", "fields": )" + fields + "}]}}";
}

// Wraps the leaf in that many parent nodes, built from the inside out. Used as the root, the
// outermost node is at depth 1 and the leaf at depth + 1, so Nested(63, "{}") puts the leaf at 64,
// the deepest level allowed, and Nested(70, "{}") goes past it.
std::string Nested(int depth, const std::string& leaf) {
    std::string s = leaf;
    for (int i = 0; i < depth; ++i) s = R"({"name": "n", "children": [)" + s + "]}";
    return s;
}

// A document with something of every kind: the fuzzing below starts from it.
const char* kRich = R"({"root": {"tag": "T", "scale": [1, 2, 3], "rotation": [0, 0, 1, 1], "name": "A",
  "components": [{"fields": {"text": "\u00e9\ud83d\ude00\n\"\\\/ 确定", "depth": 2, "alpha": 0.25,
      "ids": [3, 1, 2], "buddy": {"component": "Widget", "ref": "B"}, "target": {"ref": "B/C"},
      "sprite": {"path": "p", "asset": "sprite"}, "entries": [{"label": "z", "id": 1}, {"id": 2}]},
    "enabled": false, "type": "Panel"}],
  "children": [{"name": "B", "components": [{"type": "Widget"}], "children": [{"name": "C", "active": false}]},
               {"name": "D", "euler": [0, 90, 0], "position": [1.5, -2, 3e2]}], "layer": 5}})";

// Runs a table of small documents, each made to reach one rule of the reader: key order, repeated
// keys, the limits of numbers, text encoding, malformed JSON, and which fault is named when there
// are several. Most of the refused ones hold a single fault. Those with two or more pin down the
// order of the checks, so a reader that finds the same faults in another order fails here.
TEST(TemplateSameness, EveryEdgeDocumentReadsAsTheReferenceReadsIt) {
    // The order cases follow from the reference visiting members by name. With "name" and "active"
    // both wrong, "active" is reported, although it stands later in the text. The depth cases use
    // that a field's value is one deeper than its node: behind 63 wrappers a node is at 64 and its
    // text at 65, past the bound, while behind 62 the node is at 63 and its reference at 64, still
    // within it. The number cases sit on both sides of the 64-bit limits, where the kind changes
    // from integer to float.
    const Doc docs[] = {
        {"rich", kRich},
        {"keys in reverse order", R"({"root": {"tag": "T", "scale": [1, 2, 3], "rotation": [0, 0, 1, 1],
            "position": [1, 2, 3], "name": "A", "layer": 3, "euler": [0, 90, 0],
            "components": [{"fields": {"text": "b", "depth": 2, "alpha": 0.5}, "enabled": false, "type": "Widget"}],
            "children": [{"name": "B"}, {"name": "C", "children": [{"name": "D"}]}], "active": false}})"},
        {"children before the node's own keys",
         R"({"root": {"children": [{"name": "B", "components": [{"fields": {"target": {"component": "Widget", "ref": ""}},
            "type": "Widget"}]}, {"children": [{"name": "E"}], "name": "D"}], "name": "A", "components": [{"type": "Widget"}]}})"},
        {"repeated keys keep the last value",
         R"({"root": {"name": "x", "name": "A", "children": [{"name": "gone", "children": [{"name": "gone too"}]}],
            "children": [{"name": "B"}], "components": [{"type": "Panel"}],
            "components": [{"type": "Nope", "type": "Widget", "enabled": "x", "enabled": true,
                            "fields": {"dept": 1}, "fields": {"depth": 1, "depth": 2, "alpha": "x", "alpha": 1}}],
            "rotation": [1, 0, 0, 0], "rotation": [0, 1, 0, 0], "layer": 99, "layer": 4}})"},
        {"repeated root", R"({"root": {"name": "gone", "children": [{"name": "x"}]}, "root": {"name": "A"}})"},
        {"repeated bad key then good", R"({"root": {"children": 5, "children": [{"name": "B"}]}})"},
        {"repeated good key then bad", R"({"root": {"children": [{"name": "B"}], "children": 5}})"},
        {"rotation wins over euler", R"({"root": {"rotation": [0, 0, 0, 2], "euler": [90, 0, 0]}})"},
        {"euler alone", R"({"root": {"euler": [10, 20, 30]}})"},
        {"numbers", W(R"({"alpha": 18446744073709551615})")},
        {"numbers int64 max", W(R"({"alpha": 9223372036854775807})")},
        {"numbers int64 min", W(R"({"alpha": -9223372036854775808})")},
        {"numbers below int64", W(R"({"alpha": -9223372036854775809})")},
        {"numbers beyond uint64", W(R"({"alpha": 123456789012345678901234567890})")},
        {"numbers minus zero", W(R"({"alpha": -0})")},
        {"numbers tiny", W(R"({"alpha": 1e-400})")},
        {"numbers exponent", W(R"({"alpha": -1.5E+3})")},
        {"numbers fraction", W(R"({"alpha": 0.1})")},
        {"float positions", R"({"root": {"position": [18446744073709551615, -9223372036854775808, 0.1]}})"},
        {"struct list", W(R"({"entries": [{"label": "z", "id": 1}, {"id": 2, "label": "y"}, {}]})")},
        {"asset keys any order", W(R"({"sprite": {"path": "p", "asset": "sprite"}})")},
        {"empty objects", R"({"root": {"components": [{"type": "Widget", "fields": {}}], "children": []}})"},
        {"bom", "\xEF\xBB\xBF{\"root\": {}}"},
        {"scene", R"({"name": "S", "roots": [{"name": "A", "components": [{"type": "Widget", "fields":
            {"target": {"ref": "B/C"}}}]}, {"name": "B", "children": [{"name": "C"}]}], "root": 5})", true},
        {"scene without roots", R"({"root": {}})", true},
        {"scene roots not a list", R"({"roots": {}})", true},
        {"scene empty", R"({"roots": []})", true},
        {"scene bad root", R"({"roots": [{"name": "A"}, 5]})", true},
        // Refusals: malformed text comes first, whatever else is wrong.
        {"empty", ""},
        {"open", "{"},
        {"trailing text", R"({"root": {}} x)"},
        {"trailing comma", R"({"root": {"name": "a",}})"},
        {"comment", R"({"root": {} /* c */})"},
        {"single quotes", R"({'root': {}})"},
        {"huge number", R"({"root": {}, "name": 1e400})"},
        {"lone surrogate", R"({"root": {"name": "\ud800"}})"},
        {"low surrogate first", R"({"root": {"name": "\udc00\ud800"}})"},
        {"bad escape", R"({"root": {"name": "\x"}})"},
        {"short unicode escape", R"({"root": {"name": "\u12"}})"},
        {"overlong utf-8", "{\"root\": {\"name\": \"\xC0\x80\"}}"},
        {"utf-8 surrogate", "{\"root\": {\"name\": \"\xED\xA0\x80\"}}"},
        {"utf-8 beyond", "{\"root\": {\"name\": \"\xF4\x90\x80\x80\"}}"},
        {"utf-8 cut", "{\"root\": {\"name\": \"\xE7\xA1\"}}"},
        {"control character", "{\"root\": {\"name\": \"a\tb\"}}"},
        {"leading zero", R"({"root": {"layer": 01}})"},
        {"bare minus", R"({"root": {"layer": -}})"},
        {"dot without digits", R"({"root": {"position": [1., 2, 3]}})"},
        {"exponent without digits", R"({"root": {"position": [1e, 2, 3]}})"},
        {"nan", R"({"root": {"position": [NaN, 2, 3]}})"},
        {"bad literal", R"({"root": {"active": tru}})"},
        {"refused part then malformed", R"({"zz": 1, "root": {"name": 5}, )"},
        {"deep and malformed", std::string(100, '[') + "}"},
        // Refusals in order: the first in the order of the members' names, the node's own keys
        // before its children, the type of a component before its other keys.
        {"not an object", "[1, 2]"},
        {"no root", "{}"},
        {"unknown top key before the root's fault", R"({"root": {"name": 5}, "aa": 1, "zz": 2})"},
        {"node keys by name", R"({"root": {"name": 5, "active": "x"}})"},
        {"node keys before children", R"({"root": {"children": [{"name": 7}], "tag": 5}})"},
        {"unknown node key placed by name", R"({"root": {"zz": 1, "bb": 2, "layer": "x"}})"},
        {"unknown node key first", R"({"root": {"layer": "x", "aa": 1}})"},
        {"child fault names its parents",
         R"({"root": {"children": [{"children": [{"name": 1}], "name": "B"}, {"name": 2}], "name": "A"}})"},
        {"second child fault", R"({"root": {"name": "A", "children": [{"name": "B"}, {"layer": 1.5}]}})"},
        {"scene child fault", R"({"roots": [{"name": "A"}, {"name": "B", "children": [{"tag": []}]}]})", true},
        {"layer out of range", R"({"root": {"layer": 32}})"},
        {"layer negative", R"({"root": {"layer": -1}})"},
        {"layer beyond int64", R"({"root": {"layer": 18446744073709551615}})"},
        {"layer a float", R"({"root": {"layer": 1.0}})"},
        {"layer text", R"({"root": {"layer": "1"}})"},
        {"position short", R"({"root": {"position": [1, 2]}})"},
        {"position short with text", R"({"root": {"position": [1, "a"]}})"},
        {"position text", R"({"root": {"position": [1, "a", 3]}})"},
        {"position nested", R"({"root": {"position": [1, [2], 3]}})"},
        {"position not a list", R"({"root": {"position": {"x": 1}}})"},
        {"active a number", R"({"root": {"active": 1}})"},
        {"tag null", R"({"root": {"tag": null}})"},
        {"node not an object", R"({"root": "A"})"},
        {"child not an object", R"({"root": {"children": [true]}})"},
        {"components not a list", R"({"root": {"components": {}}})"},
        {"component not an object", R"({"root": {"components": [5]}})"},
        {"component without type", R"({"root": {"components": [{"fields": {"dept": 1}}]}})"},
        {"component type not text", R"({"root": {"components": [{"type": 5}]}})"},
        {"component type unknown after fields", R"({"root": {"components": [{"fields": {"dept": 1}, "type": "Nope"}]}})"},
        {"transform as component", R"({"root": {"components": [{"type": "Transform"}]}})"},
        {"component enabled before fields",
         R"({"root": {"components": [{"fields": {"dept": 1}, "type": "Widget", "enabled": "x"}]}})"},
        {"component unknown key first", R"({"root": {"components": [{"type": "Widget", "a": 1, "enabled": "x"}]}})"},
        {"component unknown key between",
         R"({"root": {"components": [{"type": "Widget", "f": 1, "fields": {"dept": 1}}]}})"},
        {"component unknown key last",
         R"({"root": {"components": [{"type": "Widget", "zz": 1, "fields": {"dept": 1}}]}})"},
        {"component unknown key alone", R"({"root": {"components": [{"type": "Widget", "zz": 1}]}})"},
        {"fields not an object", R"({"root": {"components": [{"type": "Widget", "fields": []}]}})"},
        {"fields by name", W(R"({"depth": "ten", "alpha": "x"})")},
        {"unknown field after a bad one", W(R"({"depth": "ten", "zzz": 1})")},
        {"unknown field before a bad one", W(R"({"depth": "ten", "aaa": 1})")},
        {"first component's fault", R"({"root": {"components": [{"type": "Widget", "fields": {"depth": "x"}}, {"type": "Nope"}]}})"},
        {"field out of range", W(R"({"depth": 1e20})")},
        {"struct member unknown", W(R"({"entries": [{"idd": 1}]})")},
        {"ref not text", W(R"({"target": {"ref": 1}})")},
        {"ref with more", W(R"({"target": {"ref": "", "x": 1}})")},
        {"ref component not text", W(R"({"target": {"component": 1, "ref": ""}})")},
        {"ref component a ref", W(R"({"target": {"component": {"ref": ""}, "ref": ""}})")},
        {"asset alone", W(R"({"sprite": {"asset": "s"}})")},
        {"asset with more", W(R"({"sprite": {"asset": "s", "path": "p", "x": 1}})")},
        {"asset kind not text", W(R"({"sprite": {"asset": 1, "path": "p"}})")},
        {"dangling reference", W(R"({"target": {"ref": "X/Y"}})")},
        {"reference to a missing component", W(R"({"buddy": {"ref": "", "component": "Panel"}})")},
        {"reference to an unknown type", W(R"({"buddy": {"ref": "", "component": "Nope"}})")},
        {"nested map fault", W(R"({"entries": [{"id": 1}, {"label": {"b": [1, {"c": "x"}], "a": 2}}]})")},
        {"value too deep", W(R"({"ids": )" + std::string(200, '[') + std::string(200, ']') + "}")},
        {"text too deep", R"({"root": )" + Nested(63, R"({"components": [{"type": "Widget", "fields": {"text": "a"}}]})") + "}"},
        {"reference at the depth bound", R"({"root": )" +
                                             Nested(62, R"({"components": [{"type": "Widget", "fields": {"target": {"ref": ""}}}]})") + "}"},
        {"nodes too deep", R"({"root": )" + Nested(70, "{}") + "}"},
        {"nodes at the depth bound", R"({"root": )" + Nested(63, "{}") + "}"},
        {"too deep then malformed", W(R"({"ids": )" + std::string(5000, '[') + std::string(4999, ']') + "}")},
    };
    // A difference in one document does not end the loop, so a single run lists all the documents
    // that differ.
    for (const auto& d : docs) ExpectSame(d);
}

// The count runs out at the very last child. The root takes the first slot, so 1,048,575 children
// fit beside it, and the one after them finds the table at its limit of 1,048,576. The text is
// only about 3 MB, far below the size limit, so it is the node count that refuses it.
TEST(TemplateSameness, TooManyNodesIsRefusedAfterTheKeysOfTheNodesAboveThem) {
    // One node more than a template may have: refused, unless a key of the root (read before
    // its children, wherever it stands in the text) is refused first.
    std::string children;
    // Empty objects are the shortest nodes there are. The first has no comma before it, as a
    // leading comma would make the text malformed and the count would never be reached.
    for (size_t i = 0; i < (1u << 20); ++i) children += i ? ",{}" : "{}";
    ExpectSame({"too many nodes", R"({"root": {"children": [)" + children + "]}}"});
    // Here "tag" is not text. The reference reads the root's own keys before any child, so it
    // refuses the tag and never gets to the count, even though the tag comes after a million nodes
    // in the text. A reader that goes through the text from front to back has to hold back its
    // verdict on the children to agree.
    ExpectSame({"a key after them", R"({"root": {"children": [)" + children + R"(], "tag": 5}})"});
}

// Covers damage that the hand-written table does not list. The outcome of a changed document is
// not known beforehand and need not be, since the two readers only have to agree on it.
TEST(TemplateSameness, PrefixesAndByteFlipsReadAsTheReferenceReadsThem) {
    // Every prefix is a malformed document; a flipped byte can be anything from malformed
    // text to an unknown key, a wrong kind or a different value.
    const std::string full = kRich;
    // The lengths run 0, 5, 10 and so on, starting with the empty text. The full length is never
    // reached, so at least the last closing brace is missing. The step of 5 saves parses, and the
    // cuts still fall inside keys, numbers, escapes and multi-byte characters.
    for (size_t n = 0; n < full.size(); n += 5) ExpectSame({"prefix", full.substr(0, n)});
    // The masks change a byte in different ways. 0x01 turns the digit 2 into 3, a different value
    // in a document that is still well formed. 0x20 swaps the case of a letter, so "name" becomes
    // "Name", an unknown key, and it turns { into [. 0x5a changes four bits at once and makes an x
    // of a quote, which breaks the string around it.
    for (size_t i = 0; i < full.size(); ++i)
        for (unsigned char mask : {0x01, 0x20, 0x5a}) {
            // A fresh copy each time, so a document has exactly one changed byte and changes do
            // not add up.
            std::string flipped = full;
            flipped[i] = char(flipped[i] ^ mask);
            ExpectSame({"flip", flipped});
            // Ends the test at the first difference, because one cause would likely show at many
            // bytes and bury the report. HasFailure covers the whole test, so a failed prefix also
            // stops the loop after its first flip.
            if (::testing::Test::HasFailure()) {
                // Prints the position, the mask and the whole changed text, enough to add the
                // document to the table above as a case of its own. The trace label "flip" is the
                // same for all of them and would not tell them apart.
                ADD_FAILURE() << "at byte " << i << " mask " << int(mask) << ": " << flipped;
                return;
            }
        }
}

}  // namespace
