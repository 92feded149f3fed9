/*
 * Shows the festival activities: list pages with one row per reward entry, and event pages that
 * present a single running act. A list page's ShowPage initialises once and then calls SetItems,
 * which asks the page for its count through ListCount, adds rows if the page wants that, and has
 * FillRow fill each visible one. The data comes from OperatorAppCalls::Festival(), which can be
 * null, so it is tested before use. The consumption and cumulative-recharge pages serve several
 * app ids and must store the one being shown before anything reads their lists. Event pages look
 * up their act on each showing and redraw the fixed parts only when its app id changed.
 */
#include "features/lottery/panels/FestivalPages.h"

#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_item.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/lottery/OperatorAppCalls.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "ui/tips/TipServices.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Ref;
using LP = FestivalListPage;
using EP = FestivalEventPage;

CORV_TYPE(FestivalListPage, PageBase, Field("desc1", &LP::desc1), Field("desc2", &LP::desc2), Field("timeLab", &LP::timeLab),
          Field("time", &LP::time), Field("grid", &LP::grid));
// items belongs to the FestivalRowsPage base, so the plain member pointer has the base's class
// type. The cast turns it into a member of the registered page; the other list pages below need
// the same.
CORV_TYPE(FestivalLoginAwdPage, FestivalListPage, Field("items", static_cast<std::vector<Ref<FestivalLoginAwdItem>> FestivalLoginAwdPage::*>(&FestivalLoginAwdPage::items)));
CORV_TYPE(FestivalContinuousRechargePage, FestivalListPage,
          Field("items", static_cast<std::vector<Ref<FestivalContinuousRechargeItem>> FestivalContinuousRechargePage::*>(&FestivalContinuousRechargePage::items)));
CORV_TYPE(FestivalExchangePage, FestivalListPage, Field("items", static_cast<std::vector<Ref<FestivalExchangeItem>> FestivalExchangePage::*>(&FestivalExchangePage::items)));
CORV_TYPE(FestivalTotalConsumePage, FestivalListPage,
          Field("items", static_cast<std::vector<Ref<FestivalTotalConsumeItem>> FestivalTotalConsumePage::*>(&FestivalTotalConsumePage::items)));
CORV_TYPE(FestivalTotalRechargePage, FestivalListPage, Field("ModelBag", &FestivalTotalRechargePage::ModelBag),
          Field("items", static_cast<std::vector<Ref<FestivalTotalRechargeItem>> FestivalTotalRechargePage::*>(&FestivalTotalRechargePage::items)));
CORV_TYPE(FestivalEventPage, PageBase, Field("desc1", &EP::desc1), Field("desc2", &EP::desc2), Field("timeLab", &EP::timeLab),
          Field("time", &EP::time));
CORV_TYPE(FestivalDoubleExp, FestivalEventPage, Field("Up", &FestivalDoubleExp::Up), Field("Down", &FestivalDoubleExp::Down),
          Field("Desc", &FestivalDoubleExp::Desc));
CORV_TYPE(FestivalDoubleDrop, FestivalEventPage, Field("Up", &FestivalDoubleDrop::Up), Field("grid", &FestivalDoubleDrop::grid),
          Field("item", &FestivalDoubleDrop::item));
CORV_TYPE(FestivalActivePointPage, PageBase, Field("desc1", &FestivalActivePointPage::desc1),
          Field("desc2", &FestivalActivePointPage::desc2), Field("endTime", &FestivalActivePointPage::endTime),
          Field("currPoint", &FestivalActivePointPage::currPoint), Field("leftGrid", &FestivalActivePointPage::leftGrid),
          Field("targetItems", &FestivalActivePointPage::targetItems),
          Field("rightGrid", &FestivalActivePointPage::rightGrid), Field("awdItems", &FestivalActivePointPage::awdItems));

