/*
 * Shows one ranking row in one of two forms, filled or empty, by switching HaveRank and NoRank.
 * SetInfo by index looks the record up through HaoliLinks and passes a found one to the record
 * overload, which fills the labels and keeps the record in _rankdata. Both forms draw their badge
 * through UpdateRank. A click reads _rankdata, so a row without a stored record sends nothing.
 */
#include "features/haoli/pages/TempChargeRank.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/HaoliLinks.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "features/login/HeadControl.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/rank_records.pb.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using namespace haolipage;

CORV_TYPE(TempChargeRank, engine::Behaviour, Field("Rank", &TempChargeRank::Rank), Field("Head", &TempChargeRank::Head),
          Field("PlayerName", &TempChargeRank::PlayerName), Field("ChargeValue", &TempChargeRank::ChargeValue),
          Field("HaveRank", &TempChargeRank::HaveRank), Field("NoRank", &TempChargeRank::NoRank),
          Field("NoRankTip", &TempChargeRank::NoRankTip), Method("OnClickLine", &TempChargeRank::OnClickLine));

TempChargeRank::TempChargeRank() = default;
TempChargeRank::~TempChargeRank() = default;

void TempChargeRank::Awake() {
    CORV_HOTFIX_HOOK(void, "__TempChargeRank__Awake_Void__Delegate", this);
    SetLabel(NoRankTip, Text("newserver", "NoRankTip"));
    // The handler holds a Ref and tests it, so a click arriving after the row is gone does
    // nothing.
    engine::Ref<TempChargeRank> self(this);
    SetClick(engine::Ref<engine::GameObject>(gameObject()), [self] { if (self) self->OnClickLine(); });
}

void TempChargeRank::OnClickLine() {
    CORV_HOTFIX_HOOK(void, "__TempChargeRank__OnClickLine_Void__Delegate", this);
    if (_rankdata && _rankdata->has_basemsg()) CServicesPlayer::SendSelectBasePlayer(_rankdata->basemsg().playerid(), TempChargeRank::kSelectFrom);
}

void TempChargeRank::SetInfo(int32_t index, bool isLocal) {
    CORV_HOTFIX_HOOK(void, "__TempChargeRank__SetInfo_Int32_Boolean_Void__Delegate", this, index, isLocal);
    _isLocal = isLocal;
    const auto& ranking = HaoliLinks::links().newServerRankMsg;
    const Com::Message::RankMsg* data = ranking ? ranking(index) : nullptr;
    if (data) {
        SetInfo(data, isLocal);
        return;
    }
    // Dropping the old record keeps a reused row from opening the previous player's details. The
    // empty row still gets its place number from index.
    _rankdata.reset();
    UpdateRank(index);
    Show(HaveRank, false);
    Show(NoRank, true);
}

void TempChargeRank::SetInfo(const Com::Message::RankMsg* data, bool isLocal) {
    CORV_HOTFIX_HOOK(void, "__TempChargeRank__SetInfo_RankMsg_Boolean_Void__Delegate", this, data, isLocal);
    _isLocal = isLocal;
    // With no record the labels keep their last content, but a click no longer sends a request.
    if (!data) {
        _rankdata.reset();
        return;
    }
    _rankdata = std::make_unique<Com::Message::RankMsg>(*data);
    Show(HaveRank, true);
    Show(NoRank, false);
    // A record without basemsg, or with rank 0 or below, is drawn as the player's own unranked
    // row: own icon, own role name and the rank text for -1.
    const bool ranked = data->has_basemsg() && data->basemsg().rank() > 0;
    if (ranked) {
        const Com::Message::BaseRankMsg& base = data->basemsg();
        UpdateRank(base.rank());
        if (Head)
            Head->SetIcon(&base);
        SetLabel(PlayerName, base.playername());
    } else {
        UpdateRank(-1);
        if (Head) Head->SetSelfIcon();
        const RoleInfo* role = Role();
        SetLabel(PlayerName, role ? role->name : std::string());
    }
    // First place's amount is masked except on the own row: rank 1 with value 5000 shows "****"
    // when isLocal is false and "5000" when it is true.
    const bool hidden = !isLocal && data->has_basemsg() && data->basemsg().rank() == 1;
    SetLabel(ChargeValue, hidden ? "****" : std::to_string(data->value()));
}

void TempChargeRank::UpdateRank(int32_t rank) {
    CORV_HOTFIX_HOOK(void, "__TempChargeRank__UpdateRank_Int32_Void__Delegate", this, rank);
    engine::Ref<UISprite> badge;
    // The badge sprite sits on the parent of the Rank label; without a parent only the text
    // changes.
    if (Rank && Rank->transform()->parent()) badge = Rank->transform()->parent()->gameObject()->GetComponent<UISprite>();
    // Ranks 1 to 3 use the sprite named by the number and blank the label. Rank 4 gives the common
    // sprite with "4", and -1 gives the "norank" text.
    if (rank >= 1 && rank <= 3) {
        if (badge) badge->SetSpriteName(std::to_string(rank));
        SetLabel(Rank, "");
    } else {
        if (badge) badge->SetSpriteName("普通等级");
        SetLabel(Rank, rank < 0 ? Text("newserver", "norank") : std::to_string(rank));
    }
    // Sizing follows the chosen sprite, so it has to come after SetSpriteName.
    if (badge) badge->MakePixelPerfect();
}
