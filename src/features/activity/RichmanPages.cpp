/*
 * Fills a ranking page with its rows, and a reward page with icons and a countdown, from the data
 * held by BackStageAppData. Showing the ranking builds its rows once, then writes the own score
 * and rank and passes the ranking model to each visible row. Showing the reward page fills the
 * icons once but reads the end time again each time, after which FixedUpdate counts down locally.
 * A click on the name toggle sends a request, and RefreshTog rewrites the own row's name when
 * called.
 */
#include "features/activity/RichmanPages.h"

#include <algorithm>
#include <string>

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/AppRankModel.h"
#include "features/activity/BackStageAppData.h"
#include "features/activity/CServicesBackStageApp.h"
#include "hotfix/Hook.h"
#include "items/BagConst.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/lottery.pb.h"
#include "protocol/proto/operator_activity.pb.h"
#include "ui/GUIManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIButton.h"
#include "uikit/UIDragScrollView.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"
#include "features/role/RoleInfo.h"

using engine::Field;
using engine::Method;
using engine::Ref;

CORV_TYPE(RichmanTemplate, engine::Behaviour, Field("scrollView", &RichmanTemplate::scrollView),
          Field("RankIcon", &RichmanTemplate::RankIcon), Field("RankTextBg", &RichmanTemplate::RankTextBg),
          Field("RankLab", &RichmanTemplate::RankLab), Field("PlayerName", &RichmanTemplate::PlayerName),
          Field("NameBg", &RichmanTemplate::NameBg), Field("Template", &RichmanTemplate::Template),
          Field("Gird", &RichmanTemplate::Gird));
CORV_TYPE(RichmanRank, PageBase, Field("FixedLabs", &RichmanRank::FixedLabs), Field("MyRankLab", &RichmanRank::MyRankLab),
          Field("MyScoreLab", &RichmanRank::MyScoreLab), Field("TogButton", &RichmanRank::TogButton),
          Field("ShowNameTog", &RichmanRank::ShowNameTog), Field("TogLab", &RichmanRank::TogLab),
          Field("RankTemplate", &RichmanRank::RankTemplate), Field("Gird", &RichmanRank::Gird),
          Field("ScrollView", &RichmanRank::ScrollView));
CORV_TYPE(RichmanTip, PageBase, Field("TimerTitleLab", &RichmanTip::TimerTitleLab), Field("TimerLab", &RichmanTip::TimerLab),
          Field("Title", &RichmanTip::Title), Field("HelpTip", &RichmanTip::HelpTip), Field("Icons", &RichmanTip::Icons));

namespace richmanpages {

// The ranking page takes its texts from the "RichmanTip" section too, so its keys belong there.
std::string T(std::string_view key) { return common::GameTexts::Language("RichmanTip", key); }

void Lab(const Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

template <class W>
void Visible(const Ref<W>& w, bool on) {
    // Calls SetActive on a real change alone, so repeated refreshes do not switch an object that
    // is already right.
    if (w && w->gameObject()->activeSelf() != on) w->gameObject()->SetActive(on);
}

BackStageAppData* Apps() { return BackStageAppData::Get(); }

// The own role id; -1 before the role exists (no row matches it then).
int64_t OwnId() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? int64_t(role->cid) : -1;
}

// The sign test comes first because OwnId gives -1 without a role; a row with player id -1 would
// otherwise count as the player's own.
bool IsOwn(int32_t playerId) { return playerId >= 0 && int64_t(playerId) == OwnId(); }

// Type 0 and type 1 pick the two rankings and other values give null. The pointer leads into
// BackStageAppData, so use it at once rather than store it.
const AppRankModel* Ranking(int type) {
    BackStageAppData* apps = Apps();
    if (!apps) return nullptr;
    if (type == 0) return &apps->GetRichData();
    if (type == 1) return &apps->GetRichAllWorldData();
    return nullptr;
}

}  // namespace richmanpages

using namespace richmanpages;

// ---------------------------------------------------------------- a rank row

void RichmanTemplate::SetInfo(const AppRankModel& rankInfo, int index) {
    // Index counts from 0 and rank from 1, so index 0 asks the model for rank 1. Init must come
    // before SetAwd, which fills the cells Init collects.
    CORV_HOTFIX_HOOK(void, "__RichmanTemplate__SetInfo_AppRankModel_Int32_Void__Delegate", this, &rankInfo, index);
    const int rank = index + 1;
    Init();
    SetMyRank(rank);
    SetAwd(rankInfo.GetAppRankAwd(rank));
    SetName(rankInfo, rankInfo.GetAppRankInfo(rank), rank);
}

