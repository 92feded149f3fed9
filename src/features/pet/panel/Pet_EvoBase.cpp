/*
 * Runs the shared course of an evolution page: the first opening triggers InitPage, then the
 * window and the page are shown and ShowPaths lets the subclass fill its previews. The widgets are
 * reached through Widgets(), with empty entries passed over. Every finished widget leads back into
 * OnClickClose, the method the close button is wired to, so both ways of leaving hide the same
 * things.
 */
#include "features/pet/panel/Pet_EvoBase.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/FeedOrEvoPetInfo.h"
#include "features/pet/panel/EvoSimple.h"
#include "features/pet/panel/FeedPageCalls.h"
#include "features/pet/panel/Pet_Feed.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"
#include "ui/utility/UIConst.h"

using engine::Field;
using engine::Method;
using engine::Ref;

CORV_TYPE(Pet_EvoBase, PageBase, Field("FatherPanel", &Pet_EvoBase::FatherPanel),
          Field("FatherPad", &Pet_EvoBase::FatherPad), Field("FeedPanel", &Pet_EvoBase::FeedPanel),
          Field("TempBagitem", &Pet_EvoBase::TempBagitem), Field("Title", &Pet_EvoBase::Title),
          Field("CloseBtn", &Pet_EvoBase::CloseBtn), Field("Tips", &Pet_EvoBase::Tips),
          Method("OnClickClose", &Pet_EvoBase::OnClickClose));

void Pet_EvoBase::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pet_EvoBase__InitGameObject_Void__Delegate", this);
    for (const Ref<EvoSimple>& w : Widgets()) {
        if (!w) continue;
        // The pad and the item template are assigned ahead of Init, so they are in place for
        // whatever the widget sets up there.
        w->FatherPad = FatherPad;
        w->TempBagitem = TempBagitem;
        w->Init();
        Ref<Pet_EvoBase> self(this);
        w->FinAct = [self] {
            if (self) self->OnClickClose();
        };
    }
}

void Pet_EvoBase::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pet_EvoBase__InitLanguage_Void__Delegate", this);
    feedpage::SetLab(Title, feedpage::Pet("PetEvo"));
    feedpage::SetLab(Tips, std::string(UIConst::Font_C17) + feedpage::Pet(TipKey()));
}

void Pet_EvoBase::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pet_EvoBase__InitUiEvents_Void__Delegate", this);
    // The handler is given by name, the same name under which CORV_TYPE registers the method
    // above.
    feedpage::Wire(CloseBtn, Ref<engine::Behaviour>(this), "OnClickClose");
}

void Pet_EvoBase::OpenEvoInfo(const FeedOrEvoPetInfo* info) {
    CORV_HOTFIX_HOOK(void, "__Pet_EvoBase__OpenEvoInfo_FeedOrEvoPetInfo_Void__Delegate", this, info);
    // The flag drops before InitPage runs, so an opening from inside the set-up would not start it
    // again.
    if (_first) {
        _first = false;
        InitPage();
    }
    feedpage::Show(FatherPanel, true);
    ShowPage(true);
    ShowPaths(info);
}

void Pet_EvoBase::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pet_EvoBase__RefreshGoldAndItem_Void__Delegate", this);
    for (const Ref<EvoSimple>& w : Widgets())
        if (w) w->RefreshGoldAndItem();
}

void Pet_EvoBase::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pet_EvoBase__OnClickClose_Void__Delegate", this);
    feedpage::Show(FatherPanel, false);
    ShowPage(false);
    feedpage::ClickSound();
}
