/*
 * Shows the role's card level and a grid of tiles, one per page, with progress and a click that
 * switches the panel to that page. Awake counts the collection table once and builds the tiles
 * from it; OnEnable then refreshes the level, the tile values and which tiles are visible. A
 * tile's number ties this together: it is its position in _pageList plus one, its object name, the
 * page asked of the card data and the index into the parent's Toggles.
 */
#include "features/card/panel/Card_FirstPage.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_tujian.h"
#include "config/tables/T_base_tujian_show.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/card/Pad_CardData.h"
#include "features/card/panel/CardPanelTools.h"
#include "features/card/panel/Pad_Card.h"
#include "features/login/HeadControl.h"
#include "hotfix/Hook.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"
#include "features/role/RoleInfo.h"

using engine::Field;
using namespace cardpanel;

CORV_TYPE(Card_FirstPage, engine::Behaviour, Field("Parent", &Card_FirstPage::Parent), Field("Head", &Card_FirstPage::Head),
          Field("Name", &Card_FirstPage::Name), Field("PlayerLvl", &Card_FirstPage::PlayerLvl),
          Field("FightLvl", &Card_FirstPage::FightLvl), Field("Progress", &Card_FirstPage::Progress),
          Field("ProLab", &Card_FirstPage::ProLab), Field("tempPage", &Card_FirstPage::tempPage),
          Field("Grid", &Card_FirstPage::Grid), Field("DesLab", &Card_FirstPage::DesLab),
          Field("SkillLab", &Card_FirstPage::SkillLab));

namespace {
// Returns an empty reference when the object or the named child is missing, so a template without
// one of these widgets still works: the users of the result check it.
template <class C>
engine::Ref<C> ChildComponent(const engine::Ref<engine::GameObject>& go, const char* name) {
    engine::Ref<engine::Transform> t = go ? go->transform()->Find(name) : engine::Ref<engine::Transform>();
    return t ? t->gameObject()->GetComponent<C>() : engine::Ref<C>();
}
}  // namespace

Card_FirstPage::TempPage::TempPage(engine::Ref<engine::GameObject> go) : Go(go) {
    // An empty object leaves all widget references empty, and SetInfo then skips them.
    if (!go) return;
    Bg = go->GetComponent<UISprite>();
    Title = ChildComponent<UILabel>(go, "title");
    ProLab = ChildComponent<UILabel>(go, "prolab");
    Pro = ChildComponent<UIProgressBar>(go, "pro");
}

// Fills the tile for page number index; max is the total to show, unless the card data supplies
// its own below.
void Card_FirstPage::TempPage::SetInfo(int32_t index, int32_t max) {
    CORV_HOTFIX_HOOK(void, "__Card_FirstPage_TempPage__SetInfo_Int32_Int32_Void__Delegate", this, index, max);
    Page = index;
    Pad_CardData* data = CardData();
    const int32_t value = data ? data->GetTypeExp(index) : 0;
    SetLabel(Title, Text("card", "tog_" + std::to_string(index)));
    // The two role card pages take their maximum from the card data, so the task count passed in
    // is replaced for them. Without card data the passed value stays.
    if (data && index == Pad_Card::kRoleCardTab1) max = data->GetMaxCardProgress(1);
    if (data && index == Pad_Card::kRoleCardTab2) max = data->GetMaxCardProgress(2);
    SetLabel(ProLab, std::to_string(value) + "/" + std::to_string(max));
    // Converted to float before dividing, since integer division would give 0 for any unfinished
    // page: 30 of 120 gives 0.25. A maximum of 0 shows an empty bar rather than dividing by zero.
    if (Pro) Pro->SetValue(max == 0 ? 0.0f : float(value) / float(max));
    if (Bg) Bg->SetSpriteName("page_" + std::to_string(index));
}

// Reserves room up front, so up to kPageCount tiles can be added without moving the existing ones.
Card_FirstPage::Card_FirstPage() { _pageList.reserve(kPageCount); }
Card_FirstPage::~Card_FirstPage() = default;

void Card_FirstPage::Awake() {
    CORV_HOTFIX_HOOK(void, "__Card_FirstPage__Awake_Void__Delegate", this);
    InitLanguage();
    InitPage();
}

void Card_FirstPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Card_FirstPage__InitLanguage_Void__Delegate", this);
    SetLabel(DesLab, Text("card_shouye", "des"));
    SetLabel(SkillLab, Text("card_shouye", "skilllab"));
    SetLabel(FightLvl, Text("card_shouye", "fightlvl"));
}

