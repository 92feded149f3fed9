/*
 * Draws two debug buttons and passes the choice to the objects listed by the installed callback,
 * which is asked afresh on each press.
 */
#include "common/SceneTestTools.h"

#include "engine/dump/GUI.h"
#include "hotfix/Hook.h"

namespace {

SceneTestTools::Targets& Listed() {
    static SceneTestTools::Targets f;
    return f;
}

}  // namespace

void SceneTestTools::SetTargets(Targets f) {
    Listed() = std::move(f);
}

void SceneTestTools::OnGUI() {
    if (engine::GUI::Button(engine::Rect(400, 500, 100, 50), "关闭界面")) ShowAll(false);
    if (engine::GUI::Button(engine::Rect(900, 500, 100, 50), "打开界面")) ShowAll(true);
}

void SceneTestTools::ShowAll(bool show) {
    // Until a callback is installed, a press changes nothing.
    if (!Listed()) return;
    for (engine::Ref<engine::GameObject>& go : Listed()())
        if (go) go->SetActive(show);
}
