// The pet panel's pages: which page object each tab shows, and the page calls of the messages.
#include "features/pet/panel/Pad_Pet.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "features/pet/FeedOrEvoPetInfo.h"
#include "features/pet/PadPetEvents.h"
#include "hotfix/Hook.h"

void Pad_Pet::BindPages() {}
void Pad_Pet::HidePage(DevelopEnum) {}
void Pad_Pet::ShowListPagePet(DevelopEnum, const PlayerPetPtr&, bool) {}
void Pad_Pet::ShowLoft(bool) {}
void Pad_Pet::ShowExpedition() {}
void Pad_Pet::ShowBook() {}
void Pad_Pet::HideBook() {}
void Pad_Pet::ShowHandBook(bool) {}
void Pad_Pet::RouteToPages(CorvEventFrame::MsgBase&) {}
void Pad_Pet::RefreshFeed(const PlayerPetPtr&) {}
void Pad_Pet::RefreshUplevel(const PlayerPetPtr&) {}
void Pad_Pet::RefreshUpStar(const PlayerPetPtr&) {}
void Pad_Pet::RefreshHomeList() {}
void Pad_Pet::RefreshHandBook() {}
void Pad_Pet::OpenEvoOne(const FeedOrEvoPetInfo&) {}
void Pad_Pet::OpenEvoTwo(const FeedOrEvoPetInfo&) {}
void Pad_Pet::RefreshCurPadGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__RefreshCurPadGoldAndItem_Void__Delegate", this);
}
