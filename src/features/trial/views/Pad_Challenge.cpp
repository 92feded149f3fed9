/*
 * Shows the next challenge floor with its requirements, records and rewards, and sends the
 * challenge, sweep and purchase requests. InitLanguage loads the sweep limits that the counts rest
 * on, so it has to run before the panel is filled. ShowPad reads the tower record, picks the
 * config row and, when the floor has changed, asks for the first passer's info; the answer is
 * stored in CopyMapData and drawn by SetPlayerMsg. The row kept in _currnConf also feeds the
 * challenge button and the nine-floor view, which is loaded the first time its toggle is chosen.
 * Progress and sweep counts are read afresh from the record, not copied.
 */
#include "features/trial/views/Pad_Challenge.h"

#include <algorithm>
#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_jct.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/CopyMapData.h"
#include "features/role/RoleInfo.h"
#include "features/trial/CServicesJct.h"
#include "features/trial/TowerInfos.h"
#include "features/trial/views/NineContent.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "items/GuiBagItemTools.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/player.pb.h"
#include "ui/GuiModelBag.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/TweenAlpha.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/entity/ModelEquipInfo.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using ChallengeEv = PadChallengeEvents;

CORV_TYPE(Pad_Challenge, PadBase, Field("Red", &Pad_Challenge::Red), Field("TextureBook", &Pad_Challenge::TextureBook),
          Field("TweenBookAlpha", &Pad_Challenge::TweenBookAlpha),
          Field("ChallengePanle", &Pad_Challenge::ChallengePanle), Field("RightObj", &Pad_Challenge::RightObj),
          Field("LeftTitleLab", &Pad_Challenge::LeftTitleLab), Field("FirstKillLab", &Pad_Challenge::FirstKillLab),
          Field("RightDes", &Pad_Challenge::RightDes), Field("RightZhanLi", &Pad_Challenge::RightZhanLi),
          Field("RightLv", &Pad_Challenge::RightLv), Field("RightSdCount", &Pad_Challenge::RightSdCount),
          Field("award_items_parent", &Pad_Challenge::award_items_parent),
          Field("QuickName", &Pad_Challenge::QuickName), Field("SlowName", &Pad_Challenge::SlowName),
          Field("RankTimeObj", &Pad_Challenge::RankTimeObj), Field("BuyNumBtn", &Pad_Challenge::BuyNumBtn),
          Field("ModelMgr", &Pad_Challenge::ModelMgr), Field("RightTitleName", &Pad_Challenge::RightTitleName),
          Field("RightTitleTwoName", &Pad_Challenge::RightTitleTwoName),
          Field("TuiJieZhanLiLab", &Pad_Challenge::TuiJieZhanLiLab),
          Field("TuiJieDengJiLab", &Pad_Challenge::TuiJieDengJiLab),
          Field("FaQiTiaoZhanLab", &Pad_Challenge::FaQiTiaoZhanLab), Field("RankCiShu", &Pad_Challenge::RankCiShu),
          Field("SaoDangLab", &Pad_Challenge::SaoDangLab), Field("RankTitle1", &Pad_Challenge::RankTitle1),
          Field("RankTitle2", &Pad_Challenge::RankTitle2), Field("RankQuickLab", &Pad_Challenge::RankQuickLab),
          Field("RankSlowLab", &Pad_Challenge::RankSlowLab), Field("NinePos", &Pad_Challenge::NinePos),
          Field("TiaoZhanBtn", &Pad_Challenge::TiaoZhanBtn),
          Method("LeftOptionValueChanged", &Pad_Challenge::LeftOptionValueChanged),
          Method("_loadAllTexture", &Pad_Challenge::_loadAllTexture), Method("OnClose", &Pad_Challenge::OnClose),
          Method("OnClickTiaoZhan", &Pad_Challenge::OnClickTiaoZhan),
          Method("OnClickSaoDang", &Pad_Challenge::OnClickSaoDang), Method("OnBuyJctNum", &Pad_Challenge::OnBuyJctNum),
          Method("OnClickRank", &Pad_Challenge::OnClickRank), Method("OnCloseRank", &Pad_Challenge::OnCloseRank));

using namespace trialviews;

