/*
 * Fills and drives the three-versus-three page that is fought with a line-up of transformations.
 * The line-up lives in PvpData as a list of ids; UpdateTransformModel hands one id to each slot,
 * and the slot looks up the name, fight value and model for it. Both sign-ups refuse an empty
 * line-up, and the vacant slots and the set button lead to the same panel through
 * OnClickTransformSet. Awake has to build the slots before an update can fill them.
 */
#include "features/pvp/panel/PVP_3V3_TRANS.h"

#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_rank_show.h"
#include "config/tables/T_base_transform.h"
#include "engine/Log.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/arena/TransformSet.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/transform/Pad_TransformData.h"
#include "hotfix/Hook.h"
#include "ui/GuiModelBag.h"
#include "ui/PadBase.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

CORV_TYPE(PVP_3V3_TRANS, pvppanel::PvpPadBase, Field("TransSetRed", &PVP_3V3_TRANS::TransSetRed),
          Field("Stars", &PVP_3V3_TRANS::Stars), Field("TransformSetObj", &PVP_3V3_TRANS::TransformSetObj),
          Field("PosGo", &PVP_3V3_TRANS::PosGo), Field("TitleLab", &PVP_3V3_TRANS::TitleLab),
          Field("RankBtnLab", &PVP_3V3_TRANS::RankBtnLab), Field("HelpBtnLab", &PVP_3V3_TRANS::HelpBtnLab),
          Field("TransformSetBtnLab", &PVP_3V3_TRANS::TransformSetBtnLab),
          Field("SingleSignUpBtnLab", &PVP_3V3_TRANS::SingleSignUpBtnLab),
          Field("WarBanSignUpBtnLab", &PVP_3V3_TRANS::WarBanSignUpBtnLab),
          Field("SingleSignUpBtn", &PVP_3V3_TRANS::SingleSignUpBtn),
          Field("TeamSignUpBtn", &PVP_3V3_TRANS::TeamSignUpBtn),
          Field("TransformSetBtn", &PVP_3V3_TRANS::TransformSetBtn));

namespace {

// This page's team sign-up has a link number of its own, separate from the war band one in
// PVP_3V3.cpp.
constexpr int kTeamSignUpLink = 451;

}  // namespace

PVP_3V3_TRANS::TransformPos::TransformPos(Ref<engine::GameObject> go, PVP_3V3_TRANS* parent) : Go(go), _parent(parent) {
    Empty = FindChild(go, "empty");
    Info = FindChild(go, "info");
    Des = FindChildOf<UILabel>(go, "des");
    Name = FindChildOf<UILabel>(go, "name");
    Fight = FindChildOf<UILabel>(go, "value");
    Model = FindChildOf<GuiModelBag>(go, "model");
    if (Empty) {
        // As in the war band page, the handler keeps the page and not the slot, whose address
        // inside PosList does not last when the vector is rebuilt.
        Ref<PVP_3V3_TRANS> owner(parent);
        UIEventListener::Get(Empty)->onClick = [owner](Ref<engine::GameObject>) {
            if (owner) owner->OnClickTransformSet();
        };
    }
}

// An id of 0 stands for a vacant place, and the empty and info parts are switched on that alone,
// before the tables are read.
void PVP_3V3_TRANS::TransformPos::SetInfo(int transid) {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3_TRANS_TransformPos__SetInfo_Int32_Void__Delegate", this, transid);
    SetVisible(Empty, transid == 0);
    SetVisible(Info, transid != 0);
    const auto* transforms = LoadConfigManager::TransformContainer;
    // Both the table pointer and the row may be null. In either case the slot gets the hint text
    // and the name, value and model stay untouched.
    const T_base_transform* row = transforms ? transforms->dict.Get(transid) : nullptr;
    if (!row) {
        SetLabel(Des, Text("pvp_3v3", "emptypos3"));
        return;
    }
    SetLabel(Name, Text("TransName", std::to_string(transid)));
    Pad_TransformData* data = Pad_TransformData::Get();
    // Falls back to 0 when the transformation data panel is not available.
    SetLabel(Fight, std::to_string(data ? data->GetFightValue(transid) : 0));
    const auto* shows = LoadConfigManager::ModelShowContainer;
    // The model comes from a second table, keyed by the PVP_MODELSHOW value of the transformation
    // row and not by transid. Without a matching entry the slot keeps whatever model it had.
    if (const T_base_modelshow* show = shows ? shows->GetModelShow(row->PVP_MODELSHOW) : nullptr; show && Model)
        Model->SpawnNuiModel(*show, 0, {});
}

void PVP_3V3_TRANS::TransformPos::ShowModelEffect(bool isshow) {
    // Slots whose info part is hidden are skipped, so a model left over from an earlier line-up
    // does not play the effect.
    if (Info && Info->activeSelf() && Model) Model->ShowLoadEquipParticle(isshow);
}

void PVP_3V3_TRANS::TransformPos::OnClickEmpty(Ref<engine::GameObject>) {
    if (_parent) _parent->OnClickTransformSet();
}

