/*
 * Runs a page's load as a coroutine on the UI manager and reports its end to the caller.
 * LoadResource raises the loading mark and starts CheckResource, which lowers it again.
 * SendOpenMsg runs the base step before the page's own OpenStep.
 */
#include "features/welfare/panels/WellfarePage.h"

#include <exception>
#include <memory>

#include "common/GameEvents.h"
#include "common/eGameEventTypes.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"

namespace {
void ChildLogo(bool show) { GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ShowChildLoadResouseLogo, show); }
}  // namespace

void WellfarePage::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__WellfarePage__LoadResource_Action_Void__Delegate", this, act);
    try {
        // A page already loaded runs the action at once, with no new requests and no loading mark.
        if (IsDone) {
            if (act) act();
            return;
        }
        ChildLogo(true);
        GUIManager* ui = GUIManager::Instance();
        if (!ui) throw std::runtime_error("no UI manager to run the page's load on");
        ui->StartCoroutine(CheckResource(engine::Ref<WellfarePage>(this), std::move(act)));
    } catch (const std::exception& e) {
        engine::LogErrorF("WellfarePage: {}", e.what());
        throw;
    }
}

engine::Routine WellfarePage::CheckResource(engine::Ref<WellfarePage> page, std::function<void()> act) {
    if (!page) co_return;
    // Shared with the callbacks, so a texture that answers after the run has ended still has a
    // valid counter to raise.
    auto completed = std::make_shared<int>(0);
    const std::vector<PageTexture> textures = page->PageTextures();
    const int target = int(textures.size());
    for (const PageTexture& t : textures) page->LoadTextureUi(t.widget, t.name, t.needMakePerfect, [completed] { ++*completed; });
    page->InitPage();
    page->AfterInitPage();
    // If all callbacks ran during the requests, or there were none, no frame is waited.
    while (*completed != target) {
        co_await engine::NextFrame{};
        // A page destroyed while it waits ends its run and takes its loading mark down.
        if (!page) {
            ChildLogo(false);
            co_return;
        }
    }
    page->IsDone = true;
    ChildLogo(false);
    if (act) act();
}

void WellfarePage::SendOpenMsg() {
    CORV_HOTFIX_HOOK(void, "__WellfarePage__SendOpenMsg_Void__Delegate", this);
    PageBase::SendOpenMsg();
    OpenStep();
}
