/*
 * Runs a boss page made of a layer list, the bosses of the chosen layer and the details of the
 * chosen boss. UpdateData fills the layers first, since that sets _curMap, and then the bosses
 * found under it; a few frames later the first entry of each list is switched on. Choosing a layer
 * refills the bosses and renews the countdown drawn by Update, while choosing a boss is reported
 * to Parent. _curMap is the shared key for the boss list, refresh time, entries left, ticket price
 * and enter request.
 */
#include "features/trial/views/RightFuyinBoss.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_world_boss.h"
#include "config/tables/T_base_zldt.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/BossIns.h"
#include "features/boss/views/Pad_BossNew.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "features/instance/CServicesInstance.h"
#include "features/instance/CopyMapData.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITools.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// Registers fields and callbacks under the given strings, so renaming one means checking the
// template that refers to it. The callbacks take no arguments; OnChangeLayerTog finds its sender
// through UIToggle::current.
CORV_TYPE(RightFuyinBoss, PageBase, Field("Parent", &RightFuyinBoss::Parent), Field("tempBoss", &RightFuyinBoss::tempBoss),
          Field("BossGrid", &RightFuyinBoss::BossGrid), Field("BossSv", &RightFuyinBoss::BossSv),
          Field("tempLayer", &RightFuyinBoss::tempLayer), Field("LayerGrid", &RightFuyinBoss::LayerGrid),
          Field("MyProPanel", &RightFuyinBoss::MyProPanel), Field("MyProName", &RightFuyinBoss::MyProName),
          Field("MyProValue", &RightFuyinBoss::MyProValue), Field("TempBagItem", &RightFuyinBoss::TempBagItem),
          Field("BossDropSv", &RightFuyinBoss::BossDropSv), Field("BossDropRewardGrid", &RightFuyinBoss::BossDropRewardGrid),
          Field("WorldBossName", &RightFuyinBoss::WorldBossName), Field("ProValue", &RightFuyinBoss::ProValue),
          Field("RefreshTime", &RightFuyinBoss::RefreshTime), Field("LeftNum", &RightFuyinBoss::LeftNum),
          Field("EnterTicketPanel", &RightFuyinBoss::EnterTicketPanel), Field("EnterTicketItem", &RightFuyinBoss::EnterTicketItem),
          Field("EnterTicketDiamond", &RightFuyinBoss::EnterTicketDiamond), Field("TipPanel", &RightFuyinBoss::TipPanel),
          Field("TipSv", &RightFuyinBoss::TipSv), Field("TipLab", &RightFuyinBoss::TipLab), Field("FuyinTip", &RightFuyinBoss::FuyinTip),
          Field("DownTip1", &RightFuyinBoss::DownTip1), Field("DownTip2", &RightFuyinBoss::DownTip2),
          Field("DownTip3", &RightFuyinBoss::DownTip3), Field("DownTip4", &RightFuyinBoss::DownTip4),
          Field("DownTip5", &RightFuyinBoss::DownTip5), Field("DownTip6", &RightFuyinBoss::DownTip6),
          Field("DownTip7", &RightFuyinBoss::DownTip7), Field("GotoBtnLab", &RightFuyinBoss::GotoBtnLab),
          Method("OnChangeLayerTog", &RightFuyinBoss::OnChangeLayerTog), Method("OnClickGotoBtn", &RightFuyinBoss::OnClickGotoBtn),
          Method("OnClickConfirmEnter", &RightFuyinBoss::OnClickConfirmEnter),
          Method("OnClickOpenMyPro", &RightFuyinBoss::OnClickOpenMyPro),
          Method("OnClickCloseMyPro", &RightFuyinBoss::OnClickCloseMyPro), Method("OpenTipPanel", &RightFuyinBoss::OpenTipPanel),
          Method("OnClickCloseTipPanel", &RightFuyinBoss::OnClickCloseTipPanel),
          Method("OnClickCancelEnter", &RightFuyinBoss::OnClickCancelEnter));

namespace {

// Delayed selections wait this many frames, so the lists have laid out.
constexpr int kSelectDelay = 3;

std::string BossText(const std::string& key) { return common::GameTexts::Language("boss", key); }

// Rows are keyed by the layer id as text. Null means the table is not loaded or the layer is
// unknown, and callers must test for it.
const T_base_zldt* Layer(int32_t id) {
    const auto* table = LoadConfigManager::ZldtContainer;
    return table ? table->dict.Get(std::to_string(id)) : nullptr;
}

}  // namespace