void RichmanTemplate::Init() {
    CORV_HOTFIX_HOOK(void, "__RichmanTemplate__Init_Void__Delegate", this);
    if (!Gird || !Template) return;
    // Tops the grid up to the slot count (copies keep the template's visibility) and lays it out.
    UIUtility::GeneratePrefab(kRewardSlots, Template->gameObject(), Gird->transform(), Gird.get(),
                              Template->gameObject()->activeSelf());
    // Collected again on each call, so cells the top-up has just added are included.
    _items = Gird->gameObject()->GetComponentsInChildren<GuiBagItem>(true);
}

// Ranks 1 to 3 show an icon whose sprite name is the rank itself, "1" to "3"; from 4 on the text
// background takes its place. The number label is written in both cases.
void RichmanTemplate::SetMyRank(int rank) {
    CORV_HOTFIX_HOOK(void, "__RichmanTemplate__SetMyRank_Int32_Void__Delegate", this, rank);
    Visible(RankIcon, rank < 4);
    if (RankIcon && rank < 4) RankIcon->SetSpriteName(std::to_string(rank));
    if (RankTextBg) RankTextBg->SetActive(rank > 3);
    Lab(RankLab, std::to_string(rank));
}

void RichmanTemplate::SetAwd(const Com::Message::AppRankAwdMsg* data) {
    CORV_HOTFIX_HOOK(void, "__RichmanTemplate__SetAwd_AppRankAwdMsg_Void__Delegate", this, data);
    // Without an award entry the cells are left as they are.
    if (!data) return;
    const std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(data->reward());
    UIUtility::SetItemNoLabes(&items, _items, nullptr);
    // Points each cell's drag component at the list's scroll view, so a drag that starts on a
    // reward still scrolls the list.
    for (const Ref<GuiBagItem>& cell : _items)
        if (cell)
            if (auto drag = cell->gameObject()->GetComponent<UIDragScrollView>()) drag->scrollView = scrollView;
}

// An empty rank shows the "NoPeople" text and resets Cid, so a reused row does not keep the
// previous player's id. The own row follows the model's ShowName, while other rows follow their
// isshow value, where 0 means the name is visible: isshow 1 gives the "NoName" text. RefreshTog
// later finds the own row by the Cid stored here.
void RichmanTemplate::SetName(const AppRankModel& rankInfo, const Com::Message::AppRankMsg* info, int rank) {
    CORV_HOTFIX_HOOK(void, "__RichmanTemplate__SetName_AppRankModel_AppRankMsg_Int32_Void__Delegate", this, &rankInfo,
                     info, rank);
    SetNameColor(rank);
    SetNameBg(rank);
    if (!info) {
        Cid = 0;
        Lab(PlayerName, T("NoPeople"));
        return;
    }
    Cid = info->playerid();
    if (IsOwn(info->playerid())) Lab(PlayerName, rankInfo.ShowName ? info->name() : T("NoName"));
    else Lab(PlayerName, info->isshow() == 0 ? info->name() : T("NoName"));
}

// Ranks 1, 2 and 3 have a font each and the rest share one; the choice is made on each fill
// because a row object is not tied to one look.
void RichmanTemplate::SetNameColor(int rank) {
    CORV_HOTFIX_HOOK(void, "__RichmanTemplate__SetNameColor_Int32_Void__Delegate", this, rank);
    const FontParm& font = rank == 1   ? UIConst::Font_A9()
                           : rank == 2 ? UIConst::Font_A18()
                           : rank == 3 ? UIConst::Font_A21()
                                       : UIConst::Font_A17();
    if (PlayerName) UIUtility::TransfromFont(PlayerName.get(), &font);
}

void RichmanTemplate::SetNameBg(int rank) {
    CORV_HOTFIX_HOOK(void, "__RichmanTemplate__SetNameBg_Int32_Void__Delegate", this, rank);
    if (!NameBg) return;
    NameBg->SetSpriteName(rank == 1 ? "第一名" : rank == 2 ? "第二名" : rank == 3 ? "第三名" : "常规排名");
}

// Takes the name from the role rather than the ranking model, so the row can change without a new
// ranking. With show set but no role, the label becomes empty.
void RichmanTemplate::RefreshName(bool show) {
    CORV_HOTFIX_HOOK(void, "__RichmanTemplate__RefreshName_Boolean_Void__Delegate", this, show);
    const RoleInfo* role = PlayerManager::characterInfo;
    Lab(PlayerName, show ? (role ? role->name : std::string()) : T("NoName"));
}

