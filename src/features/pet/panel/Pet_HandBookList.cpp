/*
 * Fills one page with the links of a pet and draws the attributes of the link that is chosen. The
 * entries are made once and then reused: a fill copies the links, hands one to each entry by index
 * and hides the spare entries. Each entry is given a reference back to the page, and SelectPet
 * draws the attribute rows for the link passed to it.
 */
#include "features/pet/panel/Pet_HandBookList.h"

#include <string>

#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/PetData.h"
#include "features/pet/panel/Pet_HandBook.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

CORV_TYPE(Pet_HandBookList, PageBase, engine::Field("Title", &Pet_HandBookList::Title),
          engine::Field("Tips", &Pet_HandBookList::Tips), engine::Field("Close", &Pet_HandBookList::Close),
          engine::Field("Mask", &Pet_HandBookList::Mask),
          engine::Field("Father", &Pet_HandBookList::Father), engine::Field("SelectBg", &Pet_HandBookList::SelectBg),
          engine::Field("BookGrid", &Pet_HandBookList::BookGrid),
          engine::Field("TempBook", &Pet_HandBookList::TempBook), engine::Field("Grid", &Pet_HandBookList::Grid),
          engine::Field("AttIcons", &Pet_HandBookList::AttIcons), engine::Field("AttLabs", &Pet_HandBookList::AttLabs),
          engine::Method("OnClickClose", &Pet_HandBookList::OnClickClose));

namespace {
std::string Text(std::string_view key) { return common::GameTexts::Language("Pet", key); }

template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
}  // namespace

void Pet_HandBookList::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pet_HandBookList__InitGameObject_Void__Delegate", this);
    // Without a grid the entry list stays empty, so the fill loop in ShowPetInfo simply has
    // nothing to run over.
    if (!BookGrid) {
        engine::LogError("pet handbook: the page has no link grid");
        return;
    }
    // The entries are read back from the grid's children, and their order there decides which link
    // index each one shows.
    UIUtility::GeneratePrefab(kMaxLinks, TempBook, BookGrid->transform(), nullptr, true);
    _bookList = BookGrid->gameObject()->GetComponentsInChildren<Pet_HandBook>(true);
    for (const engine::Ref<Pet_HandBook>& entry : _bookList)
        if (entry) entry->FatherPad = engine::Ref<Pet_HandBookList>(this);
    BookGrid->Reposition();
}

void Pet_HandBookList::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pet_HandBookList__InitLanguage_Void__Delegate", this);
    if (Title) Title->SetText(Text("PetLinkTitle"));
    // The prefix is added here so that the language text need not carry it.
    if (Tips) Tips->SetText("[E74444]" + Text("HandBookTip"));
}

void Pet_HandBookList::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pet_HandBookList__InitUiEvents_Void__Delegate", this);
    engine::Ref<Pet_HandBookList> self(this);
    // Both buttons get the same handler, which tests its reference to the page on each click
    // before using it.
    for (const engine::Ref<UIButton>& button : {Close, Mask})
        if (button)
            EventDelegate::Set(button->onClick, EventDelegate(
                                                    [self] {
                                                        if (self) self->OnClickClose();
                                                    },
                                                    this, "close"));
}

void Pet_HandBookList::Init() {
    CORV_HOTFIX_HOOK(void, "__Pet_HandBookList__Init_Void__Delegate", this);
    if (!_first) return;
    // Cleared before InitPage runs, so a nested call to Init returns at once instead of building
    // the page twice.
    _first = false;
    InitPage();
}

