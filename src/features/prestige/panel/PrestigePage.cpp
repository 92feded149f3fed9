/*
 * Shows the ladder of realms as a list, the details and upgrade conditions of the player's own
 * realm, the daily reward panel and the character model. ShowPage and RefreshPage both lead to
 * SetLeftTog, which makes or reuses the rows, names each with its realm id and selects through
 * OnClickPrestigeItem. That call runs ShowCurrentPrestige, which stores the flags OnClickUpLevel
 * later acts on, so the details must be filled before the button means anything. Clicks find their
 * realm by reading the id back from the row's name. The model is rebuilt on each enable, apart
 * from the list.
 */
#include "features/prestige/panel/PrestigePage.h"

#include <fmt/format.h>

#include "common/ExtensionMethods.h"
#include "common/NumberFormat.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_realm.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "features/glove/Pad_GloveData.h"
#include "features/bag/BagPacks.h"
#include "features/prestige/panel/Pad_Prestige.h"
#include "features/prestige/panel/PrestigePanelTools.h"
#include "features/role/Pad_PrestigeData.h"
#include "features/role/RoleInfo.h"
#include "features/tail/Pad_TailData.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/achievement.pb.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/links/UrlTrigger.h"
#include "ui/utility/UIConst.h"
#include "uikit/EventDelegate.h"
#include "uikit/SpringPosition.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using namespace prestigepanel;

// OnClickGetPrestige and OnClickUpLevel are also bound by these strings in InitUiEvents, so a
// rename has to cover both places.
CORV_TYPE(PrestigePage, PageBase, Field("Prestige", &PrestigePage::Prestige),
          Field("AddPrestigeBtn", &PrestigePage::AddPrestigeBtn), Field("UpLevelBtn", &PrestigePage::UpLevelBtn),
          Field("UpLevelBtnLabel", &PrestigePage::UpLevelBtnLabel), Field("CurProLab", &PrestigePage::CurProLab),
          Field("UpLvlLab", &PrestigePage::UpLvlLab), Field("DownTipLab", &PrestigePage::DownTipLab),
          Field("TipMask", &PrestigePage::TipMask), Field("TipBg", &PrestigePage::TipBg),
          Field("TipCont", &PrestigePage::TipCont), Field("DownTipMask", &PrestigePage::DownTipMask),
          Field("DownTipBg", &PrestigePage::DownTipBg), Field("DownTip", &PrestigePage::DownTip),
          Field("TweenChild", &PrestigePage::TweenChild),
          Field("LeftTweenTransfrom", &PrestigePage::LeftTweenTransfrom),
          Field("LeftTweenPage", &PrestigePage::LeftTweenPage), Field("SelectBg", &PrestigePage::SelectBg),
          Field("RightPanel", &PrestigePage::RightPanel), Field("RightTitelLabel", &PrestigePage::RightTitelLabel),
          Field("CombptLabel", &PrestigePage::CombptLabel), Field("CurAttSprite", &PrestigePage::CurAttSprite),
          Field("CurAttLabels", &PrestigePage::CurAttLabels), Field("NextAttLabels", &PrestigePage::NextAttLabels),
          Field("StartsList", &PrestigePage::StartsList), Field("CurExpLabel", &PrestigePage::CurExpLabel),
          Field("Slider", &PrestigePage::Slider), Field("NeedPrestigeValue", &PrestigePage::NeedPrestigeValue),
          Field("NeedPrestigeLabel", &PrestigePage::NeedPrestigeLabel), Field("Down", &PrestigePage::Down),
          Field("MaxPic", &PrestigePage::MaxPic), Field("NeedCondition", &PrestigePage::NeedCondition),
          Field("Model", &PrestigePage::Model), Field("RewardPanel", &PrestigePage::RewardPanel),
          Field("CurRwdGrid", &PrestigePage::CurRwdGrid), Field("NextRwdGrid", &PrestigePage::NextRwdGrid),
          Field("tempBagitem", &PrestigePage::tempBagitem), Field("RewardReceiveBtn", &PrestigePage::RewardReceiveBtn),
          Field("RewardReceiveBtnLab", &PrestigePage::RewardReceiveBtnLab),
          Field("RewardTitle", &PrestigePage::RewardTitle), Field("RewardCurTitle", &PrestigePage::RewardCurTitle),
          Field("RewardNextTitle", &PrestigePage::RewardNextTitle), Field("RewardDes", &PrestigePage::RewardDes),
          Field("RewardBtnLab", &PrestigePage::RewardBtnLab),
          Method("OnClickGetPrestige", &PrestigePage::OnClickGetPrestige),
          Method("OnClickUpLevel", &PrestigePage::OnClickUpLevel),
          Method("OnClickDownTip", &PrestigePage::OnClickDownTip),
          Method("OnClickReceiveReward", &PrestigePage::OnClickReceiveReward),
          Method("OnClickRewardPanel", &PrestigePage::OnClickRewardPanel),
          Method("CloseRewardPanel", &PrestigePage::CloseRewardPanel));

