#include "features/shop/panels/ToolBuyGold.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_money_buy.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "features/tail/PadTailEvents.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using namespace shoppanels;

CORV_TYPE(tempBuyLog, engine::Behaviour, Field("Title", &tempBuyLog::Title), Field("Diamond", &tempBuyLog::Diamond),
          Field("GoldNum", &tempBuyLog::GoldNum), Field("Baoji", &tempBuyLog::Baoji));

CORV_TYPE(ToolBuyGold, engine::Behaviour, Field("LeftTimes", &ToolBuyGold::LeftTimes),
          Field("Diamond", &ToolBuyGold::Diamond), Field("DiamondSp", &ToolBuyGold::DiamondSp),
          Field("Gold", &ToolBuyGold::Gold), Field("symbol", &ToolBuyGold::symbol),
          Field("DesLab2", &ToolBuyGold::DesLab2), Field("TempBuyLog", &ToolBuyGold::TempBuyLog),
          Field("Grid", &ToolBuyGold::Grid), Field("TitleLab", &ToolBuyGold::TitleLab),
          Field("DesLab", &ToolBuyGold::DesLab), Field("BtnLab1", &ToolBuyGold::BtnLab1),
          Field("BtnLab2", &ToolBuyGold::BtnLab2), Method("OnClickBuy", &ToolBuyGold::OnClickBuy),
          Method("OnClickBuyTen", &ToolBuyGold::OnClickBuyTen), Method("Open", &ToolBuyGold::Open));

void tempBuyLog::SetInfo(const Com::Message::BuyMoneyInfoMsg& data) {
    CORV_HOTFIX_HOOK(void, "__tempBuyLog__SetInfo_BuyMoneyInfoMsg_Void__Delegate", this, &data);
    Config = data;
    SetText(Title, common::StringFormat::Format(Text("buygold", "logtitle"), data.cost()));
    SetText(GoldNum, std::to_string(data.money()));
    SetText(Baoji, common::StringFormat::Format(Text("buygold", "baoji"), data.comb()));
    if (Diamond) Diamond->SetSpriteName(data.costtype() == 2 ? ToolBuyGold::kDiamondSprite : ToolBuyGold::kBindDiamondSprite);
}

void ToolBuyGold::Start() {
    CORV_HOTFIX_HOOK(void, "__ToolBuyGold__Start_Void__Delegate", this);
    SetText(TitleLab, Text("buygold", "title"));
    SetText(DesLab, Text("buygold", "des"));
    SetText(DesLab2, Text("buygold", "des2"));
    SetText(BtnLab1, Text("buygold", "buy"));
    SetText(BtnLab2, Text("buygold", "buyten"));
}

void ToolBuyGold::InitData() {
    CORV_HOTFIX_HOOK(void, "__ToolBuyGold__InitData_Void__Delegate", this);
    MoneyBuyData.clear();
    if (const auto* table = LoadConfigManager::MoneyBuyContainer)
        for (const T_base_money_buy& row : table->list) MoneyBuyData[row.VIP_LV].push_back(&row);
}

void ToolBuyGold::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ToolBuyGold__Show_Boolean_Void__Delegate", this, isShow);
    shown = isShow;
    gameObject()->SetActive(isShow);
    if (!isShow) return;
    // The table is grouped once, the first time the tip shows (the tables are loaded by then).
    if (MoneyBuyData.empty()) InitData();
    for (const auto& row : BuyLog) SetShown(row, false);
    LogData.clear();
    RefrshBuyTime();
}

const std::vector<const T_base_money_buy*>* ToolBuyGold::Rows() const {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_money_buy*>*, "__ToolBuyGold__Rows_List__Delegate", this);
    const RoleInfo* role = Role();
    if (!role) return nullptr;
    auto it = MoneyBuyData.find(role->viplvl);
    return it == MoneyBuyData.end() ? nullptr : &it->second;
}

int32_t ToolBuyGold::GetTotalTime() const {
    CORV_HOTFIX_HOOK(int32_t, "__ToolBuyGold__GetTotalTime_Int32__Delegate", this);
    const auto* rows = Rows();
    return rows ? int32_t(rows->size()) : 0;
}