namespace {

// The character model of a cumulative-recharge reward.
constexpr float kFestCharScale = 230;
// Whichever of the app ids shows, these pages report their opening under one number.
constexpr int32_t kFestConsumeReport = 8, kFestRechargeReport = 7;

std::string PageText(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }
OperatorFestivalCalls* PageData() { return OperatorAppCalls::Festival(); }

const T_base_fashion* FestFashionRow(int32_t id) {
    const auto* table = LoadConfigManager::FashionContainer;
    // A missing table and an unknown id both give null, so callers need one test.
    return table ? table->dict.Get(id) : nullptr;
}

template <class Row>
Ref<engine::GameObject> FestRowObject(const std::vector<Ref<Row>>& rows, size_t i) {
    // An index past the end and an empty slot both give an empty reference, which callers treat as
    // no row.
    return i < rows.size() && rows[i] ? rows[i]->gameObject() : Ref<engine::GameObject>();
}

template <class Row>
std::vector<Ref<Row>> FestRowsUnder(const Ref<UIGrid>& grid) {
    // The argument true includes inactive children. SetItems hides spare rows, and they must still
    // be collected so that a longer list can show them again.
    return grid ? grid->gameObject()->GetComponentsInChildren<Row>(true) : std::vector<Ref<Row>>();
}

template <class V>
std::optional<size_t> FestSizeAt(const std::map<int32_t, std::vector<V>>& lists, int32_t appid) {
    auto it = lists.find(appid);
    // No entry for the app and an empty list mean different things to SetItems: the first leaves
    // the rows untouched, while the second is a count of 0 and hides them all.
    if (it == lists.end()) return std::nullopt;
    return it->second.size();
}

}  // namespace

// --- the list frame ---

void FestivalListPage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__FestivalListPage__InitPage_Void__Delegate", this);
    // The base initialisation runs once however often the page is shown. The flag drops before the
    // base call, so a nested call returns at once.
    if (!_first) return;
    _first = false;
    PageBase::InitPage();
}

void FestivalListPage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__FestivalListPage__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    const OperatorFestivalCalls* data = PageData();
    const std::optional<size_t> count = data ? ListCount(*data) : std::nullopt;
    // Pages that top up on filling just collect the rows already there, because SetItems will add
    // more when it knows the count. The others make their rows here, for the count known at this
    // moment, or 0 without a list.
    if (TopsUpOnFill()) CollectRows();
    else TopUp(count.value_or(0));
}

void FestivalListPage::TopUp(size_t count) {
    CORV_HOTFIX_HOOK(void, "__FestivalListPage__TopUp_Int32_Void__Delegate", this, count);
    const Ref<engine::GameObject> first = FirstRow();
    // The first row is the template for the new ones, and its active state is handed on with it.
    // Without a grid or template nothing is generated.
    if (grid && first)
        UIUtility::GeneratePrefab(int32_t(count), first, grid->transform(), grid.get(), first->activeSelf());
    // Collecting comes after generating; otherwise the new rows would be missing from items and
    // never filled.
    CollectRows();
}

void FestivalListPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__FestivalListPage__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    const char* key1 = DescKey(1);
    // A null first key marks a page without these descriptions. The date texts further down are
    // skipped for it as well.
    if (!key1) return;
    const OperatorFestivalCalls* data = PageData();
    const Com::Message::AppTimesMsg* act = data ? data->GetFestivalAct(AppId()) : nullptr;
    // An activity that stopped before the first showing leaves the template's texts.
    if (!act) return;
    BagItemPtr item;
    // The act's params are read as a comma-separated item description. The lookup is an optional
    // hook; if it is unset or finds nothing, the name stays empty and the texts are still set.
    if (UIUtilityHost::GetBagItem) item = UIUtilityHost::GetBagItem(ExtensionMethods::StringSplit(act->params(), ","), false);
    const std::string name = item ? UIUtility::GetItemNameByItemId(item->ItemId) : std::string();
    const std::string param = std::to_string(act->param());
    if (desc1) desc1->SetText(DebugTrace::Printf(PageText("Festival", key1), param, name));
    // A page that returns a key for 1 must return one for 2 as well, because a string_view cannot
    // be built from a null pointer. Both texts receive the same arguments, the act's param and
    // then the item name.
    if (desc2) desc2->SetText(DebugTrace::Printf(PageText("Festival", DescKey(2)), param, name));
    if (timeLab) timeLab->SetText(PageText("Festival", "ActiveTime"));
    if (time) time->SetText(festivalrows::DateRange(act->start(), act->end()));
}

void FestivalListPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__FestivalListPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    // The base call comes first because SetItems does nothing unless IsShow() is true.
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    // Rows must exist before SetItems walks them, so initialisation precedes filling.
    InitPage();
    SetItems();
    if (OperatorFestivalCalls* data = PageData()) data->DailyFirstOpen(AppId());
}

std::optional<size_t> FestivalListPage::ListCount(const OperatorFestivalCalls& arg0) const {
    CORV_HOTFIX_HOOK(std::optional<size_t>, "__FestivalListPage__ListCount_Object_Int32__Delegate", this, &arg0);
    // A page that does not override this reports no list, and SetItems then leaves its rows alone.
    return std::nullopt;
}

void FestivalListPage::SetItems() {
    CORV_HOTFIX_HOOK(void, "__FestivalListPage__SetItems_Void__Delegate", this);
    // A refresh that arrives while the page is hidden is dropped; the next ShowPage fills the rows
    // from the data of that time.
    if (!IsShow()) return;
    const OperatorFestivalCalls* data = PageData();
    const std::optional<size_t> count = data ? ListCount(*data) : std::nullopt;
    // A page shown before its app's list arrived keeps its rows as they are.
    if (!count) return;
    if (TopsUpOnFill()) TopUp(*count);
    // The loop runs over rows, not entries. With 5 rows and a count of 3, rows 0 to 2 are shown
    // and filled, and rows 3 and 4 are hidden.
    for (size_t i = 0; i < RowCount(); ++i) {
        const Ref<engine::GameObject> row = RowAt(i);
        // FillRow uses items[i] without a test of its own and relies on this skip for empty slots.
        if (!row) continue;
        row->SetActive(i < *count);
        if (i < *count) FillRow(i, *data);
    }
}

template <class Row>
void FestivalRowsPage<Row>::CollectRows() {
    items = FestRowsUnder<Row>(grid);
}

template <class Row>
Ref<engine::GameObject> FestivalRowsPage<Row>::RowAt(size_t i) const {
    return FestRowObject(items, i);
}

// The template's members are defined in this file, so each row type needs its instantiation here.
// A list page with a new row type fails to link without one.
template class FestivalRowsPage<FestivalLoginAwdItem>;
template class FestivalRowsPage<FestivalContinuousRechargeItem>;
template class FestivalRowsPage<FestivalExchangeItem>;
template class FestivalRowsPage<FestivalTotalConsumeItem>;
template class FestivalRowsPage<FestivalTotalRechargeItem>;

// --- login ---

std::optional<size_t> FestivalLoginAwdPage::ListCount(const OperatorFestivalCalls& data) const {
    CORV_HOTFIX_HOOK(std::optional<size_t>, "__FestivalLoginAwdPage__ListCount_Object_Int32__Delegate", this, &data);
    // This list is not kept per app, so a count is always returned: an empty list gives 0 and
    // hides the rows instead of leaving them as they were.
    return data.loginAwdList.size();
}
void FestivalLoginAwdPage::FillRow(size_t i, const OperatorFestivalCalls& data) {
    CORV_HOTFIX_HOOK(void, "__FestivalLoginAwdPage__FillRow_Int32_Object_Void__Delegate", this, i, &data);
    if (i < data.loginAwdList.size()) items[i]->SetInfo(data.loginAwdList[i]);
}

// --- continuous recharge ---

std::optional<size_t> FestivalContinuousRechargePage::ListCount(const OperatorFestivalCalls& data) const {
    CORV_HOTFIX_HOOK(std::optional<size_t>, "__FestivalContinuousRechargePage__ListCount_Object_Int32__Delegate", this,
                     &data);
    return data.continuousRechargeList.size();
}
void FestivalContinuousRechargePage::FillRow(size_t i, const OperatorFestivalCalls& data) {
    CORV_HOTFIX_HOOK(void, "__FestivalContinuousRechargePage__FillRow_Int32_Object_Void__Delegate", this, i, &data);
    if (i < data.continuousRechargeList.size()) items[i]->SetInfo(data.continuousRechargeList[i]);
}

