#pragma once
// The dialog tip as the tips layer ships it, taken out of its layer so a test's own tip manager
// can hold it. Null when the template or its dialog is missing.
#include <cstdlib>
#include <filesystem>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "ui/tips/UIToolDialogTip.h"

namespace uitest {

// `layer` keeps the rest of the copied tips layer alive for the test's length.
inline engine::Ref<UIToolDialogTip> ShippedDialogTip(engine::Ref<engine::GameObject>& layer) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto tree = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
    if (!tree) return {};
    layer = tree->Instantiate();
    engine::Ref<engine::Transform> node = layer ? layer->transform()->Find("ToolDialogTip") : engine::Ref<engine::Transform>();
    if (!node) return {};
    node->SetParent(engine::Ref<engine::Transform>());
    return node->gameObject()->GetComponent<UIToolDialogTip>();
}

}  // namespace uitest