namespace {

// Colour tags put in front of a number: red for a requirement not met or no sweeps left, green
// otherwise. The colour runs on until "[-]" or the end of the label.
constexpr const char* kGreen = "[198F4E]";
constexpr const char* kRed = "[E74444]";

std::string ChallengeText(std::string_view key) { return common::GameTexts::Language("challenge", key); }
std::string TextMsg(std::string_view key) { return common::GameTexts::Language("textmsg", key); }

// Without a tooltip manager no dialog appears and the action does not run.
void Confirm(const std::string& text, std::function<void()> sure) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowDialogTip(text, std::move(sure), {}, false, false);
}

// Null while there is no copy data, so callers test it, mostly reading a missing record as zero
// counts. They fetch it on each call and do not hold on to the pointer.
TowerInfos* Record() {
    const CopyMapData* copies = CopyMapData::Get();
    return copies ? copies->towerInfo() : nullptr;
}

const RoleInfo* Role() { return PlayerManager::characterInfo; }

}  // namespace

// Purchases count for a VIP only. With 2 free, 1 bought and 2 used, a VIP has 2 + 1 - 2 = 1 left
// and another player 2 - 2 = 0. The result can drop below zero, for instance when VIP status ends
// after bought sweeps were used, so callers test for less than 1 or more than 0, not for equality
// with 0.
int32_t Pad_Challenge::SweepsLeft(bool vip, int32_t free, int32_t bought, int32_t used) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_Challenge__SweepsLeft_Boolean_Int32_Int32_Int32_Int32__Delegate", nullptr, vip,
                     free, bought, used);
    return vip ? free + bought - used : free - used;
}

// With no record nothing counts as used or bought, which leaves the full free number. A missing
// role counts as not VIP.
int32_t Pad_Challenge::Left() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_Challenge__Left_Int32__Delegate", this);
    const TowerInfos* t = Record();
    const RoleInfo* role = Role();
    return SweepsLeft(role && role->isVip(), _sdNum, t ? t->SdJctBuyNum : 0, t ? t->SdJctNum : 0);
}

void Pad_Challenge::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // The panel's event group: 39573 (Initial) to 39585 (MaxValue).
    if (const auto* range = CorvEventFrame::FindMsgIdRange(39573, 39585)) RegistMsgId(*range);
}

void Pad_Challenge::HandleDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__HandleDisable_Void__Delegate", this);
    PadBase::HandleDisable();
    // The model is switched separately from the rest of the panel; ShowPad turns it on again.
    if (ModelMgr) ModelMgr->gameObject()->SetActive(false);
}

void Pad_Challenge::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    // The text key follows the toggle's place in the list, so toggle 1 reads "togglename_1".
    // Reordering the toggles changes their texts.
    for (size_t i = 0; i < Toggles.size(); ++i) {
        if (!Toggles[i]) continue;
        const Ref<engine::Transform> tf = Toggles[i]->transform();
        // The third child of a left toggle holds its label.
        if (tf->childCount() > 2)
            if (Ref<UILabel> l = tf->GetChild(2)->gameObject()->GetComponent<UILabel>())
                l->SetText(ChallengeText("togglename_" + std::to_string(i)));
    }
    // The table points at the label members themselves, so a further fixed label needs only
    // another row here.
    const std::pair<Ref<UILabel>*, const char*> fixed[] = {
        {&RightTitleName, "righttitlename"}, {&RightTitleTwoName, "righttitletwoname"},
        {&TuiJieZhanLiLab, "tujiezhanli"},    {&TuiJieDengJiLab, "tuijiedengji"},
        {&FaQiTiaoZhanLab, "faqitiaozhan"},   {&SaoDangLab, "saodang"},
        {&RankTitle1, "ranktitle1"},          {&RankTitle2, "ranktitle2"},
        {&RankQuickLab, "rankquicklab"},      {&RankSlowLab, "rankslowlab"},
        {&RankCiShu, "saodangcishu"}};
    for (const auto& [label, key] : fixed) SetText(*label, ChallengeText(key));
    // The free sweeps, the most a VIP may buy and the price named in the purchase dialog. The
    // sweep counter, the red dot and the purchase limit are worked out from these.
    _sdNum = LoadConfigManager::GetCommonConstant("1409");
    _sdVipBuyNum = LoadConfigManager::GetCommonConstant("1410");
    _sdBuyNeedYb = LoadConfigManager::GetCommonConstant("1411");
}