namespace {

// The second link serves two callers: OnClickDownTip and the dialog shown when prestige is too low
// for an upgrade.
constexpr int kGetPrestigeLink = 608, kDownTipLink = 611;

void OpenLink(int row) { UrlTrigger::Linkfun(row, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT); }

// Takes an object directly under a row, such as its BG, and reads the realm id from the row's
// name: BG under a row named "12" gives 12. No object or no parent gives 0.
int RowNumber(const engine::Ref<engine::GameObject>& go) {
    if (!go) return 0;
    engine::Ref<engine::Transform> parent = go->transform()->parent();
    return parent ? ExtensionMethods::ToInt(parent->gameObject()->name()) : 0;
}

// A missing row or child gives an empty reference, so callers test the result before using it.
engine::Ref<engine::Transform> Child(const engine::Ref<engine::GameObject>& row, std::string_view name) {
    return row ? row->transform()->Find(name) : engine::Ref<engine::Transform>();
}

template <class T>
engine::Ref<T> ChildAs(const engine::Ref<engine::GameObject>& row, std::string_view name) {
    engine::Ref<engine::Transform> t = Child(row, name);
    return t ? t->gameObject()->GetComponent<T>() : engine::Ref<T>();
}

// Reached when the achievement's last tracked number is not below the one before it.
bool AchievementReached(int32_t aimId) {
    const Com::Message::achievementMsg* a =
        Pad_PrestigeData::FindAchievement ? Pad_PrestigeData::FindAchievement(aimId) : nullptr;
    // With no lookup set, an unknown achievement or fewer than two numbers, it counts as not
    // reached, which blocks the upgrade. Numbers ending in 5, 3 fail, while 5, 5 pass.
    if (!a || a->trackinfo_size() < 2) return false;
    const int n = a->trackinfo_size();
    return a->trackinfo(n - 1) >= a->trackinfo(n - 2);
}

// Null when the table is not loaded or has no such row. Each caller checks for it.
const T_base_realm* RealmRow(int32_t id) {
    const auto* table = LoadConfigManager::RealmContainer;
    return table ? table->dict.Get(id) : nullptr;
}

}  // namespace

PrestigePage::PrestigePage() {
    _items.reserve(50);
    _fashion.reserve(50);
}

void PrestigePage::Awake() {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__Awake_Void__Delegate", this);
    PageBase::Awake();
    InitRewardLanguage();
    // The text key follows the label's position, so the first label takes "downtip0" and the order
    // of DownTip matters.
    for (size_t i = 0; i < DownTip.size(); ++i) SetLabel(DownTip[i], Text("Prestige", "downtip" + std::to_string(i)));
}

void PrestigePage::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__OnEnable_Void__Delegate", this);
    // Done on each enable rather than once, so equipment changed while the page was off shows up
    // on the model.
    BuildModel();
}

void PrestigePage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__InitUiEvents_Void__Delegate", this);
    engine::Ref<engine::Behaviour> self(this);
    if (AddPrestigeBtn) EventDelegate::Set(AddPrestigeBtn->onClick, EventDelegate(self, "OnClickGetPrestige"));
    if (UpLevelBtn) EventDelegate::Set(UpLevelBtn->onClick, EventDelegate(self, "OnClickUpLevel"));
    SetLabel(CurProLab, Text("Prestige", "CurProLab"));
    SetLabel(UpLvlLab, Text("Prestige", "UpLvlLab"));
    SetLabel(DownTipLab, Text("Prestige", "DownTipLab"));
}