// --- exchange ---

std::optional<size_t> FestivalExchangePage::ListCount(const OperatorFestivalCalls& data) const {
    CORV_HOTFIX_HOOK(std::optional<size_t>, "__FestivalExchangePage__ListCount_Object_Int32__Delegate", this, &data);
    // The exchange rows are fed from commonComposeList, and FillRow must read the same list as the
    // count here.
    return data.commonComposeList.size();
}
void FestivalExchangePage::FillRow(size_t i, const OperatorFestivalCalls& data) {
    CORV_HOTFIX_HOOK(void, "__FestivalExchangePage__FillRow_Int32_Object_Void__Delegate", this, i, &data);
    if (i < data.commonComposeList.size()) items[i]->SetInfo(data.commonComposeList[i]);
}

// --- consumption ---

void FestivalTotalConsumePage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalConsumePage__InitUiEvents_Void__Delegate", this);
    // Adds nothing to the base behaviour but has its own hotfix key, so it can be replaced for
    // this page alone.
    FestivalRowsPage::InitUiEvents();
}

void FestivalTotalConsumePage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalConsumePage__InitPage_Void__Delegate", this);
    FestivalRowsPage::InitPage();
}

void FestivalTotalConsumePage::ShowPage(bool isShow, int appid_) {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalConsumePage__ShowPage_Boolean_Int32_Void__Delegate", this, isShow, appid_);
    // This calls PageBase directly and passes over FestivalListPage::ShowPage, which would
    // initialise and fill the page before appid is set.
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    // Stored before InitPage, because building the rows already calls ListCount, and that looks
    // the list up by appid.
    appid = appid_;
    InitPage();
    // The dates are set on every showing, since appid can differ from the last time while InitPage
    // does its work once.
    SetActDate();
    SetItems();
    if (OperatorFestivalCalls* data = PageData()) data->DailyFirstOpen(kFestConsumeReport);
}

void FestivalTotalConsumePage::SetActDate() {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalConsumePage__SetActDate_Void__Delegate", this);
    const OperatorFestivalCalls* data = PageData();
    const Com::Message::AppTimesMsg* act = data ? data->GetFestivalAct(appid) : nullptr;
    if (timeLab) timeLab->SetText(PageText("Festival", "ActiveTime"));
    // Without an act the time label keeps its previous text; only the caption above it is
    // refreshed.
    if (act && time) time->SetText(festivalrows::DateRange(act->start(), act->end()));
}

std::optional<size_t> FestivalTotalConsumePage::ListCount(const OperatorFestivalCalls& data) const {
    CORV_HOTFIX_HOOK(std::optional<size_t>, "__FestivalTotalConsumePage__ListCount_Object_Int32__Delegate", this,
                     &data);
    return FestSizeAt(data.totalConsumeListByAppid, appid);
}
void FestivalTotalConsumePage::FillRow(size_t i, const OperatorFestivalCalls& data) {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalConsumePage__FillRow_Int32_Object_Void__Delegate", this, i, &data);
    auto it = data.totalConsumeListByAppid.find(appid);
    // The list is looked up again by the shown app, and the row is given the app id along with its
    // entry because the entry lists are kept per app.
    if (it != data.totalConsumeListByAppid.end() && i < it->second.size()) items[i]->SetInfo(it->second[i], appid);
}

// --- cumulative recharge ---

void FestivalTotalRechargePage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalRechargePage__InitUiEvents_Void__Delegate", this);
    FestivalRowsPage::InitUiEvents();
}

void FestivalTotalRechargePage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalRechargePage__InitPage_Void__Delegate", this);
    FestivalRowsPage::InitPage();
}

void FestivalTotalRechargePage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalRechargePage__InitLanguage_Void__Delegate", this);
    // Goes to PageBase and not to the list page's version, so neither description nor date range
    // is written. The time label belongs to the countdown in SetActEndTime.
    PageBase::InitLanguage();
    if (timeLab) timeLab->SetText(PageText("Festival", "ActiveTime"));
}