// ---------------------------------------------------------------- the ranking page

void RichmanRank::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__RichmanRank__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    if (!Gird || !RankTemplate) {
        engine::LogError("rich-man ranking page: no grid or row template; no rows");
        return;
    }
    Ref<engine::Transform> grid = Gird->transform();
    UIUtility::GeneratePrefab(kRows, RankTemplate, grid, Gird.get(), RankTemplate->activeSelf());
    // Cleared first, so a second run does not list the same rows twice.
    _richmanTemplate.clear();
    for (int i = 0; i < grid->childCount(); ++i) {
        Ref<engine::GameObject> row = grid->GetChild(i)->gameObject();
        // Inactive children are left out. Copies are given the template's own visibility, so the
        // template must be active here for its copies to be collected, and the collecting has to
        // happen before SetRank hides surplus rows.
        if (!row->activeSelf()) continue;
        if (auto t = row->GetComponent<RichmanTemplate>()) _richmanTemplate.push_back(t);
    }
}

void RichmanRank::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__RichmanRank__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    Lab(TogLab, T("HideNameForRank"));
    // The key is built from the position, so FixedLabs[2] shows "FixedLab2"; reordering the labels
    // changes their texts.
    for (size_t i = 0; i < FixedLabs.size(); ++i) Lab(FixedLabs[i], T("FixedLab" + std::to_string(i)));
}

void RichmanRank::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__RichmanRank__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    Ref<RichmanRank> self(this);
    if (TogButton)
        UIEventListener::Get(TogButton->gameObject())->onClick = [self](Ref<engine::GameObject>) {
            // The captured reference is tested at click time, so a click without a valid page does
            // nothing.
            if (self) self->ShowNameTogChange();
        };
}

// The order matters: Init collects the rows SetRank fills, and _type must be stored before SetRank
// because SetHideNameTog reads it. The scroll position is reset last, once it is settled which
// rows are visible. Hiding the page stops after the base call and keeps the rows for the next
// showing.
void RichmanRank::ShowPage(bool isShow, int type) {
    CORV_HOTFIX_HOOK(void, "__RichmanRank__ShowPage_Boolean_Int32_Void__Delegate", this, isShow, type);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    Init();
    _type = type;
    SetInfo(type);
    SetRank(type);
    if (ScrollView) ScrollView->ResetPosition();
}

// Runs InitPage on the first showing alone; later showings reuse the collected rows and click
// handler.
void RichmanRank::Init() {
    CORV_HOTFIX_HOOK(void, "__RichmanRank__Init_Void__Delegate", this);
    if (!_first) return;
    InitPage();
    _first = false;
}

// The score is one value shared by both rankings; just the rank depends on the type.
void RichmanRank::SetInfo(int type) {
    CORV_HOTFIX_HOOK(void, "__RichmanRank__SetInfo_Int32_Void__Delegate", this, type);
    SetMyScore();
    SetMyRank(GetMyInfo(type));
}

// An unknown type is logged and leaves rows and toggle untouched. Otherwise the model's ShowCnt
// sets how many rows are visible: with 3, indexes 0 to 2 are filled and the rest are hidden. A
// visible row without a player still appears, with the text SetName gives an empty rank.
void RichmanRank::SetRank(int type) {
    CORV_HOTFIX_HOOK(void, "__RichmanRank__SetRank_Int32_Void__Delegate", this, type);
    const AppRankModel* ranking = Ranking(type);
    if (!ranking) {
        engine::LogWarning("rich-man ranking page: no ranking of type " + std::to_string(type) + "; no rows");
        return;
    }
    SetHideNameTog(*ranking);
    for (size_t i = 0; i < _richmanTemplate.size(); ++i) {
        const Ref<RichmanTemplate>& row = _richmanTemplate[i];
        if (!row) continue;
        const bool shown = int(i) < ranking->ShowCnt;
        row->gameObject()->SetActive(shown);
        if (shown) row->SetInfo(*ranking, int(i));
    }
}

// Searches the ranking for the own role id; a type other than 0 reads the type 1 ranking. The
// result points into that ranking's row list and is null when the player is not ranked, which
// SetMyRank shows as "NoRank".
const Com::Message::AppRankMsg* RichmanRank::GetMyInfo(int type) {
    CORV_HOTFIX_HOOK(const Com::Message::AppRankMsg*, "__RichmanRank__GetMyInfo_Int32_AppRankMsg__Delegate", nullptr,
                     type);
    const AppRankModel* ranking = type == 0 ? Ranking(0) : Ranking(1);
    if (!ranking) return nullptr;
    for (const Com::Message::AppRankMsg& row : ranking->Rank)
        if (IsOwn(row.playerid())) return &row;
    return nullptr;
}