void PrestigePage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    // The realm data is prepared here because the list built by SetLeftTog reads ShowPrestigData
    // and AllPrestigData.
    if (Pad_PrestigeData* data = Data()) data->InitPrestogeData();
    if (TipMask) {
        // The handler holds its own reference to the tip and not to the page, so it needs nothing
        // from the page when the mask is clicked.
        engine::Ref<engine::GameObject> tip = TipBg;
        UIEventListener::Get(TipMask)->onClick = [tip](engine::Ref<engine::GameObject>) { SetVisible(tip, false); };
    }
    if (DownTipMask) {
        engine::Ref<engine::GameObject> tip = DownTipBg;
        UIEventListener::Get(DownTipMask)->onClick = [tip](engine::Ref<engine::GameObject>) { SetVisible(tip, false); };
    }
}

void PrestigePage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    // Passing true also lays the list out again. RefreshPage passes false and leaves the row
    // positions as they are.
    if (isShow) SetPresigePage(true);
}

// Sends nothing to the server itself. The page is simply shown from the data already held.
void PrestigePage::SendOpenMsg() {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__SendOpenMsg_Void__Delegate", this);
    ShowPage(true);
}

void PrestigePage::SetPresigePage(bool reset) {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__SetPresigePage_Boolean_Void__Delegate", this, reset);
    Pad_PrestigeData* data = Data();
    SetLeftTog(data ? &data->ShowPrestigData : nullptr, reset);
}

void PrestigePage::RefreshPage() {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__RefreshPage_Void__Delegate", this);
    // A hidden page can skip the refresh, since ShowPage rebuilds everything from current data
    // when it opens.
    if (IsShow()) SetPresigePage(false);
}

void PrestigePage::OnClickRewardPanel() {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__OnClickRewardPanel_Void__Delegate", this);
    ShowRewardPanel(true);
}

void PrestigePage::CloseRewardPanel() {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__CloseRewardPanel_Void__Delegate", this);
    ShowRewardPanel(false);
}

// Counts from 1, so row i is child i - 1. The first pass creates rows and later passes look them
// up, which works only while the rows are the container's leading children in creation order.
engine::Ref<engine::GameObject> PrestigePage::RowObject(int i) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__PrestigePage__RowObject_Int32_GameObject__Delegate", this, i);
    if (!LeftTweenTransfrom) return {};
    if (_firsetTog) {
        if (!TweenChild) return {};
        engine::Ref<engine::GameObject> row = engine::Instantiate(TweenChild, LeftTweenTransfrom, false);
        row->SetActive(true);
        row->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        row->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        // A placeholder name. SetLeftTog replaces it with the realm id before anything reads it.
        row->SetName(std::to_string(nameInde++));
        return row;
    }
    // Rows are made once; the ladder does not change while the page lives.
    if (i - 1 >= LeftTweenTransfrom->childCount()) {
        engine::LogError(fmt::format("PrestigePage: no list row {} to reuse", i));
        return {};
    }
    return LeftTweenTransfrom->GetChild(i - 1)->gameObject();
}