void PVP_3V3_TRANS::Awake() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3_TRANS__Awake_Void__Delegate", this);
    PvpPadBase::Awake();
    // The list is rebuilt from scratch, in the order of PosGo; that order decides which place of
    // the line-up a slot shows.
    PosList.clear();
    PosList.reserve(PosGo.size());
    for (const Ref<engine::GameObject>& go : PosGo) PosList.emplace_back(go, this);
}

void PVP_3V3_TRANS::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3_TRANS__InitLanguage_Void__Delegate", this);
    PvpPadBase::InitLanguage();
    SetFieldTexts("pvp_3v3", {{"TitleLab", TitleLab},
                              {"RankBtnLab", RankBtnLab},
                              {"HelpBtnLab", HelpBtnLab},
                              {"TransformSetBtnLab", TransformSetBtnLab},
                              {"SingleSignUpBtnLab", SingleSignUpBtnLab},
                              {"WarBanSignUpBtnLab", WarBanSignUpBtnLab}});
}

void PVP_3V3_TRANS::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3_TRANS__InitUiEvents_Void__Delegate", this);
    PvpPadBase::InitUiEvents();
    BindClick<PVP_3V3_TRANS>(SingleSignUpBtn, &PVP_3V3_TRANS::OnClickSingleSignUpBtn);
    BindClick<PVP_3V3_TRANS>(TeamSignUpBtn, &PVP_3V3_TRANS::OnClickTeamSignUpBtn);
    BindClick<PVP_3V3_TRANS>(TransformSetBtn, &PVP_3V3_TRANS::OnClickTransformSet);
}

void PVP_3V3_TRANS::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3_TRANS__UpdateData_Void__Delegate", this);
    PvpPadBase::UpdateData();
    // The base refresh runs first, then the slots are refilled from the current line-up.
    UpdateTransformModel();
}

void PVP_3V3_TRANS::UpdateStageInfo(const T_base_rank_show* data) {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3_TRANS__UpdateStageInfo_T_base_rank_show_Void__Delegate", this, data);
    PvpPadBase::UpdateStageInfo(data);
    if (!data) return;
    SetStars(Stars, data->STAR);
    // Written after the base call, so this text is what StageName ends up with. It joins a
    // caption, the points and a unit: 120 points give the caption, "120" and the unit in one
    // string. The argument 3 is the same type number that Pad_Pvp maps to this page.
    SetLabel(StageName, Text("pvp_3v3trans", "weekpoint") + std::to_string(PvpData::Instance().GetPvpPoint(3)) +
                            Text("common", "Point"));
}

void PVP_3V3_TRANS::UpdateRed() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3_TRANS__UpdateRed_Void__Delegate", this);
    PvpPadBase::UpdateRed();
    SetVisible(TransSetRed, PvpData::Instance().CheckMultipplayerChangePvpRed());
}

void PVP_3V3_TRANS::ShowModelEffect(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3_TRANS__ShowModelEffect_Boolean_Void__Delegate", this, isshow);
    for (TransformPos& pos : PosList) pos.ShowModelEffect(isshow);
}

void PVP_3V3_TRANS::UpdateTransformModel() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3_TRANS__UpdateTransformModel_Void__Delegate", this);
    const std::vector<int32_t>& order = PvpData::Instance().MultiplayerPvpTransformOrder;
    // Line-up and slots may differ in length. An order of two ids with three slots gives the third
    // slot 0, which empties it; ids beyond the last slot are ignored.
    for (size_t i = 0; i < PosList.size(); ++i) PosList[i].SetInfo(i < order.size() ? order[i] : 0);
}

void PVP_3V3_TRANS::OnClickSingleSignUpBtn() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3_TRANS__OnClickSingleSignUpBtn_Void__Delegate", this);
    if (!SignUpAllowed()) return;
    // The line-up is checked before AskLeaveTeam, so a player is not asked to give up a team for a
    // match that would then be refused.
    if (PvpData::Instance().GetSetTransformNum() < 1) {
        Float(Text("pvp_3v3", "notrans"));
        return;
    }
    if (AskLeaveTeam("pvp_3v3")) return;
    StartMatch();
}

void PVP_3V3_TRANS::OnClickTeamSignUpBtn() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3_TRANS__OnClickTeamSignUpBtn_Void__Delegate", this);
    if (!MapPresent()) {
        Float(Text("textmsg", "text50"));
        return;
    }
    // The same minimum of one set transformation as in the single sign-up. There is no team
    // question here, since this path is meant for a team and goes on through the link.
    if (PvpData::Instance().GetSetTransformNum() < 1) {
        Float(Text("pvp_3v3", "notrans"));
        return;
    }
    RunLink(kTeamSignUpLink);
}

void PVP_3V3_TRANS::OnClickTransformSet() {
    CORV_HOTFIX_HOOK(void, "__PVP_3V3_TRANS__OnClickTransformSet_Void__Delegate", this);
    // Runs before the panel check, so the click is acknowledged even when there is nothing to
    // open.
    PlayClick();
    if (!TransformSetObj) {
        engine::LogWarning("transformation page: no line-up panel to open");
        return;
    }
    TransformSetObj->ShowPad(true);
}