void Pad_Challenge::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    if (!isShow) return;
    const TowerInfos* t = Record();
    if (t) {
        // Comes before anything that uses _currnConf, since this is where the row is chosen.
        SetCurrnStepData(t->nextJctId);
        SetSaoDangCount();
    }
    if (ModelMgr) ModelMgr->gameObject()->SetActive(true);
    // Asks for the first passer's info once per floor. Opening at floor id 12 sends the request
    // and stores 12; opening again at 12 sends nothing, and at 13 it asks again. An id of 0 means
    // no floor and never asks.
    if (t && t->nextJctId != 0 && t->nextJctId != oldJctid) {
        oldJctid = t->nextJctId;
        SetGuiModel(t->FirstPlayerId);
    }
}

// The messages serve only as signals: both handlers take their data from the shared record and
// copy data, not from msg.
void Pad_Challenge::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    switch (static_cast<ChallengeEv>(msg.msgId)) {
        case ChallengeEv::SetPlayerMsg: SetPlayerMsg(); break;
        case ChallengeEv::SetSaoDangCount: SetSaoDangCount(); break;
        default: break;
    }
}

void Pad_Challenge::SetSaoDangCount() {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__SetSaoDangCount_Void__Delegate", this);
    const int32_t left = Left();
    const std::string colour = left < 1 ? kRed : kGreen;
    const RoleInfo* role = Role();
    const TowerInfos* t = Record();
    // With 2 free, 2 used, 1 bought and a purchase limit of 3, the free sweeps leave 2 - 2 = 0 and
    // 1 is below 3, so the button shows, while the label still reads 1 in green for the bought
    // sweep.
    if (role && role->isVip()) {
        // A VIP may buy while purchases are left once the free sweeps are used up.
        if (BuyNumBtn)
            BuyNumBtn->SetActive(_sdNum - (t ? t->SdJctNum : 0) < 1 && (t ? t->SdJctBuyNum : 0) < _sdVipBuyNum);
        SetText(RightSdCount, colour + std::to_string(left));
    } else {
        if (BuyNumBtn) BuyNumBtn->SetActive(false);
        // The first "[-]" ends the count's colour so that the hint about VIP purchases can carry
        // its own.
        SetText(RightSdCount, colour + std::to_string(left) + "[-][407fdc]" +
                                  common::StringFormat::Format(ChallengeText("saodangvipbuy"), _sdVipBuyNum) + "[-]");
    }
    // The same two conditions that OnClickSaoDang asks for, so the dot shows only when a sweep can
    // be offered. Change them together.
    if (Red) Red->SetActive(left > 0 && t && t->GetNowIndex() > 0);
}

void Pad_Challenge::SetCurrnStepData(int32_t jctId) {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__SetCurrnStepData_Int32_Void__Delegate", this, jctId);
    const auto* table = LoadConfigManager::JctContainer;
    // An id without a row keeps the row shown before, and the panel is redrawn from that. The
    // error below is reached only when no row has been found yet.
    if (const T_base_jct* row = table ? table->dict.Get(jctId) : nullptr) _currnConf = row;
    if (!_currnConf) {
        engine::LogError("T_base_jct dont jctid :" + std::to_string(jctId));
        return;
    }
    const T_base_jct& c = *_currnConf;
    const TowerInfos* t = Record();
    const RoleInfo* role = Role();
    // STEP picks the chapter's name and is also passed as a number: STEP 3 and FLOOR 25 fill the
    // text with the "history_3" name, 3 and 25.
    SetText(LeftTitleLab, common::StringFormat::Format(ChallengeText("history"), ChallengeText("history_" + std::to_string(c.STEP)),
                                                       c.STEP, c.FLOOR));
    // A floor nobody has passed, like a missing record, shows the placeholder text instead of a
    // name.
    const std::string first = t && !t->firstName.empty() ? t->firstName : TextMsg("text2");
    SetText(FirstKillLab, common::StringFormat::Format(ChallengeText("historyfirstkill"), first));
    SetText(RightDes, ChallengeText("historydes_" + std::to_string(c.STEP)));
    // A missing role counts as 0, so requirements above 0 turn red.
    const int64_t combpt = role ? role->combpt : 0, level = role ? int64_t(role->level_()) : 0;
    // Meeting the mark exactly is enough: 5000 against 5000 is green, 4999 is red. OnClickTiaoZhan
    // draws the line at the same point.
    SetText(RightZhanLi, std::string(combpt < c.MARK ? kRed : kGreen) + std::to_string(c.MARK));
    SetText(RightLv, std::string(level < c.NEED_LEVEL ? kRed : kGreen) + std::to_string(c.NEED_LEVEL) +
                         common::GameTexts::Language("teaminfo", "teamtxt7"));
    // Builds one record line, with the placeholder for an empty name. The time has to be zero or
    // more, because the cast to unsigned would turn -1 into 4294967295 seconds.
    const auto record = [](const std::string& name, int32_t seconds) {
        return (name.empty() ? TextMsg("text2") : name) + "  " + UIUtility::FormatTotalSeconds(uint32_t(seconds), false);
    };
    SetText(QuickName, record(t ? t->quickNames : "", t ? t->quickTime : 0));
    SetText(SlowName, record(t ? t->slowName : "", t ? t->slowTime : 0));
    ShowAwardItemWindow(c.DROP_INFO);
}