// Flattens groups and their sub-realms into one list with running numbers: after a first group of
// three sub-realms, the second group starts at row 4. Rows get their handlers and texts again on
// every pass.
void PrestigePage::SetLeftTog(const common::OrderedMap<int32_t, PrestigeGroupData>* data, bool reset) {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__SetLeftTog_Dictionary_Boolean_Void__Delegate", this, data, reset);
    const Pad_PrestigeData* prestige = Data();
    const RoleInfo* role = Role();
    const int32_t wuxunId = role ? role->wuxunId : 0;
    if (data && prestige) {
        engine::Ref<PrestigePage> self(this);
        int i = 0;
        for (const auto& [groupId, group] : *data) {
            for (const auto& [subType, sub] : group.Child) {
                ++i;
                engine::Ref<engine::GameObject> row = RowObject(i);
                // The counter has already moved on, so a missing row leaves the numbers of the
                // others unchanged.
                if (!row) continue;
                engine::Ref<UILabel> no = ChildAs<UILabel>(row, "No");
                engine::Ref<UILabel> name = ChildAs<UILabel>(row, "name");
                engine::Ref<engine::Transform> bgT = Child(row, "BG");
                engine::Ref<engine::GameObject> bg = bgT ? bgT->gameObject() : engine::Ref<engine::GameObject>();
                engine::Ref<engine::Transform> active = Child(row, "active"), inactive = Child(row, "inactive");
                if (bg)
                    UIEventListener::Get(bg)->onClick = [self](engine::Ref<engine::GameObject> go) {
                        // The handler keeps a reference and tests it at click time instead of
                        // relying on a bare this pointer.
                        if (PrestigePage* page = self.get()) page->OnClickPrestigeItem(go);
                    };
                // The row's tip button shows the realm's tip beside the row.
                if (engine::Ref<engine::Transform> tipBtn = Child(row, "TipBtn"); tipBtn && bg)
                    UIEventListener::Get(tipBtn->gameObject())->onClick = [self, bg](engine::Ref<engine::GameObject>) {
                        // Passes the row's BG because OnClickPrestigeTips takes the parent of its
                        // argument as the row.
                        if (PrestigePage* page = self.get()) page->OnClickPrestigeTips(bg);
                    };
                // Each row covers several realm ids and shows one of them, chosen with the
                // player's realm in mind. Everything below works on that id.
                const int v = ShownRealm(sub.IdList, wuxunId);
                const PrestigeDetialData* entry = prestige->AllPrestigData.Find(v);
                std::string prefix;
                // Relies on ids rising along the ladder. A player at realm 5 sees rows 3 and 5 as
                // reached, and row 7 with the grey colour code before its name.
                const bool reached = wuxunId >= v;
                if (active) active->gameObject()->SetActive(reached);
                if (inactive) inactive->gameObject()->SetActive(!reached);
                prefix = reached ? (entry ? entry->PrestingColor : std::string()) : std::string("[525252]");
                // Must precede the selection calls below, because OnClickPrestigeItem reads the
                // realm id back from this name.
                row->SetName(std::to_string(v));
                SetLabel(name, prefix + (entry ? entry->PrestingName : std::string()));
                SetLabel(no, std::to_string(i));
                // The selection lands on the first row, then on the player's own realm.
                if (i == 1) OnClickPrestigeItem(bg);
                // When no row shows the player's realm, for example with no role data, the
                // selection stays on the first row.
                if (wuxunId == v) OnClickPrestigeItem(bg);
            }
        }
        // The layout is put off through DelayAction instead of running inside the pass. The grid
        // is tested again in the callback because it may be gone by then.
        if (reset && Prestige && LeftTweenPage) {
            engine::Ref<UIGrid> grid = LeftTweenPage;
            Prestige->DelayAction(1, [grid] {
                if (grid) grid->Reposition();
            });
        }
    }
    // Cleared only after the full walk, since RowObject checks it for each row to decide between
    // making and reusing.
    _firsetTog = false;
}

void PrestigePage::OnClickPrestigeItem(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__OnClickPrestigeItem_GameObject_Void__Delegate", this, go);
    // This is the realm id from the row's name, not the row's position in the list.
    const int a = RowNumber(go);
    const RoleInfo* role = Role();
    // The right side always shows the player's own realm, whichever row is clicked.
    ShowCurrentPrestige(role ? role->wuxunId : 0);
    // The details above are refreshed even when the row has no BG. Only the highlight needs the
    // object.
    if (SelectBg && go) {
        SelectBg->SetActive(true);
        // There is a single highlight, moved from row to row. Not keeping its world position lets
        // the fixed offset below apply relative to the new row.
        SelectBg->transform()->SetParent(go->transform()->parent(), false);
        SelectBg->transform()->SetLocalPosition(engine::Vector3(116, -22, 0));
    }
    // The target height grows by 90 per id: id 3 gives 90 * 3 + 172 = 442, and a missing object
    // counts as 0 and gives 172.
    if (RightPanel) SpringPosition::Begin(RightPanel, engine::Vector3(379, 90.0f * float(a) + 172, 0), 6);
    PlayClick();
}