// Price in tickets of the next entry, from a comma list with one price per entry already used:
// "1,2,3" with 1 used gives 2. A negative count, or one past the end such as 3, gives 0.
int32_t RightFuyinBoss::TicketNeed(const std::string& itemNum, int32_t used) {
    CORV_HOTFIX_HOOK(int32_t, "__RightFuyinBoss__TicketNeed_String_Int32_Int32__Delegate", nullptr, itemNum, used);
    const std::vector<std::string> parts = config::SplitKeep(itemNum, ',');
    if (used < 0 || size_t(used) >= parts.size()) return 0;
    return ExtensionMethods::ToInt(parts[size_t(used)]);
}

void RightFuyinBoss::Awake() {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__Awake_Void__Delegate", this);
    // Only the fixed texts at creation: the page base's own set-up does not run for this page.
    _bosslist.reserve(100);
    _layers.reserve(10);
    // The template is hidden so that it does not appear as an extra layer; UpdateLayers switches
    // on each copy it fills.
    if (tempLayer) tempLayer->gameObject()->SetActive(false);
    InitLanguage();
}

void RightFuyinBoss::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__OnEnable_Void__Delegate", this);
    UpdateData();
}

void RightFuyinBoss::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
}

void RightFuyinBoss::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__InitLanguage_Void__Delegate", this);
    trialviews::SetText(TipLab, BossText("FuyinTipLab"));
    // Text keys count from 1 and the list from 0, and the DownTip labels below share the same
    // keys: FuyinTip[0] and DownTip1 both show "FuyinDownTip1".
    for (size_t i = 0; i < FuyinTip.size(); ++i) trialviews::SetText(FuyinTip[i], BossText("FuyinDownTip" + std::to_string(i + 1)));
    const Ref<UILabel>* downs[] = {&DownTip1, &DownTip2, &DownTip3, &DownTip4, &DownTip5, &DownTip6, &DownTip7};
    for (size_t i = 0; i < std::size(downs); ++i) trialviews::SetText(*downs[i], BossText("FuyinDownTip" + std::to_string(i + 1)));
    trialviews::SetText(GotoBtnLab, BossText("FuyinGotoBtnLab"));
}

void RightFuyinBoss::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__UpdateData_Void__Delegate", this);
    UpdateLayers();
    UpdateBoss();
    // An open ticket panel would still show the price for the layer chosen before, so a refresh
    // closes it.
    trialviews::Show(EnterTicketPanel, false);
}

// Gives each layer in FuyinBossData a toggle, in the order of that container. _layers is a pool
// that only grows; toggles beyond the current layers are hidden and used again when more appear.
void RightFuyinBoss::UpdateLayers() {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__UpdateLayers_Void__Delegate", this);
    const auto& layers = Pad_BossData::Instance().FuyinBossData;
    Ref<RightFuyinBoss> self(this);
    while (_layers.size() < layers.size() && tempLayer && LayerGrid) {
        Ref<engine::GameObject> go = engine::Instantiate(tempLayer->gameObject(), LayerGrid->transform());
        Ref<UIToggle> tog = go ? go->GetComponent<UIToggle>() : Ref<UIToggle>();
        // Without this break a template lacking a toggle would never lengthen the pool, and the
        // loop would not end.
        if (!tog) {
            engine::LogError("Fuyin page: the layer template carries no toggle");
            break;
        }
        go->transform()->SetLocalPosition({0, 0, 0});
        // Added only when the copy is made, so refilling a reused toggle does not stack up
        // callbacks. The Ref is tested before the page is called.
        tog->onChange.push_back(EventDelegate([self] {
            if (self) self->OnChangeLayerTog();
        }));
        _layers.push_back(tog);
    }
    auto layer = layers.begin();
    // Toggles and layers advance side by side: with 4 toggles and 3 layers, the fourth toggle
    // finds the end of the layers and is hidden.
    for (const Ref<UIToggle>& tog : _layers) {
        if (!tog) continue;
        if (layer == layers.end()) {
            trialviews::Show(tog->gameObject(), false);
            continue;
        }
        trialviews::Show(tog->gameObject(), true);
        // OnChangeLayerTog reads the layer id back from this name, so it must be set before the
        // toggle is switched on.
        tog->gameObject()->SetName(std::to_string(layer->first));
        // Everything is switched off so that the delayed selection below is a change from off to
        // on, even if the first layer was already chosen.
        tog->Set(false, true);
        if (Ref<UILabel> lab = trialviews::FirstLabel(tog))
            if (const T_base_zldt* row = Layer(layer->first))
                lab->SetText(common::GameTexts::Language("MapName", std::to_string(row->MAP_ID)));
        ++layer;
    }
    if (!layers.empty() && !_layers.empty() && _layers.front()) {
        // Set at once instead of waiting for the delayed toggle, because UpdateData calls
        // UpdateBoss right after this and that needs the key.
        _curMap = layers.begin()->first;
        Ref<UIToggle> first = _layers.front();
        if (Parent)
            Parent->DelayAction(kSelectDelay, [first] {
                // The toggle is tested again, as it may be gone by the time the delay has passed.
                if (first) first->Set(true, true);
            });
    }
    if (LayerGrid) LayerGrid->Reposition();
}

