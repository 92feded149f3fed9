/*
 * Fills and drives the three-versus-three page built around the player's war band. Awake turns the
 * template objects in PosGo into slot helpers, and InitUiEvents ties the buttons to their
 * handlers. UpdateData runs the base refresh and then UpdateWarBan, which picks the block with or
 * without a band and passes the members held in PvpData to the slots. Vacant slots, the own-band
 * button and the create button share one route into the war band panel, OnClickMyWarBanBtn. Band
 * updates reach that panel through small forwarders that do nothing while it is unset.
 */
#include "features/pvp/panel/PVP_3V3.h"

#include <string>

#include "config/tables/T_base_rank_show.h"
#include "engine/Log.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/warband/WarbandPanle.h"
#include "hotfix/Hook.h"
#include "protocol/proto/war_band_records.pb.h"
#include "ui/GuiModelBag.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/ModelEquipInfo.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

// PosList is not registered: Awake builds it from PosGo, so only the slot objects themselves come
// in by name.
CORV_TYPE(PVP_3V3, pvppanel::PvpPadBase, Field("Stars", &PVP_3V3::Stars),
          Field("PvpWarbandClass", &PVP_3V3::PvpWarbandClass), Field("HaveWarBan", &PVP_3V3::HaveWarBan),
          Field("NoWarBan", &PVP_3V3::NoWarBan), Field("WarBanRed", &PVP_3V3::WarBanRed),
          Field("PosGo", &PVP_3V3::PosGo), Field("TitleLab", &PVP_3V3::TitleLab),
          Field("RankBtnLab", &PVP_3V3::RankBtnLab), Field("HelpBtnLab", &PVP_3V3::HelpBtnLab),
          Field("MyWarBanBtnLab", &PVP_3V3::MyWarBanBtnLab), Field("CreateWarBanBtnLab", &PVP_3V3::CreateWarBanBtnLab),
          Field("CreateWarBanTip", &PVP_3V3::CreateWarBanTip),
          Field("SingleSignUpBtnLab", &PVP_3V3::SingleSignUpBtnLab),
          Field("WarBanSignUpBtnLab", &PVP_3V3::WarBanSignUpBtnLab),
          Field("SingleSignUpBtn", &PVP_3V3::SingleSignUpBtn), Field("WarBanSignUpBtn", &PVP_3V3::WarBanSignUpBtn),
          Field("MyWarBanBtn", &PVP_3V3::MyWarBanBtn), Field("CreateWarBanBtn", &PVP_3V3::CreateWarBanBtn));

namespace {

constexpr int kWarBandSignUpLink = 450;

}  // namespace

PVP_3V3::WarBanPos::WarBanPos(Ref<engine::GameObject> go, PVP_3V3* parent) : Go(go), _parent(parent) {
    Empty = FindChild(go, "empty");
    Info = FindChild(go, "info");
    Des = FindChildOf<UILabel>(go, "des");
    Name = FindChildOf<UILabel>(go, "name");
    Online = FindChildOf<UILabel>(go, "online");
    Fight = FindChildOf<UILabel>(go, "value");
    Model = FindChildOf<GuiModelBag>(go, "model");
    Leader = FindChild(go, "leader");
    if (Empty) {
        // The handler holds the page, not this slot. Slots are values inside PosList, so a
        // captured slot address would dangle once the vector is rebuilt; the page reference is
        // tested again at click time.
        Ref<PVP_3V3> owner(parent);
        UIEventListener::Get(Empty)->onClick = [owner](Ref<engine::GameObject>) {
            if (owner) owner->OnClickMyWarBanBtn();
        };
    }
}