// One tip box is shared by the whole list. Clicking the row that has it open closes it, and
// clicking another row moves it there with that realm's text.
void PrestigePage::OnClickPrestigeTips(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__OnClickPrestigeTips_GameObject_Void__Delegate", this, go);
    if (!go || !TipBg) return;
    engine::Ref<engine::Transform> row = go->transform()->parent();
    // Both tests are needed. After the mask hides the tip it still hangs under its old row, so
    // checking the parent alone would close it instead of reopening it.
    if (TipBg->transform()->parent() == row && TipBg->activeSelf()) {
        TipBg->SetActive(false);
    } else {
        SetLabel(TipCont, Text("Prestige", "Tip" + std::to_string(RowNumber(go))));
        TipBg->SetActive(true);
        TipBg->transform()->SetParent(row, false);
        TipBg->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    }
    PlayClick();
}

// The ids decide which attributes appear and in what order, while cur only supplies the values.
// Expects the slots to have been cleared by ShowCurrentPrestige, as it writes just the ones it
// uses.
void PrestigePage::FillAttSlots(const std::vector<int32_t>& ids, const common::OrderedMap<int32_t, float>& cur,
                                int privilege, bool highest) {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__FillAttSlots_List_Dictionary_Int32_Boolean_Void__Delegate", this, ids, cur,
                     privilege, highest);
    int n = 0;
    for (int32_t k : ids) {
        // Attributes beyond the last slot are dropped, so the order of ids decides which ones are
        // seen.
        if (n >= kAttSlots) break;
        engine::Ref<UISprite> sprite = n < int(CurAttSprite.size()) ? CurAttSprite[n] : engine::Ref<UISprite>();
        engine::Ref<UILabel> lab = n < int(CurAttLabels.size()) ? CurAttLabels[n] : engine::Ref<UILabel>();
        SetVisible(sprite, true);
        const float* value = cur.Find(k);
        // An attribute listed in ids but absent from cur reads "+0". This happens when the next
        // realm adds one the player does not have yet.
        SetLabel(lab, fmt::format("{}: +{}", UIUtility::GetAttName(k), value ? Num(*value) : std::string("0")));
        if (sprite) {
            sprite->SetSpriteName("pro_" + std::to_string(k));
            sprite->MakePixelPerfect();
        }
        SetStyle(lab, "c2");
        if (n < int(NextAttLabels.size())) SetLabel(NextAttLabels[n], "");
        ++n;
    }
    // The privilege takes the first slot left after the attributes. If they fill every slot, it is
    // not shown.
    if (n < kAttSlots && privilege > 0) {
        engine::Ref<UISprite> sprite = n < int(CurAttSprite.size()) ? CurAttSprite[n] : engine::Ref<UISprite>();
        engine::Ref<UILabel> lab = n < int(CurAttLabels.size()) ? CurAttLabels[n] : engine::Ref<UILabel>();
        SetVisible(sprite, true);
        if (sprite) {
            sprite->SetSpriteName("格子图标");
            sprite->MakePixelPerfect();
        }
        const std::string vip = Text("vip", "privilege_" + std::to_string(privilege));
        SetLabel(lab, highest ? vip : std::string(UIConst::Font_C8) + vip);
        SetStyle(lab, highest ? "c8" : "c1");
    }
}

