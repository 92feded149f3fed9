/*
 * Shows the result of a one-versus-one battle and then takes the player off the battle map. Show
 * stores the message and the owning panel and restarts the countdown before it fills the page,
 * because SetWinLoss and SetReward read the stored message and not a parameter. From then on
 * Update counts down on the button's label. The expired countdown and a tap on the button both end
 * in ExitMap, and both wait for a live connection.
 */
#include "features/pvp/panel/GS_PVP1V1_End.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/RewardCell.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_rank_show.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "ui/PadBase.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

CORV_TYPE(GS_PVP1V1_End, PageBase, Field("Title", &GS_PVP1V1_End::Title), Field("Tex", &GS_PVP1V1_End::Tex),
          Field("StageLab", &GS_PVP1V1_End::StageLab), Field("StageTip", &GS_PVP1V1_End::StageTip),
          Field("MeritLab", &GS_PVP1V1_End::MeritLab), Field("ExpLab", &GS_PVP1V1_End::ExpLab),
          Field("Grid", &GS_PVP1V1_End::Grid), Field("FunBtnLab", &GS_PVP1V1_End::FunBtnLab),
          Field("tempBagitem", &GS_PVP1V1_End::tempBagitem), Field("FunBtn", &GS_PVP1V1_End::FunBtn));

namespace {

// Reward kinds of a currency entry ("0,kind,amount").
constexpr const char* kMeritKind = "223";
constexpr const char* kExpKind = "2";

bool Connected() { return NetSocket::NetworkManager::ClientHandle().IsConnected(); }

}  // namespace

void GS_PVP1V1_End::Awake() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1_End__Awake_Void__Delegate", this);
    PageBase::Awake();
    // The tap handler holds a Ref instead of a bare this, and tests it on each tap, since the
    // handler may be called after the page has gone.
    Ref<GS_PVP1V1_End> self(this);
    OnTap(FunBtn, [self] {
        if (self) self->OnClickExit();
    });
}

void GS_PVP1V1_End::Show(const Com::Message::BattleResultMsg& result, Ref<PadBase> obj) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1_End__Show_BattleResultMsg_CopyEndPanel_Void__Delegate", this, &result, obj);
    engine::LogDebug("Pvp1v1End: Show");
    ShowPage(true);
    _copyEndPanle = obj;
    _result = result;
    // 14.999 and not 15, so that int(remainTime + 1) in Update starts at 15: 14.999 + 1 cuts down
    // to 15, while 15 + 1 would show 16.
    remainTime = kStayTime;
    _left = false;
    SetWinLoss();
    SetReward();
}

void GS_PVP1V1_End::SetWinLoss() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1_End__SetWinLoss_Void__Delegate", this);
    // Exactly 1 is a win; any other value takes the loss picture, the grey title and, in
    // SetReward, the loss rewards.
    const bool won = _result.iswin() == 1;
    if (Title) ExtensionMethods::SetGray(Ref<UIWidget>(Title), !won);
    LoadTextureUi(Tex, won ? "shengli" : "shibai", true, {});
}

bool GS_PVP1V1_End::SortItemData(const BagItemPtr& a, const BagItemPtr& b) {
    CORV_HOTFIX_HOOK(bool, "__GS_PVP1V1_End__SortItemData_BagItem_BagItem_Boolean__Delegate", nullptr, a, b);
    const T_base_item* ra = a ? LoadConfigManager::GetItemBaseConfig(std::to_string(a->ItemId)) : nullptr;
    const T_base_item* rb = b ? LoadConfigManager::GetItemBaseConfig(std::to_string(b->ItemId)) : nullptr;
    // Without a record to compare, the pair counts as equal.
    return ra && rb && ra->QUALITY > rb->QUALITY;
}

