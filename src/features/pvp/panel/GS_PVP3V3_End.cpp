/*
 * Fills and runs the closing page of a three-a-side battle. Show stores the result message, the
 * battle type and the viewer's side, then paints the titles, the win or loss picture and the rows.
 * From then on Update counts remainTime down and calls ExitMap at zero, and the exit button
 * reaches the same method. SetResult writes only to rows held in _players, so Awake has to have
 * built them from PlayerGo first.
 */
#include "features/pvp/panel/GS_PVP3V3_End.h"

#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/pvp/panel/GS_PVP3V3.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/war_band_records.pb.h"
#include "ui/PadBase.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "world/combat/CServicesBattle.h"
#include "world/entity/controller/BaseController.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

CORV_TYPE(GS_PVP3V3_End, PageBase, Field("Tex", &GS_PVP3V3_End::Tex), Field("FunBtnLab", &GS_PVP3V3_End::FunBtnLab),
          Field("SelfTitle1", &GS_PVP3V3_End::SelfTitle1), Field("SelfTitle2", &GS_PVP3V3_End::SelfTitle2),
          Field("EnemyTitle1", &GS_PVP3V3_End::EnemyTitle1), Field("EnemyTitle2", &GS_PVP3V3_End::EnemyTitle2),
          Field("PlayerGo", &GS_PVP3V3_End::PlayerGo), Field("FunBtn", &GS_PVP3V3_End::FunBtn));

namespace {

// Colour tags put in front of a row's texts: the first for the MVP's row, the second for the
// others.
constexpr const char* kFontC18 = "[FFCC26]";
constexpr const char* kFontC12 = "[E0EFFF]";
constexpr size_t kRowTexts = 7;

}  // namespace

// SetInfo matches texts to labels by index, so the order of the labels under "des" decides which
// value lands where. Without a "des" child the list stays empty and the row shows no text.
GS_PVP3V3_End::PlayerInfo::PlayerInfo(Ref<engine::GameObject> go) : Go(go) {
    Mvp = FindChild(go, "mvp");
    if (Ref<engine::GameObject> des = FindChild(go, "des")) Des = des->GetComponentsInChildren<UILabel>(true);
    if (Des.size() < kRowTexts) engine::LogError("3v3 end page: a result row has fewer than seven texts");
}

// Null data clears the row: the MVP mark goes off and each label is emptied.
void GS_PVP3V3_End::PlayerInfo::SetInfo(const Com::Message::WarBandResultMsg* data, ::PvpPadBase::PvpType type) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3_End_PlayerInfo__SetInfo_WarBandResultMsg_PvpType_Void__Delegate", this, data, type);
    _type = type;
    if (!data) {
        SetVisible(Mvp, false);
        for (const Ref<UILabel>& lab : Des) SetLabel(lab, "");
        return;
    }
    const bool mvp = data->ismvp() == 1;
    SetVisible(Mvp, mvp);
    const std::string c = mvp ? kFontC18 : kFontC12;
    // With a renown of 1200 and a thispoint of 15 the renown text ends in "1200(+15)"; the band's
    // points carry the same gain.
    const std::string gain = "(+" + std::to_string(data->thispoint()) + ")";
    const std::string texts[kRowTexts] = {
        c + data->playername(),
        c + data->warbandname(),
        c + std::to_string(data->combat()),
        c + std::to_string(data->level()),
        c + Text("common", "carrer" + std::to_string(data->career())),
        c + std::to_string(data->renown()) + gain,
        type == ::PvpPadBase::PvpType::PVP_3V3 ? c + std::to_string(data->warbandpoint()) + gain : std::string(),
    };
    // Bounded by both counts, because the constructor only logs a short row and still keeps it.
    for (size_t i = 0; i < kRowTexts && i < Des.size(); ++i) SetLabel(Des[i], texts[i]);
}

void GS_PVP3V3_End::Awake() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3_End__Awake_Void__Delegate", this);
    PageBase::Awake();
    // Emptied first, so running Awake again does not append a second set of rows.
    _players.clear();
    for (const Ref<engine::GameObject>& go : PlayerGo) _players.emplace_back(go);
    Ref<GS_PVP3V3_End> self(this);
    OnTap(FunBtn, [self] {
        if (self) self->OnClickExit();
    });
}