// A null pet or a pet without links returns before _pet and _links are touched, so the page keeps
// its earlier content. With reset the first entry is also clicked, which moves the choice to the
// first link.
void Pet_HandBookList::ShowPetInfo(const PlayerPetPtr& pet, bool reset) {
    CORV_HOTFIX_HOOK(void, "__Pet_HandBookList__ShowPetInfo_PlayerPetInfo_Boolean_Void__Delegate", this, pet, reset);
    Init();
    if (!pet) return;
    // The links are read from the handbook snapshot, which the red-dot pass builds; a page shown
    // before any pass builds it here rather than reporting the pet as linkless.
    if (PetData* data = PetData::Get(); data && !data->PetHandBooks) data->GetIllustratedData();
    const std::optional<std::vector<const PetHandBookInfo*>> links = pet->GetOwnBookInfos();
    // A missing list and an empty one are treated alike: the player gets a message and the page is
    // not opened.
    if (!links || links->empty()) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(Text("NoHandBook"), PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
        return;
    }
    _pet = pet;
    _links.clear();
    // Links are copied by value, so the page holds no pointers into the snapshot. Null pointers
    // are dropped and the rest close up: {a, null, b} becomes entries 0 and 1.
    for (const PetHandBookInfo* link : *links)
        if (link) _links.push_back(*link);
    if (!gameObject()->activeSelf()) {
        if (Father) Father->SetActive(true);
        ShowPage(true);
    }
    if (_links.size() > _bookList.size())
        engine::LogWarningF("pet handbook: {} links for {} entries; the rest are not shown", _links.size(),
                            _bookList.size());
    // With 3 links and 20 entries, entries 0 to 2 are filled and 3 to 19 hidden; with 25 links the
    // last 5 are left out.
    for (size_t i = 0; i < _bookList.size(); ++i) {
        const engine::Ref<Pet_HandBook>& entry = _bookList[i];
        if (!entry) continue;
        const bool shown = i < _links.size();
        entry->gameObject()->SetActive(shown);
        if (!shown) continue;
        // The link must be set before the click below, which acts on the entry's current link.
        entry->SetInfo(_links[i]);
        if (reset && i == 0) entry->OnClickSelf();
    }
    if (BookGrid) BookGrid->Reposition();
}

void Pet_HandBookList::SelectPet(const PetHandBookInfo* link) {
    CORV_HOTFIX_HOOK(void, "__Pet_HandBookList__SelectPet_PetHandBookInfo_Void__Delegate", this, link);
    if (!link) return;
    // An active link that can still rise previews its next level; an inactive link or one at its
    // maximum shows Att.
    const pet::AttMap& atts = link->IsActive && !link->IsMax ? link->NextAtt : link->Att;
    SetAtt(&atts, AttIcons, AttLabs, Grid);
}

void Pet_HandBookList::SetAtt(const pet::AttMap* atts, const std::vector<engine::Ref<UISprite>>& icons,
                              const std::vector<engine::Ref<UILabel>>& labels, engine::Ref<UIGrid> grid) {
    CORV_HOTFIX_HOOK(void, "__Pet_HandBookList__SetAtt_Dictionary_UISprite_arr__UILabel_arr__UIGrid_Void__Delegate",
                     this, atts, icons, labels, grid);
    // All rows are hidden first, so going from five attributes to two leaves no old icons in rows
    // 2 to 4.
    SetAttNull(icons);
    if (atts) {
        size_t i = 0;
        for (const auto& [id, value] : *atts) {
            if (i >= icons.size()) {
                engine::LogWarningF("pet handbook: {} attributes for {} rows", atts->Count(), icons.size());
                break;
            }
            if (icons[i]) {
                Show(icons[i], true);
                icons[i]->SetSpriteName(UIUtility::GetAttIconName(id));
            }
            // The label list is bounded on its own, because it may be shorter than the icon list.
            if (i < labels.size() && labels[i])
                labels[i]->SetText("[2E5B90]" + UIUtility::GetAttName(id) + " +" + common::NumberFormat::ToString(value));
            ++i;
        }
    }
    if (grid) grid->Reposition();
}

void Pet_HandBookList::SetAttNull(const std::vector<engine::Ref<UISprite>>& icons) {
    CORV_HOTFIX_HOOK(void, "__Pet_HandBookList__SetAttNull_UISprite_arr__Void__Delegate", this, icons);
    for (const engine::Ref<UISprite>& icon : icons) Show(icon, false);
}

void Pet_HandBookList::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pet_HandBookList__OnClickClose_Void__Delegate", this);
    // ShowPetInfo switches on both Father and the page, so closing switches off both.
    if (Father) Father->SetActive(false);
    ShowPage(false);
}