void GS_PVP1V1_End::SetReward() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1_End__SetReward_Void__Delegate", this);
    const PvpData& pvp = PvpData::Instance();
    // The stage comes from the points held before the battle, so a win that lifts the player into
    // the next stage still pays the rewards of the stage the fight was started in.
    const T_base_rank_show* stage = pvp.GetStageData(1, _result.beforepvppoint());
    if (!stage) {
        engine::LogWarning(fmt::format("1v1 end page: {} points fall in no stage; no rewards shown", _result.beforepvppoint()));
        return;
    }
    const std::string& text = _result.iswin() == 1 ? stage->SUCC_REWARD_INFO : stage->LOSE_REWARD_INFO;
    // The list still holds the items made for an earlier result; they go back through Release
    // before clear drops the pointers to them.
    for (const BagItemPtr& item : _itemData) BagItemEntity::Release(item);
    _itemData.clear();
    Merit = 0;
    Exp = 0;
    // Entries are split by semicolons and their parts by commas. For example,
    // "0,223,50;0,2,1200;1,3001,2" adds 50 to Merit and 1200 to Exp and hands the third entry to
    // the item maker. Entries with fewer than three parts, and currency entries of other kinds,
    // are passed over.
    for (const std::string& entry : ExtensionMethods::StringSplit(text, ";")) {
        const std::vector<std::string> parts = ExtensionMethods::StringSplit(entry, ",");
        if (parts.size() < 3) continue;
        if (parts[0] != "0") {
            if (!UIUtilityHost::GetBagItem) {
                engine::LogError("1v1 end page: no item maker for the stage rewards");
                continue;
            }
            if (BagItemPtr item = UIUtilityHost::GetBagItem(parts, false)) _itemData.push_back(item);
        } else if (parts[1] == kMeritKind) {
            Merit += ExtensionMethods::ToInt(parts[2]);
        } else if (parts[1] == kExpKind) {
            Exp += ExtensionMethods::ToInt(parts[2]);
        }
    }
    // The stable sort keeps items of equal quality in the order of the stage's reward text.
    std::stable_sort(_itemData.begin(), _itemData.end(), &GS_PVP1V1_End::SortItemData);
    std::vector<std::optional<RewardItem>> cells;
    for (const BagItemPtr& item : _itemData) cells.push_back(RewardItem{item->ItemId, item->Num, false, false, item});
    UtilityTools::AddRewardToGrid(tempBagitem, cells, Grid, true, false, "", "", "", nullptr);
    SetLabel(StageLab, common::StringFormat::Format(Text("pvp_1v1", "addpoint"),
                                                    "+" + std::to_string(_result.pvppoint() - _result.beforepvppoint())));
    SetLabel(MeritLab, common::StringFormat::Format(Text("pvp_1v1", "merit"), Merit));
    SetLabel(ExpLab, common::StringFormat::Format(Text("pvp_1v1", "extrwd"), UIUtility::FormatNum(Exp, 0)));
    // The tip needs the stage after the battle, unlike the rewards above. With 1420 points and a
    // next stage starting at 1500 it shows 80 points to go; without a next stage it shows the text
    // for the highest one.
    const T_base_rank_show* now = pvp.GetStageData(1, _result.pvppoint());
    if (!now) return;
    if (const T_base_rank_show* next = pvp.GetNextStageData(now->ID))
        SetLabel(StageTip, common::StringFormat::Format(Text("pvp_1v1", "stagetip"),
                                                        Text("PvpStage", std::to_string(next->ID)),
                                                        next->MIN_POINT - _result.pvppoint()));
    else
        SetLabel(StageTip, Text("pvp_1v1", "stagemaxtip"));
}

void GS_PVP1V1_End::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1_End__Update_Void__Delegate", this);
    // The countdown waits while the connection is down.
    if (!Connected()) return;
    if (remainTime > 0) {
        remainTime -= engine::Time().unscaledDeltaTime();
        // The label rounds up to whole seconds: 3.2 left shows 4, and 0.4 left shows 1.
        SetLabel(FunBtnLab, Text("common", "confirm") + "(" + std::to_string(int(remainTime + 1)) + ")");
        return;
    }
    if (!_left) ExitMap();
}

void GS_PVP1V1_End::ExitMap() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1_End__ExitMap_Void__Delegate", this);
    // Zero stops the countdown when the button was tapped early, and _left then keeps Update from
    // calling this again on the following frames.
    remainTime = 0;
    _left = true;
    LeavePvpBattle();
    // The panel is kept as a plain panel: closing it closes this page.
    if (Ref<PadBase> panel = _copyEndPanle) panel->ShowPad(false);
    engine::LogDebug("Pvp1v1End: ExitMap");
}

void GS_PVP1V1_End::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1_End__OnClickExit_Void__Delegate", this);
    if (Connected()) ExitMap();
}
