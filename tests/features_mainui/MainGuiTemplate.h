#pragma once
// The main screen made from its template as the panel loader makes it (named, shown); the
// fixtures run one frame on it so that it is created, started and enabled.
#include <cstdlib>
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/template/Template.h"

inline engine::Ref<engine::GameObject> InstantiateMainGui() {
    const char* source = std::getenv("CORV_SOURCE_DIR");
    if (!source) return {};
    auto text =
        engine::files::ReadAllText(std::filesystem::path(source) / "src/features/mainui/ui/Pad_MainGUI.json");
    if (!text) return {};
    auto t = engine::Template::Parse(*text, "Pad_MainGUI.json");
    if (!t) return {};
    engine::Ref<engine::GameObject> go = t->Instantiate();
    if (!go) return {};
    go->SetName("Pad_MainGUI");
    go->SetActive(true);
    return go;
}
