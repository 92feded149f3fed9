/*
 * Installs a callback that looks up the panel and its model anew on every call and returns an
 * empty reference when either manager or panel is absent.
 */
#include "features/ghua/GhuaLinks.h"

#include "features/ghua/panel/Pad_Ghua.h"
#include "ui/GUIManager.h"
#include "ui/GuiModelBag.h"
#include "ui/tips/TipServices.h"

void InstallGhuaLinks() {
    TipServices::Get().ghuaBackModel = []() -> engine::Ref<GuiModelBag> {
        GUIManager* gui = GUIManager::Instance();
        auto* pad = gui ? dynamic_cast<Pad_Ghua*>(gui->_pad_GHua.get()) : nullptr;
        return pad ? pad->PlayerMode : engine::Ref<GuiModelBag>();
    };
}
