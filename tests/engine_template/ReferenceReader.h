#pragma once
// The reference template reader (whole-document JSON walk) for sameness tests.
#include <string>
#include <string_view>
#include <vector>

#include "engine/template/Template.h"

namespace reference {

// What the reader made of a document: the node table, or the refusal's reason (the text
// after "template NAME refused: ").
struct ReferenceTemplate {
    std::vector<engine::Template::Node> nodes_;
    std::vector<int> parents_;
    std::vector<int> roots_;
    std::string error;
};

ReferenceTemplate ReferenceParse(std::string_view json, bool scene);

}  // namespace reference

namespace reference {

// Both readers' view of a document: one line per node (every member and field value written
// exactly), or "refused: REASON".
std::vector<std::string> DumpReference(std::string_view json, bool scene);
std::vector<std::string> DumpCurrent(std::string_view json, bool scene);

}  // namespace reference