// The callback captures nothing of the panel and fetches CopyMapData again, so an answer that
// comes after the panel is gone still has somewhere to go. SetPlayerMsg draws from what is stored
// here.
void Pad_Challenge::SetGuiModel(int32_t cid) {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__SetGuiModel_Int32_Void__Delegate", this, cid);
    CServicesPlayer::SendShowPlayerInfo(cid, 1, 3, [](const Com::Message::S_SHOW_PLAYER_INFO& msg) {
        if (CopyMapData* copies = CopyMapData::Get()) copies->SetPlayerInfo(msg);
    });
}

void Pad_Challenge::SetPlayerMsg() {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__SetPlayerMsg_Void__Delegate", this);
    const CopyMapData* copies = CopyMapData::Get();
    const Com::Message::S_SHOW_PLAYER_INFO* info = copies ? copies->PlayerInfo() : nullptr;
    // The info is absent until an answer has been stored; the model then stays as it is.
    if (!info || !ModelMgr) return;
    ModelEquipInfo equip;
    const auto* fashions = LoadConfigManager::FashionContainer;
    // Builds the look from the player's fashion ids: a row of TYPE 1 with STYLE 7 sets the weapon
    // style to 7, and TYPE 2 sets the clothes. Ids without a row and other types are passed over,
    // and of two rows with the same type the later one wins.
    for (int32_t id : info->playerfacademsg().fashionidlist()) {
        const T_base_fashion* row = fashions ? fashions->dict.Get(id) : nullptr;
        if (!row) continue;
        if (row->TYPE == 1) equip.RightWeaponStyle = row->STYLE;
        else if (row->TYPE == 2) equip.ClothStyle = row->STYLE;
    }
    equip.Job = info->playermsg().career();
    equip.Sex = info->playermsg().gender();
    ModelMgr->SpawnGuiCharModel(equip, 200, {}, 0, 0);
}

// award_items is kept between calls, so moving to another floor refills the same cells instead of
// creating new ones.
void Pad_Challenge::ShowAwardItemWindow(const std::string& award) {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__ShowAwardItemWindow_String_Void__Delegate", this, award);
    FillAwardCells(award_items, award_items_parent, award);
}

// Fills a row of reward cells from a ';' separated list. The caller owns the cells, and the list
// grows but never shrinks: three entries create three cells, and a later list of two hides the
// third, which is kept for the next longer list.
void Pad_Challenge::FillAwardCells(std::vector<Ref<GuiBagItem>>& cells, const Ref<UIGrid>& parent,
                                   const std::string& award) {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__FillAwardCells_List_Object_String_Void__Delegate", nullptr, cells, parent,
                     award);
    const std::vector<std::string> entries = config::SplitKeep(award, ';');
    // Without the tools or a parent no cells are added, but those already in the list are still
    // filled.
    GuiBagItemTools* tools = GuiBagItemTools::instance();
    while (cells.size() < entries.size() && tools && parent) cells.push_back(tools->CreateGuiBagItem(parent->transform()));
    for (size_t i = 0; i < cells.size(); ++i) {
        const Ref<GuiBagItem>& cell = cells[i];
        if (!cell) continue;
        if (i >= entries.size()) {
            cell->gameObject()->SetActive(false);
            continue;
        }
        // An entry that names no item leaves its cell as it was.
        if (const auto item = LoadConfigManager::GetItemInfoData(entries[i])) {
            // The cell may have been hidden by an earlier, shorter list.
            cell->gameObject()->SetActive(true);
            cell->SetValue(GuiBagItem::Value(item->Id), false);
            cell->SetCountLabel(UIUtility::GetSuitBagItemNum(item->Num));
        }
    }
    // Laid out last, once cells have been added and shown or hidden.
    if (parent) parent->Reposition();
}

