/*
 * Handles the scripted "model" verb: Model picks the subcommand, and Show parses the numbers,
 * finds or builds the panel and hands the styles to its GuiModelBag. The panel is looked up by its
 * scene path on each call, so no pointer to it is kept between commands.
 */
#include "app/ModelInputVerbs.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/input/InputCommands.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "ui/GuiModelBag.h"
#include "uikit/UIPanel.h"
#include "world/entity/ModelEquipInfo.h"

namespace app {
namespace {

constexpr const char* kPanel = "Pad_RoleModel";

bool ParseInt(const std::string& text, int& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be consumed: "12a" stops at the "a" and is refused, as is an empty
    // string.
    return ec == std::errc() && p == text.data() + text.size();
}

bool Show(const std::vector<std::string>& args, std::string* error) {
    // Styles left out stay 0: "show 1 0 5" gives {1, 0, 5, 0, 0}.
    int v[5] = {0, 0, 0, 0, 0};
    if (args.size() < 3 || args.size() > 6) {
        *error = "use: model show JOB SEX [CLOTH [WEAPON [WING]]]";
        return false;
    }
    // args[0] is the word "show", so argument i lands in v[i - 1]; the limit of six arguments
    // keeps this inside the five slots.
    for (size_t i = 1; i < args.size(); ++i)
        if (!ParseInt(args[i], v[i - 1])) {
            *error = "model show: '" + args[i] + "' is not a number";
            return false;
        }
    engine::Ref<engine::GameObject> root = engine::FindObject("UI Root");
    engine::Ref<engine::GameObject> panel = engine::FindObject(std::string("UI Root/") + kPanel);
    // A panel that is already there is reused, so a second show dresses the same model view
    // instead of stacking another.
    if (!panel) {
        panel = engine::GameObject::Create(kPanel, root ? root->transform() : engine::Ref<engine::Transform>());
        panel->AddComponent<UIPanel>();
        engine::GameObject::Create("Model", panel->transform())->AddComponent<GuiModelBag>();
    }
    panel->SetActive(true);
    // The child name must stay the same as the one given at creation above.
    engine::Ref<GuiModelBag> bag = panel->transform()->Find("Model")->gameObject()->GetComponent<GuiModelBag>();
    ModelEquipInfo info;
    info.Job = v[0];
    info.Sex = v[1];
    info.ClothStyle = v[2];
    info.RightWeaponStyle = v[3];
    info.WingsStyle = v[4];
    bag->SpawnGuiCharModel(info, 150, {}, 0, 0);
    return true;
}

bool Model(const std::vector<std::string>& args, std::string* error) {
    if (!args.empty() && args[0] == "show") return Show(args, error);
    if (!args.empty() && args[0] == "close") {
        // Closing with no panel open still counts as success, so a script may close without
        // checking first.
        if (engine::Ref<engine::GameObject> panel = engine::FindObject(std::string("UI Root/") + kPanel))
            engine::Destroy(engine::Ref<engine::Object>(panel));
        return true;
    }
    *error = "use: model show JOB SEX [CLOTH [WEAPON [WING]]] | model close";
    return false;
}

const bool kRegistered = (ModelInputVerbs::Register(), true);

}  // namespace

void ModelInputVerbs::Register() { engine::InputCommands::Register("model", Model); }

}  // namespace app
