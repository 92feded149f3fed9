/*
 * Fills three callback slots on the camera rig and the auto-run commands with lambdas that act on
 * the NPC dialog. Each lambda looks the dialog up when it fires and does nothing while there is
 * none.
 */
#include "features/npc/NpcLinks.h"

#include <memory>

#include "engine/object/GameObject.h"
#include "features/npc/pad_npc.h"
#include "ui/GUIManager.h"
#include "uikit/UIEventListener.h"
#include "world/player/AutoGameManager.h"
#include "world/player/FreeLookCam.h"

namespace {

pad_npc* Dialog() {
    GUIManager* g = GUIManager::Instance();
    // The cast also gives null for an empty pad reference, so callers need one check.
    return g ? dynamic_cast<pad_npc*>(g->GetPad_Npc().get()) : nullptr;
}

}  // namespace

void InstallNpcLinks() {
    FreeLookCam::NormalViewToNpcDialog = [](std::shared_ptr<CamSmChangeViewParam> view) {
        if (pad_npc* npc = Dialog()) npc->padBaseParam = std::move(view);
    };
    AutoGameCommand::NpcTalk = [] {
        pad_npc* npc = Dialog();
        if (npc && npc->IsShow()) npc->OnClickOk();
    };
    // A timeline line goes on as a tap on the dialog's background does.
    AutoGameCommand::PlotTalk = [] {
        pad_npc* npc = Dialog();
        if (!npc || !npc->IsShow() || !npc->bg) return;
        engine::Ref<UIEventListener> listener = UIEventListener::Get(npc->bg);
        if (listener && listener->onClick) listener->onClick(npc->bg);
    };
}