// Loads the nine-floor view when it is first shown and afterwards only switches it on and off.
// Each showing fills it again from the current row and record, because the view keeps no game
// data.
void Pad_Challenge::ShowNineContent(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__ShowNineContent_Boolean_Void__Delegate", this, show);
    if (!show) {
        if (nineContent) nineContent->gameObject()->SetActive(false);
        return;
    }
    // If the load fails nineContent stays empty, so the next showing tries again.
    if (!nineContent && NinePos) {
        if (Ref<engine::GameObject> go = ExtensionMethods::LoadPrefebObject(NinePos->transform(), "NineContent"))
            nineContent = go->GetComponent<NineContent>();
        if (!nineContent) engine::LogError("Pad_Challenge: the nine-floor view did not load");
    }
    if (!nineContent) return;
    nineContent->gameObject()->SetActive(true);
    const TowerInfos* t = Record();
    if (_currnConf) {
        // The tiles are the floors of the shown floor's chapter, lowest first.
        std::vector<int32_t> floors;
        if (const auto* table = LoadConfigManager::JctContainer)
            for (const auto& [id, row] : table->dict)
                if (row && row->STEP == _currnConf->STEP) floors.push_back(row->FLOOR);
        // The table is not walked in floor order, and unique only drops neighbouring repeats, so
        // the sort has to come first: 12, 10, 11, 11 becomes 10, 11, 12.
        std::sort(floors.begin(), floors.end());
        floors.erase(std::unique(floors.begin(), floors.end()), floors.end());
        // Keeps no more floors than there are tiles, dropping the highest. With 9 tiles and 10
        // floors the first 9 stay, and the maximum given to SetCurFloor is the ninth.
        if (NinePos && nineContent->FatherPos) {
            const size_t tiles = size_t(nineContent->FatherPos->transform()->childCount());
            if (floors.size() > tiles) floors.resize(tiles);
        }
        nineContent->SetTowerTileInfo(floors, _currnConf->FLOOR);
        // With no floors listed the current floor stands in as the maximum, which also avoids
        // calling back() on an empty list.
        nineContent->SetCurFloor(_currnConf->FLOOR, floors.empty() ? _currnConf->FLOOR : floors.back());
        nineContent->SetChapter(_currnConf->STEP);
        nineContent->SetTowerAward(_currnConf->DROP_INFO);
    } else {
        // With no row chosen the tiles are given an empty list, and the counter, chapter and
        // rewards are not touched.
        nineContent->SetTowerTileInfo({}, 0);
    }
    nineContent->SetFirstPass(t && !t->firstName.empty() ? t->firstName : TextMsg("text2"));
    nineContent->SetSweepTimes();
    nineContent->SetCha3DVsb(true);
    nineContent->SetPlayer3DShow();
}

void Pad_Challenge::LeftOptionValueChanged() {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__LeftOptionValueChanged_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // The callback also comes for the toggle being switched off. Only the one now on is handled,
    // so a change of tab runs the code below once.
    if (!tog || !tog->value()) return;
    // The object names choose the tab, so they have to match the template. An unknown name leaves
    // both contents as they are.
    const std::string& name = tog->gameObject()->name();
    if (ChallengePanle) {
        if (name == "ChallengeToggle") ChallengePanle->SetActive(true);
        else if (name == "ChallengeToggle1" || name == "ChallengeToggle2" || name == "ChallengeToggle3")
            ChallengePanle->SetActive(false);
    }
    // Only ChallengeToggle1 opens the nine-floor view and only ChallengeToggle the challenge
    // content, so the two are not shown together. The other two named tabs hide both.
    if (name == "ChallengeToggle1") ShowNineContent(true);
    else if (name == "ChallengeToggle" || name == "ChallengeToggle2" || name == "ChallengeToggle3") ShowNineContent(false);
    ExtensionMethods::SetChallengeToggleTextColor(Toggles);
}