void ToolBuyGold::RefrshBuyTime() {
    CORV_HOTFIX_HOOK(void, "__ToolBuyGold__RefrshBuyTime_Void__Delegate", this);
    const RoleInfo* role = Role();
    if (!role) return;
    const int32_t used = role->vipGoldBuy;
    SetText(LeftTimes, common::StringFormat::Format(Text("buygold", "lefttime"), role->viplvl,
                                            std::to_string(used) + "/" + std::to_string(GetTotalTime())));
    const auto* rows = Rows();
    if (!rows) return;
    if (used >= int32_t(rows->size())) {
        SetShown(DesLab2, true);
        SetShown(DiamondSp, false);
        return;
    }
    SetShown(DesLab2, false);
    SetShown(DiamondSp, true);
    const T_base_money_buy& next = *(*rows)[size_t(std::max(used, 0))];
    const bool short_ = role->bndyb < next.BIND_DIAMOND;
    if (DiamondSp) DiamondSp->SetSpriteName(short_ ? kDiamondSprite : kBindDiamondSprite);
    SetText(Diamond, std::to_string(short_ ? next.DIAMOND : next.BIND_DIAMOND));
    SetText(Gold, std::to_string(next.MONEY_NUM));
}

void ToolBuyGold::Buy(int32_t type, int64_t bindCost) {
    CORV_HOTFIX_HOOK(void, "__ToolBuyGold__Buy_Int32_Int64_Void__Delegate", this, type, bindCost);
    const RoleInfo* role = Role();
    if (role && role->bndyb < bindCost && _buyTip) {
        _buyTip = false;
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowDialogTip(Text("textmsg", "text39"), [type] { CServicesPlayer::SendBuyMoney(type); }, [] {});
        return;
    }
    CServicesPlayer::SendBuyMoney(type);
}

void ToolBuyGold::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__ToolBuyGold__OnClickBuy_Void__Delegate", this);
    const RoleInfo* role = Role();
    const auto* rows = Rows();
    const int32_t used = role ? std::max(role->vipGoldBuy, 0) : 0;
    if (rows && used < int32_t(rows->size())) Buy(1, (*rows)[size_t(used)]->BIND_DIAMOND);
    else Pop(Text("buygold", "notimes"));
    Sound("moneydrop");
}

void ToolBuyGold::OnClickBuyTen() {
    CORV_HOTFIX_HOOK(void, "__ToolBuyGold__OnClickBuyTen_Void__Delegate", this);
    const RoleInfo* role = Role();
    const auto* rows = Rows();
    const int32_t used = role ? std::max(role->vipGoldBuy, 0) : 0;
    if (rows && used < int32_t(rows->size())) {
        int64_t sum = 0;
        for (size_t i = size_t(used); i < rows->size() && i < size_t(used) + 10; ++i) sum += (*rows)[i]->BIND_DIAMOND;
        Buy(2, sum);
    } else {
        Pop(Text("buygold", "notimes"));
    }
    Sound("moneydrop");
}

void ToolBuyGold::HandleBuyMoney(const Com::Message::S_BUY_MONEY& msg) {
    CORV_HOTFIX_HOOK(void, "__ToolBuyGold__HandleBuyMoney_S_BUY_MONEY_Void__Delegate", this, &msg);
    for (const auto& entry : msg.buymoneyinfo()) LogData.insert(LogData.begin(), entry);
    if (RoleInfo* role = Role()) role->vipGoldBuy = msg.buymoneycount();
    UpdateLog();
    RefrshBuyTime();
    CServicesWelfareHall::SendActiveInfo();
    PostUi(PadTailEvents::UpdateData);
}

void ToolBuyGold::UpdateLog() {
    CORV_HOTFIX_HOOK(void, "__ToolBuyGold__UpdateLog_Void__Delegate", this);
    if (!TempBuyLog || !Grid) return;
    while (BuyLog.size() < LogData.size()) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(TempBuyLog->gameObject(), Grid->transform());
        BuyLog.push_back(go ? go->GetComponent<tempBuyLog>() : engine::Ref<tempBuyLog>());
    }
    for (size_t i = 0; i < BuyLog.size(); ++i) {
        if (!BuyLog[i]) continue;
        const bool used = i < LogData.size();
        SetShown(BuyLog[i], used);
        if (used) BuyLog[i]->SetInfo(LogData[i]);
    }
    Grid->Reposition();
}