void PrestigePage::ShowCurrentPrestige(int id) {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__ShowCurrentPrestige_Int32_Void__Delegate", this, id);
    // Reset before the lookup, because an id without an entry returns early and must not leave the
    // previous realm's permission to upgrade in force.
    _canUpLevel = false;
    _nextReamlID = 0;
    const Pad_PrestigeData* data = Data();
    const PrestigeDetialData* found = data ? data->AllPrestigData.Find(id) : nullptr;
    if (!found) return;
    const PrestigeDetialData& d = *found;
    const RoleInfo* role = Role();
    // Id 0 means no realm has been activated yet, so the button offers activation instead of a
    // level-up.
    SetLabel(UpLevelBtnLabel, Text("Prestige", id != 0 ? "UpLevel" : "Acitve"));
    const T_base_realm* realm = RealmRow(d.PrestigId);
    SetLabel(RightTitelLabel, realm ? Text("RealmName", realm->NAME) : std::string());
    _nextReamlID = d.NextPrestigId;
    SetLabel(CombptLabel, fmt::format("{} :{}", Text("Prestige", "Combpt"), d.Combpt));
    // Clears every slot first. FillAttSlots leaves unused ones untouched, and they would keep
    // showing the previous realm's values.
    for (int n = 0; n < kAttSlots; ++n) {
        if (n < int(CurAttSprite.size())) SetVisible(CurAttSprite[n], false);
        if (n < int(CurAttLabels.size())) SetLabel(CurAttLabels[n], "");
        if (n < int(NextAttLabels.size())) SetLabel(NextAttLabels[n], "");
    }
    SetVisible(AddPrestigeBtn, false);
    // Having a next bonus set separates an ordinary realm from the highest one, which instead gets
    // all stars lit and a full bar.
    if (d.NextExtraAddAtt) {
        // The attributes are chosen by the next realm's bonus, but their values are the current
        // ones.
        FillAttSlots(d.NextExtraAddAtt->Keys(), d.CurAtt, d.Privilege, false);
        // Stars light from the left: a CurLevel of 3 lights indices 0, 1 and 2.
        for (size_t j = 0; j < StartsList.size(); ++j)
            if (StartsList[j]) StartsList[j]->SetSpriteName(int(j) < d.CurLevel ? _startSpName : _greyStartSpName);
        // A next realm needing no experience reads 0%, not a division by zero.
        const double progress = d.NeedExp != 0 ? double(role ? role->wuxunExp : 0) / double(d.NeedExp) : 0.0;
        // The fraction is formatted as a percentage, so 50 experience out of 200 gives 0.25 and
        // reads 25%.
        SetLabel(CurExpLabel, common::NumberFormat::Format(progress, "0%"));
        if (Slider) Slider->SetValue(float(progress));
    } else {
        FillAttSlots(d.CurAtt.Keys(), d.CurAtt, d.Privilege, true);
        for (const engine::Ref<UISprite>& star : StartsList)
            if (star) star->SetSpriteName(_startSpName);
        SetLabel(CurExpLabel, "100%");
        if (Slider) Slider->SetValue(1);
    }
    const int32_t prestige = role ? role->prestige : 0;
    bool valueOk = true;
    // Without a prestige cost, the cost area gives way to MaxPic and valueOk keeps its initial
    // true, so prestige can't block the upgrade.
    if (d.NeedPrestigeValue < 1) {
        SetLabel(NeedPrestigeValue, "");
        SetLabel(NeedPrestigeLabel, "");
        SetVisible(Down, false);
        SetVisible(MaxPic, true);
    } else {
        SetLabel(NeedPrestigeLabel, Text("Prestige", "PrestigeValue"));
        // Having exactly the required amount is enough: 100/100 passes and 99/100 does not.
        valueOk = prestige >= d.NeedPrestigeValue;
        SetLabel(NeedPrestigeValue, fmt::format("{}{}/{}", valueOk ? UIConst::Font_C3 : UIConst::Font_C17, prestige,
                                                d.NeedPrestigeValue));
        SetVisible(Down, true);
        SetVisible(MaxPic, false);
    }
    std::string cond(UIConst::Font_C2);
    // A requirement below 1 is skipped and stays true, so only conditions the realm really has can
    // block it.
    bool lvlOk = true, achiveOk = true;
    if (d.NeedLevel >= 1) {
        const int64_t level = role ? int64_t(role->level) : 0;
        lvlOk = level >= d.NeedLevel;
        // The closing [-] ends the pass or fail colour, so the achievement line after it starts
        // from the base colour again.
        cond += Text("Prestige", "Level") +
                fmt::format("{}{}/{}", lvlOk ? UIConst::Font_C7 : UIConst::Font_C17, level, d.NeedLevel) + "[-]\n\n";
    }
    if (d.NeedAchivement >= 1) {
        achiveOk = AchievementReached(d.NeedAchivement);
        cond += Text("Prestige", "Achivement") + std::string(achiveOk ? UIConst::Font_C7 : UIConst::Font_C17) +
                Text("AIM_ID", std::to_string(d.NeedAchivement));
    }
    SetLabel(NeedCondition, cond);
    // Kept separately as well as combined, because OnClickUpLevel needs to know which condition
    // failed to pick its message.
    _lvlEnough = lvlOk;
    _valueEnough = valueOk;
    _achiveEnough = achiveOk;
    _canUpLevel = lvlOk && valueOk && achiveOk;
}