void FestivalTotalRechargePage::ShowPage(bool isShow, int appid_) {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalRechargePage__ShowPage_Boolean_Int32_Void__Delegate", this, isShow, appid_);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    // As on the consumption page, the app id must be in place before InitPage, and also before
    // SetModel and SetActEndTime, which find their act by it.
    appid = appid_;
    InitPage();
    SetItems();
    SetModel();
    // Sets the countdown at once, so the label is not blank or stale until FixedUpdate has
    // gathered its first second.
    SetActEndTime();
    if (OperatorFestivalCalls* data = PageData()) data->DailyFirstOpen(kFestRechargeReport);
}

std::optional<size_t> FestivalTotalRechargePage::ListCount(const OperatorFestivalCalls& data) const {
    CORV_HOTFIX_HOOK(std::optional<size_t>, "__FestivalTotalRechargePage__ListCount_Object_Int32__Delegate", this,
                     &data);
    return FestSizeAt(data.totalRechargeListByAppid, appid);
}
void FestivalTotalRechargePage::FillRow(size_t i, const OperatorFestivalCalls& data) {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalRechargePage__FillRow_Int32_Object_Void__Delegate", this, i, &data);
    auto it = data.totalRechargeListByAppid.find(appid);
    if (it != data.totalRechargeListByAppid.end() && i < it->second.size()) items[i]->SetInfo(it->second[i], appid);
}

void FestivalTotalRechargePage::SetModel() {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalRechargePage__SetModel_Void__Delegate", this);
    const OperatorFestivalCalls* data = PageData();
    const Com::Message::AppTimesMsg* act = data ? data->GetFestivalAct(appid) : nullptr;
    if (!act || !ModelBag) return;
    const std::vector<std::string> fields = ExtensionMethods::StringSplit(act->params(), ",");
    if (act->paramtype() == 1) {
        // Type 1 params need four fields: the style first, and the fourth handed over ahead of the
        // second and third. For example, "1201,5,90,200" spawns style 1201 with 200, then 5 and
        // 90. Fewer fields or style 0 spawn nothing.
        if (fields.size() < 4) return;
        const int32_t style = ExtensionMethods::ToInt(fields[0]);
        if (style == 0) return;
        ModelBag->SpawnNuiModel(ModelBag->transform(), style, float(ExtensionMethods::ToInt(fields[3])), 0, {},
                                float(ExtensionMethods::ToInt(fields[1])), float(ExtensionMethods::ToInt(fields[2])), {});
    } else if (act->paramtype() == 2) {
        // Type 2 params describe a reward item whose SHOW_PRO names the fashions to wear. The item
        // is kept in a member because ShowFashionsModel takes the part type from it when there is
        // a single id.
        _currentBagItem = UIUtilityHost::GetBagItem ? UIUtilityHost::GetBagItem(fields, false) : nullptr;
        if (_currentBagItem && _currentBagItem->ItemId != 0 && _currentBagItem->ItemConfig &&
            !_currentBagItem->ItemConfig->SHOW_PRO.empty())
            ShowFashionsModel(_currentBagItem->ItemConfig->SHOW_PRO);
    }
}

void FestivalTotalRechargePage::ShowFashionsModel(const std::string& list) {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalRechargePage__ShowFashionsModel_String_Void__Delegate", this, list);
    // Clears the parts chosen for an earlier reward, which try_emplace would otherwise keep in
    // place of the new ones.
    CacheFashionIds.clear();
    if (list.find(',') != std::string::npos) {
        const PadPlayerFacts& role = PadHost::CurrentPlayer();
        // The first fitting fashion of each part type counts.
        for (const std::string& piece : ExtensionMethods::StringSplit(list, ",")) {
            const T_base_fashion* row = FestFashionRow(ExtensionMethods::ToInt(piece));
            // Sex 2 and career 0 fit every player; other values must equal the player's own. An
            // unknown id is skipped too.
            if (!row || (row->SEX != role.sex && row->SEX != 2) || (row->CAREER != role.CAREER && row->CAREER != 0))
                continue;
            // try_emplace ignores a type already present. If ids 12 and 13 both fit and have type
            // 1, 12 is worn and 13 dropped.
            CacheFashionIds.try_emplace(row->TYPE, row->ID);
        }
    } else if (_currentBagItem && _currentBagItem->ItemConfig) {
        // A single id is taken as it stands, under the reward item's own type.
        CacheFashionIds.try_emplace(_currentBagItem->ItemConfig->TYPE, ExtensionMethods::ToInt(list));
    }
    // The callback may run after the page is gone, so it holds a Ref and tests it instead of using
    // this directly.
    Ref<FestivalTotalRechargePage> self(this);
    InitModel([self] {
        if (self) self->DressModel();
    });
}