void GS_PVP3V3_End::Show(const Com::Message::BattleResultMsg& result, int type, int opt, Ref<PadBase> obj) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3_End__Show_BattleResultMsg_Int32_Int32_CopyEndPanel_Void__Delegate", this,
                     &result, type, opt, obj);
    _type = ::PvpPadBase::PvpType(type);
    _opt = opt;
    Initlanguage(type);
    ShowPage(true);
    _copyEndPanle = obj;
    // The message is copied into the page, so the caller's object need not outlive this call.
    // SetWinLoss and SetResult read the copy and must come after it.
    _result = result;
    remainTime = kStayTime;
    _left = false;
    SetWinLoss();
    SetResult();
}

void GS_PVP3V3_End::Initlanguage(int type) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3_End__Initlanguage_Int32_Void__Delegate", this, type);
    SetLabel(SelfTitle1, Text("pvp_3v3", "selftitle"));
    SetLabel(EnemyTitle1, Text("pvp_3v3", "enemytitle"));
    SetLabel(SelfTitle2, Text("pvp_3v3", "endtitle" + std::to_string(type)));
    SetLabel(EnemyTitle2, Text("pvp_3v3", "endtitle" + std::to_string(type)));
    SetLabel(FunBtnLab, Text("common", "leave"));
}

void GS_PVP3V3_End::SetWinLoss() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3_End__SetWinLoss_Void__Delegate", this);
    LoadTextureUi(Tex, _result.iswin() == 1 ? "shengli2" : "shibai2", true, {});
}

void GS_PVP3V3_End::SetResult() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3_End__SetResult_Void__Delegate", this);
    // Clearing each row first keeps players of an earlier result from staying on a side that now
    // has fewer than three.
    for (PlayerInfo& row : _players) row.SetInfo(nullptr, _type);
    // Own players fill rows 0 to 2, the others rows 3 to 5. With _opt 1, results of sides 1, 2, 1
    // go to rows 0, 3, 1.
    size_t own = 0, enemy = kSlotsBySide;
    for (const Com::Message::WarBandResultMsg& r : _result.warbandresult()) {
        size_t& slot = r.opt() == _opt ? own : enemy;
        const size_t end = r.opt() == _opt ? kSlotsBySide : 2 * kSlotsBySide;
        // A fourth own player would have slot 3, the enemy's first row, so the side's end is
        // tested as well as the row count.
        if (slot >= end || slot >= _players.size()) {
            engine::LogWarning(fmt::format("3v3 end page: {} beyond its side's rows, not shown", r.playername()));
            continue;
        }
        _players[slot++].SetInfo(&r, _type);
    }
}

void GS_PVP3V3_End::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3_End__Update_Void__Delegate", this);
    // While disconnected the countdown stands still too, so the leave request waits for the
    // connection.
    if (!NetSocket::NetworkManager::ClientHandle().IsConnected()) return;
    if (remainTime > 0) {
        remainTime -= engine::Time().unscaledDeltaTime();
        // Adding one before the cut to int rounds up: 14.98 left shows 15 and 0.4 shows 1.
        SetLabel(FunBtnLab, Text("common", "leave") + "(" + std::to_string(int(remainTime + 1)) + ")");
        return;
    }
    if (!_left) ExitMap();
}

void GS_PVP3V3_End::ExitMap() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3_End__ExitMap_Void__Delegate", this);
    // Ends the countdown as well when the button was pressed early; _left then keeps Update from
    // calling in again.
    remainTime = 0;
    _left = true;
    BaseController* bc = BaseController::MainCharacter;
    if (!bc) {
        CServicesMap::SendQuitMap();
    } else {
        if (auto* player = dynamic_cast<PlayController*>(bc)) player->SetAutoGameOnDead(false);
        if (bc->IsValid()) {
            // The usual way out of the battle: the worn transformation's buff and its icon go here.
            GS_PVP3V3::RemoveTransformBuff();
            CServicesMap::SendQuitMap();
        } else {
            CServicesBattle::SendPlayerRevival(2, 1);
        }
    }
    if (Ref<PadBase> panel = _copyEndPanle) panel->ShowPad(false);
}

void GS_PVP3V3_End::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3_End__OnClickExit_Void__Delegate", this);
    if (NetSocket::NetworkManager::ClientHandle().IsConnected()) ExitMap();
}