// Null data means a slot without a member. The slot then shows its empty part and a hint that
// depends on whether the player has a band at all, and the name, combat value and model are left
// as they were.
void PVP_3V3::WarBanPos::SetInfo(const Com::Message::WarBandPlayerMsg* data) {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3_WarBanPos__SetInfo_WarBandPlayerMsg_Void__Delegate", this, data);
    SetVisible(Empty, !data);
    SetVisible(Info, data != nullptr);
    const PvpData& pvp = PvpData::Instance();
    if (!data) {
        SetLabel(Des, Text("pvp_3v3", pvp.HaveWarBan() ? "emptypos2" : "emptypos1"));
        return;
    }
    SetVisible(Leader, data->playerid() == pvp.LeaderPlayeId());
    SetLabel(Name, data->playername());
    SetLabel(Fight, std::to_string(data->warbandplayercombat()));
    // The state number is part of the text key: state 1 reads "online1" from the pvp_3v3 texts, so
    // a new state needs a text of that form.
    SetLabel(Online, Text("pvp_3v3", "online" + std::to_string(data->state())));
    if (Model)
        Model->SpawnGuiCharModel(UIUtility::GetModelEquipInfo(data->career(), data->sex(), data->playerfacademsg()), 150,
                                 {}, 0, 0);
}

void PVP_3V3::WarBanPos::ShowModelEffect(bool isshow) {
    // A slot that lost its member still has its Model, so the active state of Info is what tells
    // whether there is a visible model to play the effect on.
    if (Info && Info->activeSelf() && Model) Model->ShowLoadEquipParticle(isshow);
}

void PVP_3V3::WarBanPos::OnClickEmpty(Ref<engine::GameObject>) {
    if (_parent) _parent->OnClickMyWarBanBtn();
}

void PVP_3V3::Awake() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3__Awake_Void__Delegate", this);
    PvpPadBase::Awake();
    // Clearing first keeps a second run from doubling the slots. Positions in PosList match those
    // in PosGo, and UpdatePos uses them as member positions.
    PosList.clear();
    PosList.reserve(PosGo.size());
    for (const Ref<engine::GameObject>& go : PosGo) PosList.emplace_back(go, this);
}

void PVP_3V3::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3__OnEnable_Void__Delegate", this);
    PvpPadBase::OnEnable();
    // Sent on each enable; until an update arrives the slots show what PvpData already holds.
    CservicesDailyActivity::SendGetWarBand();
}

void PVP_3V3::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3__InitLanguage_Void__Delegate", this);
    PvpPadBase::InitLanguage();
    SetFieldTexts("pvp_3v3", {{"TitleLab", TitleLab},
                              {"RankBtnLab", RankBtnLab},
                              {"HelpBtnLab", HelpBtnLab},
                              {"MyWarBanBtnLab", MyWarBanBtnLab},
                              {"CreateWarBanBtnLab", CreateWarBanBtnLab},
                              {"CreateWarBanTip", CreateWarBanTip},
                              {"SingleSignUpBtnLab", SingleSignUpBtnLab},
                              {"WarBanSignUpBtnLab", WarBanSignUpBtnLab}});
}

void PVP_3V3::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3__InitUiEvents_Void__Delegate", this);
    PvpPadBase::InitUiEvents();
    BindClick<PVP_3V3>(SingleSignUpBtn, &PVP_3V3::OnClickSingleSignUpBtn);
    BindClick<PVP_3V3>(WarBanSignUpBtn, &PVP_3V3::OnClickWarBanSignUpBtn);
    BindClick<PVP_3V3>(MyWarBanBtn, &PVP_3V3::OnClickMyWarBanBtn);
    BindClick<PVP_3V3>(CreateWarBanBtn, &PVP_3V3::OnClickCreateWarBanBtn);
}

void PVP_3V3::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3__UpdateData_Void__Delegate", this);
    PvpPadBase::UpdateData();
    UpdateWarBan();
}

void PVP_3V3::UpdateStageInfo(const T_base_rank_show* data) {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3__UpdateStageInfo_T_base_rank_show_Void__Delegate", this, data);
    PvpPadBase::UpdateStageInfo(data);
    // Without a rank row the stars keep their last state.
    if (data) SetStars(Stars, data->STAR);
}

void PVP_3V3::UpdateRed() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3__UpdateRed_Void__Delegate", this);
    PvpPadBase::UpdateRed();
    SetVisible(WarBanRed, PvpData::Instance().CheckWarBanRed());
}