void FestivalTotalRechargePage::InitModel(std::function<void()> done) {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalRechargePage__InitModel_Action_Void__Delegate", this, done);
    const TipServices& s = TipServices::Get();
    // The look comes from an optional service that may also return nothing; both cases fall back
    // to a default ModelEquipInfo.
    const std::optional<ModelEquipInfo> look = s.mainPlayerLook ? s.mainPlayerLook() : std::nullopt;
    if (!look) engine::LogWarning("festival recharge page: no main player look; the model wears the base styles");
    equipinf = look.value_or(ModelEquipInfo{});
    const PadPlayerFacts& role = PadHost::CurrentPlayer();
    // Career and sex are overwritten from the current player in either case, so even the default
    // look gets the right body.
    equipinf.Job = role.CAREER;
    equipinf.Sex = role.sex;
    // The fashions are put on by the done callback, once there is a model to change. Without a
    // ModelBag, done is dropped and DressModel does not run.
    if (ModelBag) ModelBag->SpawnGuiCharModel(equipinf, kFestCharScale, std::move(done), 0, 0);
}

void FestivalTotalRechargePage::DressModel() {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalRechargePage__DressModel_Void__Delegate", this);
    if (!ModelBag) return;
    // The map key chooses the slot and the fashion row gives the style. For a single id the key is
    // the reward item's type, so the slot follows the item and not the fashion row.
    for (const auto& [type, id] : CacheFashionIds) {
        const T_base_fashion* row = FestFashionRow(id);
        if (!row) continue;
        switch (type) {
            case 1: ModelBag->ChangeWeapon(row->STYLE); break;
            case 2: ModelBag->ChangeCloth(row->STYLE); break;
            case 3: ModelBag->ChangeToufa(row->STYLE); break;
            case 7: ModelBag->ChangeShield(row->STYLE); break;
            case 11: ModelBag->ChangeWarSoul(row->STYLE); break;
            // Fashions of other types have no slot on this model and are left out.
            default: break;
        }
    }
}

void FestivalTotalRechargePage::SetActEndTime() {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalRechargePage__SetActEndTime_Void__Delegate", this);
    const OperatorFestivalCalls* data = PageData();
    const Com::Message::AppTimesMsg* act = data ? data->GetFestivalAct(appid) : nullptr;
    if (!act || !time) return;
    const int64_t end = act->end(), now = TimerManager::Main().GetServerSeconds();
    // Testing for the end first keeps the difference from going negative, which the unsigned cast
    // would turn into a huge time. With end 1000, server time 940 shows 60 seconds, 1000 shows 0
    // and 1001 shows the ended text.
    time->SetText(end < now ? PageText("RichmanTip", "ActiveEnd") : UIUtility::FormatTotalSeconds3(uint32_t(end - now)));
}

void FestivalTotalRechargePage::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalRechargePage__FixedUpdate_Void__Delegate", this);
    if (!IsShow()) return;
    _t += engine::Time().deltaTime();
    if (_t < 1.0f) return;
    // Resetting to 0 discards the part above one second. That does not make the countdown drift,
    // because each refresh reads the server time anew.
    _t = 0;
    SetActEndTime();
}

// --- event pages ---

