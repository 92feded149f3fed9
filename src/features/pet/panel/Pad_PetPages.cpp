// The pet panel's pages: which page each tab shows, and the page calls of the pet messages.
#include "features/pet/panel/Pad_Pet.h"

#include "common/CorvEventFrame/MsgParams.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/FeedOrEvoPetInfo.h"
#include "features/pet/PadPetEvents.h"
#include "features/pet/panel/PetLoft.h"
#include "features/pet/panel/PetSkill.h"
#include "features/pet/panel/PetWash.h"
#include "features/pet/panel/Pet_Book.h"
#include "features/pet/panel/Pet_Evo.h"
#include "features/pet/panel/Pet_EvoTwo.h"
#include "features/pet/panel/Pet_Expedition.h"
#include "features/pet/panel/Pet_Feed.h"
#include "features/pet/panel/Pet_HandBookList.h"
#include "features/pet/panel/Pet_Loft.h"
#include "features/pet/panel/Pet_UpLevel.h"
#include "features/pet/panel/Pet_UpStar.h"
#include "hotfix/Hook.h"

using Tab = Pad_Pet::DevelopEnum;
using Ev = PadPetEvents;

namespace {
// Searches only while the reference is empty, so a page that is already set is kept and calling
// BindPages again only looks for those still absent.
template <class T>
void Find(const Pad_Pet& pad, engine::Ref<T>& page) {
    if (!page) page = pad.GetComponentInChildren<T>(true);
}

// The reference is tested before IsShow, so a page that was not found counts as hidden and callers
// need no test of their own.
template <class T>
bool Shown(const engine::Ref<T>& page) {
    return page && page->IsShow();
}

// The pet of a wash message; absent when the pet is not owned any more.
PlayerPetPtr WashPet(CorvEventFrame::MsgBase& msg) {
    // The cast gives null when the message carries some other payload, so the wash page gets the
    // same null pet for a foreign payload as for an absent pet.
    auto* one = dynamic_cast<MsgOneParam<PlayerPetPtr>*>(&msg);
    return one ? one->Data() : nullptr;
}
}  // namespace

// A page that is not found stays an empty reference. The page calls below test for that, so one
// absent page makes its own calls do nothing and leaves the others working.
void Pad_Pet::BindPages() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__BindPages_Void__Delegate", this);
    Find(*this, Feed);
    Find(*this, Evo);
    Find(*this, Evo2);
    Find(*this, UpLevel);
    Find(*this, UpStar);
    Find(*this, Loft);
    Find(*this, HandBookList);
    Find(*this, Expedition);
    Find(*this, Book);
    Find(*this, PetSkill);
    Find(*this, PetLoft);
    Find(*this, PetWash);
}

// Covers the main page of five tabs; any other value matches no case and changes nothing. The
// pages of the second panel are not hidden here, because ShowSecondPage switches those among
// themselves.
void Pad_Pet::HidePage(DevelopEnum tab) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__HidePage_DevelopEnum_Void__Delegate", this, tab);
    switch (tab) {
        case Tab::FEED:
            if (Feed) Feed->ShowPage(false);
            break;
        case Tab::UPLEVEL:
            if (UpLevel) UpLevel->ShowPage(false);
            break;
        case Tab::UPSTAR:
            if (UpStar) UpStar->ShowPage(false);
            break;
        case Tab::LOFT:
            if (Loft) Loft->ShowPage(false);
            break;
        case Tab::EXPEDITION:
            if (Expedition) Expedition->ShowPage(false);
            break;
    }
}

// Fills the pages that show one pet. The LOFT and EXPEDITION tabs end in the default case, since
// ShowLoft and ShowExpedition serve them without a pet.
void Pad_Pet::ShowListPagePet(DevelopEnum tab, const PlayerPetPtr& pet, bool refresh) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__ShowListPagePet_DevelopEnum_Object_Boolean_Void__Delegate", this, tab, pet,
                     refresh);
    switch (tab) {
        case Tab::FEED:
            // Only the feed page is told whether this is a refresh; the other two take just the
            // pet.
            if (Feed) Feed->ShowPetInfo(pet, refresh);
            break;
        case Tab::UPLEVEL:
            if (UpLevel) UpLevel->ShowPetInfo(pet);
            break;
        case Tab::UPSTAR:
            if (UpStar) UpStar->ShowPetInfo(pet);
            break;
        default: break;
    }
}

// The flag goes straight to the page. RefreshHomeList makes the same call with false, and only
// while the page shows.
void Pad_Pet::ShowLoft(bool reset) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__ShowLoft_Boolean_Void__Delegate", this, reset);
    if (Loft) Loft->SetLoft(reset);
}

void Pad_Pet::ShowExpedition() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__ShowExpedition_Void__Delegate", this);
    if (Expedition) Expedition->ShowPage(true);
}

void Pad_Pet::ShowSecondPage(engine::Ref<PageBase> page) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__ShowSecondPage_Object_Void__Delegate", this, page);
    // Tested before anything is touched, so a request for an absent page leaves the second panel
    // and its current page as they were.
    if (!page) {
        engine::LogError("pet panel: the second panel has no such page");
        return;
    }
    if (SecondPanel) SecondPanel->SetActive(true);
    // The four references have different types; as PageBase they can be compared with the
    // requested page and hidden in one loop.
    const engine::Ref<PageBase> pages[] = {Book.as<PageBase>(), PetSkill.as<PageBase>(), PetLoft.as<PageBase>(),
                                           PetWash.as<PageBase>()};
    // At most the requested page stays open. It is skipped here, so asking for the page that
    // already shows does not hide it first, but ShowPage(true) still runs on it again. For PetLoft
    // that means a new read of the home and a dropped selection.
    for (const engine::Ref<PageBase>& other : pages)
        if (other && other != page && other->IsShow()) other->ShowPage(false);
    page->ShowPage(true);
}