// Makes two counts in one pass over the table: rows with PAGE 0 give the number of tiles, and the
// tasks of every accepted row are added up per page. Three rows with PAGE 0 lead to tiles "1", "2"
// and "3".
void Card_FirstPage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__Card_FirstPage__InitPage_Void__Delegate", this);
    const auto* shows = LoadConfigManager::TujianShowContainer;
    if (shows) {
        for (const T_base_tujian_show& row : shows->list) {
            // PAGE indexes _groupNum below, so a row outside the range has to be skipped before it
            // is counted.
            if (row.PAGE < 0 || row.PAGE >= kPageCount) {
                engine::LogErrorF("card panel: collection entry {} has page {}, outside 0-{}; skipped", row.ID, row.PAGE,
                                  kPageCount - 1);
                continue;
            }
            if (row.PAGE == 0) ++_group;
            const std::vector<int32_t>* tasks = shows->GetTasks(row.ID);
            // An entry without a task list adds 0 to its page.
            _groupNum[size_t(row.PAGE)] += tasks ? int32_t(tasks->size()) : 0;
        }
    }
    engine::Ref<Card_FirstPage> self(this);
    while (int32_t(_pageList.size()) < _group && tempPage && Grid) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(tempPage, Grid->transform(), false);
        // The name is functional: OnClickPage turns it back into the page number. It is set before
        // the tile joins the list, hence the plus one.
        go->SetName(std::to_string(_pageList.size() + 1));
        UIEventListener::Get(go)->onClick = [self](engine::Ref<engine::GameObject> tile) {
            if (self) self->OnClickPage(tile);
        };
        _pageList.emplace_back(go);
    }
    UpdateData();
    if (Grid) Grid->Reposition();
}

// Works on the tiles made in Awake; with none, the two tile loops simply do nothing.
void Card_FirstPage::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Card_FirstPage__OnEnable_Void__Delegate", this);
    if (Head) Head->SetSelfIcon();
    if (PlayerManager::characterInfo) SetLabel(Name, PlayerManager::characterInfo->name);
    UpdateLvlValue();
    UpdateData();
    CheckPageShow();
}

void Card_FirstPage::UpdateLvlValue() {
    CORV_HOTFIX_HOOK(void, "__Card_FirstPage__UpdateLvlValue_Void__Delegate", this);
    Pad_CardData* data = CardData();
    if (!data) return;
    SetLabel(PlayerLvl, common::StringFormat::Format(Text("card_shouye", "playerlvl"), data->PlayerLvl));
    // The experience of the next level; at the highest level that of the last row, so the bar stays full.
    int32_t need = 0;
    if (const auto* levels = LoadConfigManager::TujianContainer) {
        // At level 5 this reads the row of level 6.
        if (const T_base_tujian* next = levels->dict.Get(data->PlayerLvl + 1)) need = next->EXP;
        else if (!levels->list.empty()) need = levels->list.back().EXP;
    }
    // With 80 of 200 the bar stands at 0.4 and the label reads "80/200". If the level table is
    // missing or empty, need stays 0 and the bar is empty.
    if (Progress) Progress->SetValue(need == 0 ? 0.0f : float(data->CurExp) / float(need));
    SetLabel(ProLab, std::to_string(data->CurExp) + "/" + std::to_string(need));
}

void Card_FirstPage::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Card_FirstPage__UpdateData_Void__Delegate", this);
    for (size_t i = 0; i < _pageList.size(); ++i) {
        // List positions start at 0 and pages at 1, so the first tile shows page 1.
        const int32_t page = int32_t(i) + 1;
        _pageList[i].SetInfo(page, GroupNum(page));
    }
}

void Card_FirstPage::CheckPageShow() {
    CORV_HOTFIX_HOOK(void, "__Card_FirstPage__CheckPageShow_Void__Delegate", this);
    Pad_CardData* data = CardData();
    // Without card data every tile is hidden. The grid is laid out afterwards, once each tile's
    // visibility is settled.
    for (const TempPage& tile : _pageList) SetVisible(tile.Go, data && data->CheckToggleShow(tile.Page));
    if (Grid) Grid->Reposition();
}

void Card_FirstPage::OnClickPage(engine::Ref<engine::GameObject> tile) {
    CORV_HOTFIX_HOOK(void, "__Card_FirstPage__OnClickPage_GameObject_Void__Delegate", this, tile);
    Pad_CardData* data = CardData();
    if (!tile || !data) return;
    const int32_t page = ExtensionMethods::ToInt(tile->name());
    // Two separate conditions with their own messages. The open check comes first, so a page that
    // fails both reports that it is not open.
    if (!data->CheckPageOpen(page)) {
        Float(Text("card", "notopentip"));
        return;
    }
    if (!data->CheckToggleShow(page)) {
        Float(Text("textmsg", "text1"));
        return;
    }
    if (!Parent) return;
    // Goes through all toggles, so choosing one page also switches the others off: tile "3" turns
    // Toggles[3] on and the rest off. A page number beyond the list would turn every toggle off.
    for (size_t i = 0; i < Parent->Toggles.size(); ++i)
        if (UIToggle* tog = Parent->Toggles[i].get()) tog->Set(int32_t(i) == page, true);
}