void RichmanRank::SetMyScore() {
    CORV_HOTFIX_HOOK(void, "__RichmanRank__SetMyScore_Void__Delegate", this);
    const BackStageAppData* apps = Apps();
    Lab(MyScoreLab, std::to_string(apps ? apps->rankScore : 0));
}

void RichmanRank::SetMyRank(const Com::Message::AppRankMsg* info) {
    CORV_HOTFIX_HOOK(void, "__RichmanRank__SetMyRank_AppRankMsg_Void__Delegate", this, info);
    // Shows the idx carried by the row, not its position in the list.
    Lab(MyRankLab, info ? std::to_string(info->idx()) : T("NoRank"));
}

// Each ranking has its own flag, chosen by the _type of the last showing, and a value other than 0
// turns the toggle on.
void RichmanRank::SetHideNameTog(const AppRankModel& data) {
    CORV_HOTFIX_HOOK(void, "__RichmanRank__SetHideNameTog_AppRankModel_Void__Delegate", this, &data);
    if (!ShowNameTog) return;
    if (_type == 1) ShowNameTog->Set(data.AllServerShowName != 0, true);
    else if (_type == 0) ShowNameTog->Set(data.OneServerShowName != 0, true);
}

// Rewrites rows whose Cid is the player's own, so SetName must have filled them before.
void RichmanRank::RefreshTog(bool show) {
    CORV_HOTFIX_HOOK(void, "__RichmanRank__RefreshTog_Boolean_Void__Delegate", this, show);
    for (const Ref<RichmanTemplate>& row : _richmanTemplate)
        if (row && IsOwn(row->Cid)) row->RefreshName(show);
}

// Requests the opposite of the toggle's present value and does not set the toggle itself. A
// missing toggle counts as off, so the request then asks for true.
void RichmanRank::ShowNameTogChange() {
    CORV_HOTFIX_HOOK(void, "__RichmanRank__ShowNameTogChange_Void__Delegate", this);
    const bool current = ShowNameTog && ShowNameTog->value();
    CServicesBackStageApp::GetRichManInfo(_type == 0 ? 4 : 3, !current);
}

// ---------------------------------------------------------------- the reward page

void RichmanTip::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__RichmanTip__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    _iconFuns.clear();
    // A missing icon still adds an empty entry, which keeps _iconFuns and Icons on the same index;
    // SetAwd relies on that.
    for (const Ref<UISprite>& icon : Icons) _iconFuns.push_back(icon ? icon->gameObject() : Ref<engine::GameObject>());
}

void RichmanTip::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__RichmanTip__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    Lab(TimerTitleLab, T("ActiveTimer"));
    Lab(HelpTip, T("Tip"));
    Lab(Title, T("Title"));
}

// Needs the list InitGameObject builds. The icons share one action, and OnClickIcon tells them
// apart by object name.
void RichmanTip::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__RichmanTip__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    Ref<RichmanTip> self(this);
    for (const Ref<engine::GameObject>& go : _iconFuns)
        if (go) UIEventListener::Get(go)->onClick = [self](Ref<engine::GameObject> obj) {
                if (self) self->OnClickIcon(obj);
            };
}

// SetTimer runs on each showing because the countdown stands still while the page is inactive;
// reading the server time again puts it right.
void RichmanTip::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__RichmanTip__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    Init();
    SetTimer();
}

// SetAwd comes after InitPage because it names the objects gathered during initialisation.
void RichmanTip::Init() {
    CORV_HOTFIX_HOOK(void, "__RichmanTip__Init_Void__Delegate", this);
    if (!_first) return;
    InitPage();
    SetAwd();
    _first = false;
}

void RichmanTip::SetAwd() {
    CORV_HOTFIX_HOOK(void, "__RichmanTip__SetAwd_Void__Delegate", this);
    BackStageAppData* apps = Apps();
    if (!apps) return;
    const auto& items = apps->GetShowRichmanAwds();
    // An empty first entry counts as no rewards at all, and no icon is touched.
    if (!items || items->empty() || !items->front()) return;
    const auto* table = LoadConfigManager::ItemContainer;
    for (size_t i = 0; i < Icons.size() && i < items->size(); ++i) {
        const BagItemPtr& item = (*items)[i];
        const T_base_item* row = item && table ? table->dict.Get(std::to_string(item->ItemId)) : nullptr;
        if (!row) continue;
        // The name carries the reward index to OnClickIcon: the third icon is named "2". An item
        // without a config row is skipped, so its icon gets neither a name nor a picture here.
        if (i < _iconFuns.size() && _iconFuns[i]) _iconFuns[i]->SetName(std::to_string(i));
        SetIcon(row->ICON, Icons[i], "AllIcon_Atlas");
    }
}