const Com::Message::AppTimesMsg* FestivalEventPage::GetSuitAct() {
    CORV_HOTFIX_HOOK(const Com::Message::AppTimesMsg*, "__FestivalEventPage__GetSuitAct_AppTimesMsg__Delegate", this);
    const OperatorFestivalCalls* data = PageData();
    if (!data) return nullptr;
    // The lowest app id in the page's range that has an act wins, and later ones are not looked
    // at.
    for (int32_t app = FirstApp(); app <= LastApp(); ++app) {
        const Com::Message::AppTimesMsg* act = data->GetFestivalAct(app);
        if (!act) continue;
        // The flag is raised here and lowered by ShowPage after it has redrawn. With no act found,
        // both lastId and change stay as they were.
        if (act->appid() != lastId) {
            change = true;
            lastId = act->appid();
        }
        return act;
    }
    return nullptr;
}

void FestivalEventPage::SetDates() {
    CORV_HOTFIX_HOOK(void, "__FestivalEventPage__SetDates_Void__Delegate", this);
    // Uses the page's copy, so curAct must be assigned before this is called.
    if (!curAct) return;
    if (timeLab) timeLab->SetText(PageText("Festival", "ActiveTime"));
    if (time) time->SetText(festivalrows::DateRange(curAct->start(), curAct->end()));
}

namespace {
std::optional<Com::Message::AppTimesMsg> CopyAct(const Com::Message::AppTimesMsg* act) {
    // The page keeps a copy because the pointer leads into the festival data, whose acts may be
    // replaced while the page still needs this one.
    return act ? std::optional<Com::Message::AppTimesMsg>(*act) : std::nullopt;
}
}  // namespace

void FestivalDoubleExp::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__FestivalDoubleExp__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    // This lookup may raise change, so it has to come before the test on the next line.
    curAct = CopyAct(GetSuitAct());
    // Showing the same act again keeps the texts and textures already loaded.
    if (!change) return;
    SetDates();
    if (desc1) desc1->SetText(PageText("Festival", "DoubleExp1"));
    if (desc2) desc2->SetText(PageText("Festival", "DoubleExp2"));
    LoadTextureUi(Up, "festivalbg08", false, {});
    LoadTextureUi(Down, "festivalbg08down", false, {});
    LoadTextureUi(Desc, "festivalbg08desc", false, {});
    change = false;
}

void FestivalDoubleDrop::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__FestivalDoubleDrop__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    curAct = CopyAct(GetSuitAct());
    if (change) {
        // The rows are made when the act changes, and must exist before FillRows below runs.
        InitRows();
        SetDates();
        if (desc1) desc1->SetText(PageText("Festival", "DoubleDrop1"));
        if (desc2) desc2->SetText(PageText("Festival", "DoubleDrop2"));
        LoadTextureUi(Up, "festivalbg07", false, {});
        change = false;
    }
    // Stands outside the change test, so the rows are refilled on every showing, even for the same
    // act.
    FillRows();
}

void FestivalDoubleDrop::InitRows() {
    CORV_HOTFIX_HOOK(void, "__FestivalDoubleDrop__InitRows_Void__Delegate", this);
    if (curAct && grid && item) {
        // Each piece between semicolons is one row: params "3;7;12" ask for 3 rows.
        const size_t n = ExtensionMethods::StringSplit(curAct->params(), ";").size();
        UIUtility::GeneratePrefab(int32_t(n), item->gameObject(), grid->transform(), grid.get(),
                                  item->gameObject()->activeSelf());
    }
    // Collects even when nothing was generated, so items matches what the grid holds.
    items = FestRowsUnder<FestivalDoubleDropItem>(grid);
}

void FestivalDoubleDrop::FillRows() {
    CORV_HOTFIX_HOOK(void, "__FestivalDoubleDrop__FillRows_Void__Delegate", this);
    if (!curAct) return;
    const std::vector<std::string> types = ExtensionMethods::StringSplit(curAct->params(), ";");
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        // A grid may hold more rows than this act needs, and those are hidden. With 3 rows and
        // params "3;7", the first two receive 3 and 7 and the third is switched off.
        items[i]->gameObject()->SetActive(i < types.size());
        if (i < types.size()) items[i]->SetData(ExtensionMethods::ToInt(types[i]));
    }
}