void Pad_Pet::HideBook() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__HideBook_Void__Delegate", this);
    // Switches the object off directly, so the book's ShowPage(false) does not run here, unlike in
    // HidePage and ShowSecondPage.
    if (Book) Book->gameObject()->SetActive(false);
}

// The list gets the panel's current SelectInfo, so that has to be set before this call.
// RefreshHandBook uses the same path with selectFirst false.
void Pad_Pet::ShowHandBook(bool selectFirst) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__ShowHandBook_Boolean_Void__Delegate", this, selectFirst);
    if (HandBookList) HandBookList->ShowPetInfo(SelectInfo, selectFirst);
}

void Pad_Pet::OpenEvoOne(const FeedOrEvoPetInfo& info) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__OpenEvoOne_FeedOrEvoPetInfo_Void__Delegate", this, &info);
    // The page is handed the address of the caller's object, which is valid only as long as the
    // caller keeps that object.
    if (Evo) Evo->OpenEvoInfo(&info);
}

void Pad_Pet::OpenEvoTwo(const FeedOrEvoPetInfo& info) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__OpenEvoTwo_FeedOrEvoPetInfo_Void__Delegate", this, &info);
    if (Evo2) Evo2->OpenEvoInfo(&info);
}

void Pad_Pet::RefreshFeed(const PlayerPetPtr& pet) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__RefreshFeed_PlayerPetInfo_Void__Delegate", this, pet);
    // There is no visibility test here, unlike in the refreshes that follow: a hidden feed page is
    // filled too.
    if (Feed) Feed->ShowPetInfo(pet, true);
}

void Pad_Pet::RefreshUplevel(const PlayerPetPtr& pet) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__RefreshUplevel_PlayerPetInfo_Void__Delegate", this, pet);
    // A hidden page is skipped; ShowListPagePet fills it with a pet when its tab is used.
    if (Shown(UpLevel)) UpLevel->ShowPetInfo(pet);
}

void Pad_Pet::RefreshUpStar(const PlayerPetPtr& pet) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__RefreshUpStar_PlayerPetInfo_Void__Delegate", this, pet);
    if (Shown(UpStar)) UpStar->ShowPetInfo(pet);
}

void Pad_Pet::RefreshHomeList() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__RefreshHomeList_Void__Delegate", this);
    // This is the tab's own Loft page. The PetLoft page of the second panel is refreshed
    // separately, by RouteToPages.
    if (Shown(Loft)) Loft->SetLoft(false);
}

void Pad_Pet::RefreshHandBook() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__RefreshHandBook_Void__Delegate", this);
    if (Shown(HandBookList)) HandBookList->ShowPetInfo(SelectInfo, false);
}

// The messages the pages react to beyond the panel's own handling; the second panel's pages
// follow the replies while they show.
void Pad_Pet::RouteToPages(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__RouteToPages_MsgBase_Void__Delegate", this, &msg);
    switch (static_cast<Ev>(msg.msgId)) {
        // The two expedition cases run even while that page is hidden; the cases after them act
        // only on a page that shows.
        case Ev::RefreshExpectidion:
            if (Expedition) Expedition->RefreshSelect();
            break;
        case Ev::RefreshExpectidionMapTitle:
            if (Expedition) Expedition->RefreshMapTitle();
            break;
        // Skipping a hidden PetLoft loses nothing, because its ShowPage reads the home again.
        case Ev::RefreshHomeList:
            if (Shown(PetLoft)) PetLoft->Refresh();
            break;
        // Both messages end in the same redraw, and nothing is taken from the message itself.
        case Ev::UpGradeSkillRes:
        case Ev::ChangeUseSkill:
            if (Shown(PetSkill)) PetSkill->RefreshSkill();
            break;
        // The two wash messages carry their pet the same way but call different methods:
        // RefreshWash for the result, Refresh for the save.
        case Ev::WashRes:
            if (Shown(PetWash)) PetWash->RefreshWash(WashPet(msg));
            break;
        case Ev::WashSave:
            if (Shown(PetWash)) PetWash->Refresh(WashPet(msg));
            break;
        default: break;
    }
}

void Pad_Pet::RefreshCurPadGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__RefreshCurPadGoldAndItem_Void__Delegate", this);
    switch (_curTogEnum) {
        // The feed tab stands for the two evolution pages here. activeInHierarchy is also false
        // when a parent is switched off, so a page under a closed panel is not redrawn.
        case Tab::FEED:
            if (Evo && Evo->gameObject()->activeInHierarchy()) Evo->RefreshGoldAndItem();
            if (Evo2 && Evo2->gameObject()->activeInHierarchy()) Evo2->RefreshGoldAndItem();
            break;
        case Tab::UPSTAR:
            if (UpStar) UpStar->RefreshGoldAndItem();
            break;
        case Tab::UPLEVEL:
            if (UpLevel) UpLevel->RefreshGoldAndItem();
            break;
        case Tab::EXPEDITION:
            if (Expedition) Expedition->RefreshGoldAndItem();
            break;
        default: break;
    }
}