void Pad_Challenge::_loadAllTexture() {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge___loadAllTexture_Void__Delegate", this);
    if (!TweenBookAlpha) return;
    // Rewound first, because a tween that has already reached its end would have nothing left to
    // play.
    TweenBookAlpha->ResetToBeginning();
    TweenBookAlpha->PlayForward();
}

void Pad_Challenge::OnClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__OnClose_Void__Delegate", this);
    ShowPad(false);
}

void Pad_Challenge::OnClickTiaoZhan() {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__OnClickTiaoZhan_Void__Delegate", this);
    if (enterWait.Waiting()) return;
    // With no floor shown there is nothing to challenge: the mark would read 0 and the request
    // would go out for a floor the player never saw.
    if (!_currnConf) {
        engine::LogWarning("Pad_Challenge: challenge pressed with no floor shown; nothing sent");
        return;
    }
    const RoleInfo* role = Role();
    const int32_t mark = _currnConf->MARK;
    // A missing role takes the dialog path, as does too little power: with a mark of 5000 and 4200
    // power the dialog names 5000 and the player may still go on.
    if (role && role->combpt >= mark) {
        EnterJct();
        return;
    }
    // The language text is filled, never used as a format of its own.
    Ref<Pad_Challenge> self(this);
    Confirm(DebugTrace::Printf(TextMsg("text46"), std::to_string(mark)), [self] {
        if (self) self->EnterJct();
    });
}

// The check in OnClickTiaoZhan keeps the dialog from opening while an entry waits; the one here
// covers a dialog confirmed after another entry was sent.
void Pad_Challenge::EnterJct() {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__EnterJct_Void__Delegate", this);
    // The game sends on every tap; waiting for the answer is this client's own guard, as on the
    // instance panel: one entry at a time, the button back after the time-out with its tip.
    if (enterWait.Waiting()) return;
    CServicesJct::SendEnterJct();
    enterWait.Start(TiaoZhanBtn);
}

void Pad_Challenge::OnClickSaoDang() {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__OnClickSaoDang_Void__Delegate", this);
    const TowerInfos* t = Record();
    const int32_t cleared = t ? t->GetNowIndex() : 0;
    // Tested before the sweeps left, so a player with nothing cleared is told that first, whatever
    // the count. The same number is shown in the dialog below. Nothing is deducted here; the
    // counter changes when SetSaoDangCount next reads the record.
    if (cleared < 1) {
        MidTip(TextMsg("text9"));
        return;
    }
    if (Left() > 0)
        Confirm(common::StringFormat::Format(ChallengeText("saodangtipdes"), cleared), [] { CServicesJct::SendSdJct(); });
    else
        MidTip(ChallengeText("NoQuickFinCnt"));
}

void Pad_Challenge::OnBuyJctNum() {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__OnBuyJctNum_Void__Delegate", this);
    const TowerInfos* t = Record();
    // Tests only the purchase limit: with a limit of 3, two bought opens the dialog and three
    // gives the tip. Whether the button shows at all is decided in SetSaoDangCount.
    if ((t ? t->SdJctBuyNum : 0) < _sdVipBuyNum)
        Confirm(common::StringFormat::Format(ChallengeText("sdvipbuyyb"), _sdBuyNeedYb), [] { CServicesJct::SendBuyJctNum(); });
    else
        MidTip(TextMsg("text10"));
}

// Only opens the window; its fastest and slowest lines were already filled by SetCurrnStepData.
void Pad_Challenge::OnClickRank() {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__OnClickRank_Void__Delegate", this);
    if (RankTimeObj) RankTimeObj->SetActive(true);
}

void Pad_Challenge::OnCloseRank() {
    CORV_HOTFIX_HOOK(void, "__Pad_Challenge__OnCloseRank_Void__Delegate", this);
    if (RankTimeObj) RankTimeObj->SetActive(false);
}