// Works from the flags of the last ShowCurrentPrestige call and explains only the first failure,
// in the order prestige, achievement, level. A player short of both prestige and level is told
// about prestige alone.
void PrestigePage::OnClickUpLevel() {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__OnClickUpLevel_Void__Delegate", this);
    RecordLevel26("4");
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (_canUpLevel) {
        // Only the request goes out here. The page's own state is not touched until the next
        // refresh.
        CServicesPlayer::SendWuXunUpLevel();
    } else if (!_valueEnough) {
        if (tips) tips->ShowDialogTip(Text("Prestige", "ValueTip"), [] { OpenLink(kDownTipLink); }, [] {}, false, false);
    } else if (!_achiveEnough) {
        const T_base_realm* next = RealmRow(_nextReamlID);
        // The dialog leads to where the achievement can be worked on, so it appears only when the
        // next realm's row names a link.
        if (next && next->LINK > 0 && tips) {
            // Copied out so that the callback holds a plain number and not a pointer into the
            // config table.
            const int link = next->LINK;
            tips->ShowDialogTip(Text("Prestige", "AchiveTip" + std::to_string(_nextReamlID)),
                                [link] { OpenLink(link); }, [] {}, false, false);
        }
    } else if (!_lvlEnough) {
        Float(Text("common", "levelenough"));
    }
    PlayClick();
}

void PrestigePage::OnClickGetPrestige() {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__OnClickGetPrestige_Void__Delegate", this);
    OpenLink(kGetPrestigeLink);
    PlayClick();
}

void PrestigePage::OnClickDownTip() {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__OnClickDownTip_Void__Delegate", this);
    OpenLink(kDownTipLink);
    PlayClick();
}

void PrestigePage::SetReward(const engine::Ref<UIGrid>& grid, int realmId) {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__SetReward_Object_Int32_Void__Delegate", this, grid, realmId);
    const T_base_realm* realm = RealmRow(realmId);
    const auto* rewards = LoadConfigManager::CommonRewardContainer;
    // The lookup goes from the realm to its daily reward id and then to the reward row, whose
    // table is keyed by text. If any step finds nothing, the grid is left as it was.
    const T_base_common_reward* row =
        realm && rewards ? rewards->dict.Get(std::to_string(realm->DAILY_REWARD_ID)) : nullptr;
    if (row) UtilityTools::AddRewardToGrid(tempBagitem, row->REWARD, grid, true, false, "", false);
}