void PVP_3V3::ShowModelEffect(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3__ShowModelEffect_Boolean_Void__Delegate", this, isshow);
    for (WarBanPos& pos : PosList) pos.ShowModelEffect(isshow);
}

void PVP_3V3::UpdateWarBan() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3__UpdateWarBan_Void__Delegate", this);
    const bool have = PvpData::Instance().HaveWarBan();
    SetVisible(HaveWarBan, have);
    SetVisible(NoWarBan, !have);
    // Runs without a band too, because the slots then have to be emptied and given the matching
    // hint.
    UpdatePos();
}

// The text in what serves the log line only. A missing panel is a debug line here, where data
// merely arrives, but a warning in OnClickMyWarBanBtn, where the player asked for it.
WarbandPanle* PVP_3V3::Warband(const char* what) const {
    CORV_HOTFIX_HOOK(WarbandPanle*, "__PVP_3V3__Warband_String_Object__Delegate", this, what);
    if (!PvpWarbandClass) engine::LogDebug(fmt::format("3v3 page: no war band panel for {}", what));
    return PvpWarbandClass.get();
}

void PVP_3V3::UpdateWarBandList() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3__UpdateWarBandList_Void__Delegate", this);
    if (WarbandPanle* panel = Warband("the band list")) panel->UpdateWarBandList();
}

void PVP_3V3::UpdateMyWarBand() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3__UpdateMyWarBand_Void__Delegate", this);
    if (WarbandPanle* panel = Warband("the own band")) panel->UpdateMyWarBand();
}

void PVP_3V3::UpdateApplyListData() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3__UpdateApplyListData_Void__Delegate", this);
    if (WarbandPanle* panel = Warband("the applications")) panel->UpdateApplyListData();
}

void PVP_3V3::UpdateApplyingData() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3__UpdateApplyingData_Void__Delegate", this);
    if (WarbandPanle* panel = Warband("the pending applications")) panel->UpdateApplyingData();
}

void PVP_3V3::UpdatePos() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3__UpdatePos_Void__Delegate", this);
    const auto& band = PvpData::Instance().MyWarBanInfo();
    for (size_t i = 0; i < PosList.size(); ++i) {
        // Members fill the slots in message order. With three slots and a band of two, slots 0 and
        // 1 get a member and slot 2 gets null; members beyond the last slot are not shown. SetInfo
        // receives a pointer into the band message and does not keep it.
        const bool has = band && int(i) < band->warbandplayermsg_size();
        PosList[i].SetInfo(has ? &band->warbandplayermsg(int(i)) : nullptr);
    }
}

void PVP_3V3::OnClickSingleSignUpBtn() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3__OnClickSingleSignUpBtn_Void__Delegate", this);
    // The order matters: a player who may not sign up is not asked about leaving a team. When
    // AskLeaveTeam returns true, no match is started from here.
    if (!SignUpAllowed() || AskLeaveTeam("pvp_3v3")) return;
    StartMatch();
}

void PVP_3V3::OnClickWarBanSignUpBtn() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3__OnClickWarBanSignUpBtn_Void__Delegate", this);
    // No team question is asked on this path; once the map check passes, the rest is left to the
    // link.
    if (!MapPresent()) {
        Float(Text("textmsg", "text50"));
        return;
    }
    RunLink(kWarBandSignUpLink);
}

void PVP_3V3::OnClickMyWarBanBtn() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3__OnClickMyWarBanBtn_Void__Delegate", this);
    if (!PvpWarbandClass) {
        engine::LogWarning("3v3 page: no war band panel to open");
        return;
    }
    PvpWarbandClass->ShowPage(true);
}

void PVP_3V3::OnClickCreateWarBanBtn() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3__OnClickCreateWarBanBtn_Void__Delegate", this);
    OnClickMyWarBanBtn();
    // The call above has already opened the panel, or logged a warning and returned if there is
    // none, so the reference is tested again before the creation step.
    if (PvpWarbandClass) PvpWarbandClass->OnClickMainCreatWar();
}
