#pragma once
// The PvP battle and result pages ship only as nodes of the instance guide's and the end panel's
// templates. A test takes its page out of a fresh copy of the host, so it checks the very node the
// running client shows; the rest of the host is dropped before any of it wakes.
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"

namespace hostedpage {

inline constexpr std::string_view kGuide = "src/features/instance/guide/ui/Pad_CopyGuide.json";
inline constexpr std::string_view kEnd = "src/features/instance/guide/ui/pad_CopyEnd.json";

// The source tree the templates are read from.
inline std::filesystem::path SourceDir() {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    return src ? src : ".";
}

// The node at `node` (a path under the host's root) as a root of its own, or empty when the host
// does not load or has no such node.
inline engine::Ref<engine::GameObject> Take(std::string_view host, std::string_view node) {
    auto t = engine::Template::Load(SourceDir() / host);
    if (!t) return {};
    engine::Ref<engine::GameObject> whole = t->Instantiate();
    if (!whole) return {};
    engine::Ref<engine::Transform> page = whole->transform()->Find(node);
    // Local values kept: the page sits where the host places it.
    if (page) page->SetParent({}, false);
    engine::DestroyImmediate(engine::Ref<engine::Object>(whole));
    return page ? page->gameObject() : engine::Ref<engine::GameObject>();
}

}  // namespace hostedpage