// Reacts to the toggle that goes on; the one going off fails the value test, so a change of layer
// refills the page once. The label of the toggle with the chosen name takes style m6 and the
// others m5.
void RightFuyinBoss::OnChangeLayerTog() {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__OnChangeLayerTog_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    if (!tog || !tog->value() || tog->group != kLayerGroup) return;
    const std::string& name = tog->gameObject()->name();
    _curMap = ExtensionMethods::ToInt(name);
    for (const Ref<UIToggle>& layer : _layers)
        if (Ref<UILabel> lab = trialviews::FirstLabel(layer))
            UIUtility::ChangeFontStyle(*lab, layer->gameObject()->name() == name ? "m6" : "m5");
    // Both calls look up their data by _curMap, so they must follow its assignment above.
    UpdateBoss();
    UpdateRefreshTime();
}

// Fills the boss list for _curMap with the same kind of pool as UpdateLayers: missing entries are
// copied from tempBoss, surplus ones hidden, and each copy gets its listener once.
void RightFuyinBoss::UpdateBoss() {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__UpdateBoss_Void__Delegate", this);
    const Pad_BossData::RowList* layer = Pad_BossData::Instance().FuyinBossData.Find(_curMap);
    if (!layer) return;
    const Pad_BossData::RowList& rows = *layer;
    // A local copy, so the listeners below capture the panel's Ref and not this page.
    Ref<Pad_BossNew> panel = Parent;
    while (_bosslist.size() < rows.size() && tempBoss && BossGrid) {
        Ref<engine::GameObject> go = engine::Instantiate(tempBoss, BossGrid->transform());
        Ref<BossIns> entry = go ? go->GetComponent<BossIns>() : Ref<BossIns>();
        if (!entry) {
            engine::LogError("Fuyin page: the boss template carries no BossIns");
            break;
        }
        go->transform()->SetLocalPosition({0, 0, 0});
        // The entry's toggle tells the boss panel which boss is chosen.
        if (entry->toggle)
            entry->toggle->onChange.push_back(EventDelegate([panel, entry] {
                if (panel && entry) panel->OnChangeBossToggleValue(entry.get());
            }));
        _bosslist.push_back(entry);
    }
    for (size_t k = 0; k < _bosslist.size(); ++k) {
        const Ref<BossIns>& entry = _bosslist[k];
        if (!entry) continue;
        // A null row hides its entry just like a missing row. With rows {A, null, B}, entries 0
        // and 2 are shown, so an entry's index stays equal to its row's index.
        if (k >= rows.size() || !rows[k]) {
            trialviews::Show(entry->gameObject(), false);
            continue;
        }
        trialviews::Show(entry->gameObject(), true);
        entry->SetInfo(*rows[k], BossType::FuyinBoss);
        // Cleared so that switching on the first entry later is a change, which is what reports
        // the boss to the panel.
        if (entry->toggle) entry->toggle->Set(false, true);
    }
    if (!rows.empty() && !_bosslist.empty() && _bosslist.front()) {
        Ref<BossIns> first = _bosslist.front();
        Ref<UIScrollView> sv = BossSv;
        if (Parent)
            Parent->DelayAction(kSelectDelay, [first, sv] {
                if (first && first->toggle) first->toggle->Set(true, true);
                // The scroll position is reset with the selection, after the delay, when the
                // refilled list has been laid out.
                if (sv) sv->ResetPosition();
            });
    }
    if (BossGrid) BossGrid->Reposition();
}