void RichmanTip::SetIcon(const std::string& iconName, const Ref<UISprite>& iconSprite, const std::string& atlasName) {
    CORV_HOTFIX_HOOK(void, "__RichmanTip__SetIcon_String_Object_String_Void__Delegate", nullptr, iconName, iconSprite,
                     atlasName);
    if (iconName.empty() || !iconSprite) return;
    // The icons are split over two atlases, and BagConst tells which names are in the second one.
    const std::string atlas = atlasName == "AllIcon_Atlas" && BagConst::IsInAllIcon2(iconName) ? "AllIcon_Atlas2" : "AllIcon_Atlas";
    // The atlas is set before the sprite name, because the name is looked up in the sprite's
    // current atlas.
    if (GUIManager* ui = GUIManager::Instance()) iconSprite->SetAtlas(ui->GetPreloadedAtlas(atlas));
    iconSprite->SetSpriteName(iconName);
}

void RichmanTip::SetTimer() {
    CORV_HOTFIX_HOOK(void, "__RichmanTip__SetTimer_Void__Delegate", this);
    const BackStageAppData* apps = Apps();
    const Com::Message::AppTimesMsg* entry = apps ? apps->GetRichRankData() : nullptr;
    if (!entry) return;
    const int32_t now = TimerManager::Main().GetServerSeconds();
    // The end second itself no longer counts as running. With start 100 and end 160, second 100
    // shows 60 seconds left, 159 shows 1 and 160 shows the ended text.
    if (entry->start() <= now && now < entry->end()) {
        showTm = true;
        _starTm = entry->end() - now;
        Lab(TimerLab, UIUtility::FormatTotalSeconds3(uint32_t(_starTm)));
    } else {
        showTm = false;
        Lab(TimerLab, T("ActiveEnd"));
    }
}

// Uses real time since start-up, so a changed game time scale does not alter the countdown's pace.
void RichmanTip::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__RichmanTip__FixedUpdate_Void__Delegate", this);
    if (!gameObject()->activeInHierarchy()) return;
    TimerStep(engine::Time().realtimeSinceStartup());
}

// Takes one second off when more than a second has passed since the last step, however long the
// gap was. The label is written before the decrement: from 2, successive steps write 2, then 1,
// then 0, and the step that writes 0 reaches -1 and replaces it at once with the ended text.
void RichmanTip::TimerStep(float now) {
    CORV_HOTFIX_HOOK(void, "__RichmanTip__TimerStep_Single_Void__Delegate", this, now);
    if (!showTm || now - tm <= 1.f) return;
    // Limited to 0 because a negative value cast to unsigned would turn into a huge time.
    Lab(TimerLab, UIUtility::FormatTotalSeconds3(uint32_t(std::max(_starTm, 0))));
    --_starTm;
    tm = now;
    if (_starTm <= -1) {
        Lab(TimerLab, T("ActiveEnd"));
        showTm = false;
    }
}

// Recovers the reward from the index SetAwd put in the object's name, using the award list as it
// is now, so the index is checked against its current size. An item without a config row opens no
// tip.
void RichmanTip::OnClickIcon(const Ref<engine::GameObject>& obj) {
    CORV_HOTFIX_HOOK(void, "__RichmanTip__OnClickIcon_GameObject_Void__Delegate", this, obj);
    if (!obj) return;
    BackStageAppData* apps = Apps();
    if (!apps) return;
    const auto& items = apps->GetShowRichmanAwds();
    const std::string& name = obj->name();
    // Digits alone and at most nine of them, so stoul can neither throw nor overflow; an icon that
    // still has a non-numeric name is ignored.
    if (!items || name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos) return;
    const size_t index = size_t(std::stoul(name));
    if (index >= items->size() || !(*items)[index]) return;
    const BagItemPtr& item = (*items)[index];
    const auto* table = LoadConfigManager::ItemContainer;
    if (!table || !table->dict.Get(std::to_string(item->ItemId))) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTip(item, true);
}