// Opening recomputes the layout, both reward lists and the button from current data. Closing only
// hides the panel.
void PrestigePage::ShowRewardPanel(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__ShowRewardPanel_Boolean_Void__Delegate", this, isshow);
    SetVisible(RewardPanel, isshow);
    if (!isshow) return;
    const Pad_PrestigeData* data = Data();
    const RoleInfo* role = Role();
    const int32_t w = role ? role->wuxunId : 0;
    auto gridParent = [](const engine::Ref<UIGrid>& grid) {
        engine::Ref<engine::Transform> p = grid ? grid->transform()->parent() : engine::Ref<engine::Transform>();
        return p;
    };
    // Acts on the grid's parent, so whatever else sits under that parent moves and hides with the
    // grid. The height is ignored when hiding.
    auto place = [&](const engine::Ref<UIGrid>& grid, bool show, float y) {
        engine::Ref<engine::Transform> p = gridParent(grid);
        if (!p) return;
        p->gameObject()->SetActive(show);
        if (show) p->SetLocalPosition(engine::Vector3(0, y, 0));
    };
    // With a following realm both blocks show, one above the other; at the top of the ladder only
    // the current one shows, centred.
    if (data && w != 0 && data->AllPrestigData.ContainsKey(w)) {
        const PrestigeDetialData& cur = data->AllPrestigData.At(w);
        // The next realm is taken as the id plus one, which relies on consecutive ids: at realm 4
        // the panel shows the rewards of 4 and 5.
        if (const PrestigeDetialData* next = data->AllPrestigData.Find(w + 1)) {
            place(CurRwdGrid, true, 78);
            place(NextRwdGrid, true, -52);
            SetReward(CurRwdGrid, cur.PrestigId);
            SetReward(NextRwdGrid, next->PrestigId);
        } else {
            place(NextRwdGrid, false, 0);
            place(CurRwdGrid, true, 0);
            SetReward(CurRwdGrid, cur.PrestigId);
        }
    } else if (data && w == 0 && data->AllPrestigData.ContainsKey(1)) {
        // Before the first activation there is no current reward, so realm 1's is shown alone as
        // the next one.
        place(CurRwdGrid, false, 0);
        place(NextRwdGrid, true, 0);
        SetReward(NextRwdGrid, data->AllPrestigData.At(1).PrestigId);
    }
    // Missing data counts as not yet received, which leaves the button in its normal look.
    const bool received = data && data->PrestigeDailyReceive;
    if (RewardReceiveBtn) ExtensionMethods::SetBtnGrey(RewardReceiveBtn, received);
    SetStyle(RewardReceiveBtnLab, received ? "grey" : "yellowbtn");
    SetLabel(RewardReceiveBtnLab, received ? Text("common", "havereceive") : Text("Prestige", "RewardReceiveBtnLab"));
}

void PrestigePage::OnClickReceiveReward() {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__OnClickReceiveReward_Void__Delegate", this);
    const RoleInfo* role = Role();
    const Pad_PrestigeData* data = Data();
    // Without a realm there is nothing to claim, and the player is told so. A reward already taken
    // ends in silence, as the greyed button shows that state.
    if (!role || role->wuxunId == 0) Float(Text("Prestige", "cantreceive"));
    else if (data && !data->PrestigeDailyReceive) CServicesPlayer::SendGetShengwangDailyReward();
}

// The claim button's own label is left out, because ShowRewardPanel sets it according to whether
// the reward was taken.
void PrestigePage::InitRewardLanguage() {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__InitRewardLanguage_Void__Delegate", this);
    SetLabel(RewardTitle, Text("Prestige", "RewardTitle"));
    SetLabel(RewardCurTitle, Text("Prestige", "RewardCurTitle"));
    SetLabel(RewardNextTitle, Text("Prestige", "RewardNextTitle"));
    SetLabel(RewardDes, Text("Prestige", "RewardDes"));
    SetLabel(RewardBtnLab, Text("Prestige", "RewardBtnLab"));
}

void PrestigePage::BuildModel() {
    CORV_HOTFIX_HOOK(void, "__PrestigePage__BuildModel_Void__Delegate", this);
    // Both lists are members that are refilled on each build, so without clearing them old
    // equipment would pile up next to the new.
    _items.clear();
    _fashion.clear();
    for (int32_t id : BagPacks::Instance().GetEquipItemIDs()) _items.push_back(id);
    if (auto* tail = PadDataManager::Get<Pad_TailData>("TailData"))
        if (int32_t m = tail->GetTailModel(); m > 0) _items.push_back(m);
    if (const auto* glove = PadDataManager::Get<Pad_GloveData>("GloveData"))
        if (int32_t m = glove->GetEquipRightModelID(-1, -1); m > 0) _items.push_back(m);
    if (const auto* fashion = PadDataManager::Get<Pad_FasionShowData>("_fasionShow"))
        for (int32_t id : fashion->equipFashionId)
            if (id > 0) _fashion.push_back(id);
    const RoleInfo* role = Role();
    if (!Model) return;
    // The lists are passed by address and belong to the page. Without role data the model falls
    // back to 0 for both sex and career.
    Model->SpawnGuiCharModel(UIUtility::GetModelEquipInfo(role ? int32_t(role->sex) : 0, role ? role->CAREER : 0,
                                                          &_items, &_fashion),
                             200, {}, 0, 0);
}