// Fills the detail area from a boss entry. Drops, name and element values need both _mon and
// _boss; the number of entries left belongs to the layer and is written in either case.
void RightFuyinBoss::UpdateDetail(BossIns& boss) {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__UpdateDetail_BossIns_Void__Delegate", this, &boss);
    if (boss._mon && boss._boss) {
        if (BossDropRewardGrid && TempBagItem) {
            UtilityTools::AddRewardToGrid(TempBagItem->gameObject(), boss._boss->DROP_INFO, BossDropRewardGrid, false, false, "",
                                          false);
            Ref<engine::Transform> cells = BossDropRewardGrid->transform();
            // The scale is set, not multiplied, so cells that are reused for another boss do not
            // shrink further each time.
            for (int i = 0; i < cells->childCount(); ++i) cells->GetChild(i)->SetLocalScale({0.9f, 0.9f, 0.9f});
            if (Parent) Parent->SetBagItemEffect(cells);
        }
        trialviews::SetText(WorldBossName, common::GameTexts::Language("MonsterName", std::to_string(boss._mon->SCENE_MONSTER_ID)));
        if (const T_base_monster* mon = boss._monData) {
            // The order is fixed by the text keys: position k is named by kFirstElement + k, so
            // swapping two fields would put their values under the wrong names.
            const int32_t values[] = {mon->WIND, mon->RAIN, mon->THUNDER, mon->LIGHTNING, mon->ICE};
            std::string text = trialviews::kElementColor;
            bool any = false;
            for (int32_t k = 0; k < 5; ++k) {
                // Zero values get no line. If only RAIN is 30, the text has one line, named by
                // kFirstElement + 1; with five zeros, any stays false and the "noneed" text is
                // used.
                if (values[k] == 0) continue;
                any = true;
                text += common::GameTexts::Language("AttNameOppse", std::to_string(kFirstElement + k)) + "  " +
                        std::to_string(values[k]) + "\n";
            }
            trialviews::SetText(ProValue, any ? text : common::GameTexts::Language("fuyinjindi", "noneed"));
        }
        Ref<UIScrollView> sv = BossDropSv;
        if (Parent && sv)
            Parent->DelayAction(kSelectDelay, [sv] {
                if (sv) sv->ResetPosition();
            });
    }
    trialviews::SetText(LeftNum, common::StringFormat::Format(BossText("FuyinLeftNum"),
                                                              Pad_BossData::Instance().GetFuyinLeftEnterTimes(_curMap)));
}

// Fetches the next time point for the current layer. Update compares it with the server's seconds,
// and a value of 0 or less means there is no countdown.
void RightFuyinBoss::UpdateRefreshTime() {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__UpdateRefreshTime_Void__Delegate", this);
    _nextCountTime = Pad_BossData::Instance().GetNextTimePoint(_curMap, _isInRefresh);
}

void RightFuyinBoss::Update() {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__Update_Void__Delegate", this);
    if (_nextCountTime > 0) {
        // The remaining time is worked out anew from server time on each call, so uneven or
        // skipped frames do not make the countdown drift.
        const int32_t left = _nextCountTime - TimerManager::Main().GetServerSeconds();
        // At the end of the countdown the next point is fetched and drawn on a later call. For a
        // point of 1000, server time 999 still shows 1 second and 1000 triggers the fetch.
        if (left < 1) {
            _nextCountTime = 0;
            UpdateRefreshTime();
            return;
        }
        _timeData.SetTime(left);
        trialviews::SetText(RefreshTime,
                            common::StringFormat::Format(common::GameTexts::Language("fuyinjindi", _isInRefresh ? "refresh1" : "refresh2"),
                                                         _timeData.ToFormatString(2, true, true)));
    } else if (RefreshTime && !RefreshTime->text().empty()) {
        // The label is cleared once; testing for text first avoids setting it again on each call
        // while no countdown runs.
        RefreshTime->SetText("");
    }
}

void RightFuyinBoss::OnClickGotoBtn() {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__OnClickGotoBtn_Void__Delegate", this);
    OpenEnterTicketPanel();
}

// Shows what the next entry into the current layer costs in tickets, and in diamonds for the
// tickets that are missing. It sends nothing; the request is made by OnClickConfirmEnter.
void RightFuyinBoss::OpenEnterTicketPanel() {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__OpenEnterTicketPanel_Void__Delegate", this);
    const T_base_zldt* row = Layer(_curMap);
    if (!row) {
        engine::LogWarning("Fuyin page: layer " + std::to_string(_curMap) + " has no boss-hall row; no ticket panel");
        return;
    }
    trialviews::Show(EnterTicketPanel, true);
    if (EnterTicketItem) {
        EnterTicketItem->SetIntValue(row->ITEM_ID);
        EnterTicketItem->SetDownName(common::GameTexts::Language("ItemName", std::to_string(row->ITEM_ID)), "", true);
    }
    // A negative count is raised to 0, so it reads the first price in the list instead of making
    // TicketNeed return 0.
    const int32_t used = std::max(0, CopyMapData::Instance().GetTimesToType(kFuyinType));
    const int32_t need = TicketNeed(row->ITEM_NUM, used);
    const int32_t have = BagPacks::Instance().GetItemNum(row->ITEM_ID);
    if (EnterTicketItem)
        EnterTicketItem->SetHaveNum(std::string(have < need ? trialviews::kUnmetColor : trialviews::kMetColor) + std::to_string(have) + "/" + std::to_string(need), true);
    // Each missing ticket costs DIAMOND: need 3, have 1 and a price of 50 give 100, while having 5
    // gives -2 and so 0. The 64-bit types keep the product from overflowing 32 bits.
    const int64_t missing = int64_t(need) - int64_t(have);
    trialviews::SetText(EnterTicketDiamond, common::StringFormat::Format(BossText("FuyinEnterTicketDiamond"),
                                                                         missing >= 1 ? int64_t(row->DIAMOND) * missing : 0));
}

void RightFuyinBoss::OnClickConfirmEnter() {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__OnClickConfirmEnter_Void__Delegate", this);
    // The row is looked up again here, because this callback does not depend on the ticket panel
    // having opened; a layer without a row is only logged.
    if (Layer(_curMap))
        CServicesInstance::SendEnterZLDT(_curMap);
    else
        engine::LogWarning("Fuyin page: layer " + std::to_string(_curMap) + " has no boss-hall row; nothing sent");
}

void RightFuyinBoss::OnClickOpenMyPro() {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__OnClickOpenMyPro_Void__Delegate", this);
    trialviews::Show(MyProPanel, true);
    const auto* suits = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
    std::string names, values = trialviews::kElementColor;
    // Names and values are built in one loop with one line per element, so the lines of the two
    // labels match. An element without a value reads +0, as do all of them when the suit data is
    // missing.
    for (int32_t key = kFirstElement; key <= kLastElement; ++key) {
        names += common::GameTexts::Language("AttName", std::to_string(key)) + "\n";
        const int32_t* have = suits ? suits->GetAllEqpFiveAtt().Find(key) : nullptr;
        values += "+" + std::to_string(have ? *have : 0) + "\n";
    }
    trialviews::SetText(MyProName, names);
    trialviews::SetText(MyProValue, values);
}

void RightFuyinBoss::OnClickCloseMyPro() {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__OnClickCloseMyPro_Void__Delegate", this);
    trialviews::Show(MyProPanel, false);
}

// The rules and the entry-ticket panels close by their own buttons (nothing else hides them
// until the page is shown again).
void RightFuyinBoss::OnClickCloseTipPanel() {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__OnClickCloseTipPanel_Void__Delegate", this);
    trialviews::Show(TipPanel, false);
}

void RightFuyinBoss::OnClickCancelEnter() {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__OnClickCancelEnter_Void__Delegate", this);
    trialviews::Show(EnterTicketPanel, false);
}

void RightFuyinBoss::OpenTipPanel() {
    CORV_HOTFIX_HOOK(void, "__RightFuyinBoss__OpenTipPanel_Void__Delegate", this);
    trialviews::Show(TipPanel, true);
    // The collider is fitted to the label after the panel is switched on, and the scroll view is
    // then put back to its start, so the rules do not reopen where the player last left them.
    if (TipLab) UITools::UpdateWidgetCollider(TipLab->gameObject());
    if (TipSv) TipSv->ResetPosition();
}
