/*
 * Drives the corps battle page from two sources: a local clock and a guild ranking. Show sets the
 * clock from the allowance less the time already used, then writes the flag links and the ranking;
 * Update steps the clock and, when it falls below zero, stops the player's AI and sends the quit
 * request. SetRankInfo can also be called on its own for a newer ranking: it sorts a copy by rank
 * and lets ShowRankItemWindow reuse the rows it already has. Leaving by the button goes through a
 * confirmation dialog and sends the same request.
 */
#include "features/trial/views/GS_CorpsBattle.h"

#include <algorithm>
#include <functional>
#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "config/tables/T_base_general.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/role/RoleInfo.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenPosition.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/ai/AImgr.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;
using engine::Ref;

CORV_TYPE(CorpsRankItem, engine::Behaviour, Field("Rank", &CorpsRankItem::Rank), Field("CorpsName", &CorpsRankItem::CorpsName),
          Field("Point", &CorpsRankItem::Point), Field("Icon", &CorpsRankItem::Icon));

CORV_TYPE(GS_CorpsBattle, PageBase, Field("LabDes", &GS_CorpsBattle::LabDes), Field("LeftInfo", &GS_CorpsBattle::LeftInfo),
          Field("TimeLabel", &GS_CorpsBattle::TimeLabel), Field("OutBtn", &GS_CorpsBattle::OutBtn),
          Field("ZuiZongObj", &GS_CorpsBattle::ZuiZongObj), Field("HongQiLab", &GS_CorpsBattle::HongQiLab),
          Field("HuangQiLab", &GS_CorpsBattle::HuangQiLab), Field("LanQiLab", &GS_CorpsBattle::LanQiLab),
          Field("RankObj", &GS_CorpsBattle::RankObj), Field("RankItem", &GS_CorpsBattle::RankItem),
          Field("RankList", &GS_CorpsBattle::RankList), Method("OnChangeToggle", &GS_CorpsBattle::OnChangeToggle),
          Method("TweenPos", &GS_CorpsBattle::TweenPos));

namespace {

constexpr int32_t kCorpsAllowanceKey = 1700;
const engine::Vector3 kLeftInfoOut{-821, 90, 0}, kLeftInfoIn{-431, 90, 0};

std::string CorpsTime(int32_t seconds) {
    return common::StringFormat::Format(common::GameTexts::Language("activeitem", "mappanletime"),
                                        UtilityTools::ConvertIntToTimeFormat(seconds, 1));
}

}  // namespace

void CorpsRankItem::SetData(const Com::Message::RefreshCorsRankMsg& data) {
    CORV_HOTFIX_HOOK(void, "__CorpsRankItem__SetData_RefreshCorsRankMsg_Void__Delegate", this, &data);
    trialviews::SetText(Rank, std::to_string(data.rank()));
    trialviews::SetText(CorpsName, data.guildname());
    trialviews::SetText(Point, std::to_string(data.point()));
    // An unknown logo keeps the sprite the row showed before.
    if (const T_base_general* row = config::GeneralValues::Row(data.guildlogo()))
        if (Icon) Icon->SetSpriteName(row->VALUE);
}

void GS_CorpsBattle::Awake() {
    CORV_HOTFIX_HOOK(void, "__GS_CorpsBattle__Awake_Void__Delegate", this);
    PageBase::Awake();
    tempList.clear();
    // Has to agree with where the panel starts: the first TweenPos call reads true and slides it
    // to kLeftInfoOut.
    _isShowInfo = true;
}

void GS_CorpsBattle::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_CorpsBattle__Start_Void__Delegate", this);
    PageBase::Start();
    // The number of texts follows the template's label list: label 0 takes textdes_0, label 1
    // takes textdes_1, so an added label needs a matching text key.
    for (size_t i = 0; i < LabDes.size(); ++i)
        trialviews::SetText(LabDes[i], common::GameTexts::Language("corpsbattleguide", "textdes_" + std::to_string(i)));
    if (OutBtn) {
        Ref<GS_CorpsBattle> self(this);
        UIEventListener::Get(OutBtn)->onClick = [self](Ref<engine::GameObject> go) {
            if (self) self->OnClickLeave(go);
        };
    }
}

void GS_CorpsBattle::Show() {
    CORV_HOTFIX_HOOK(void, "__GS_CorpsBattle__Show_Void__Delegate", this);
    gameObject()->SetActive(true);
    if (config::GeneralValues::HasCommonConstant(kCorpsAllowanceKey))
        _slzdTime = config::GeneralValues::GetCommonConstant(kCorpsAllowanceKey);
    else
        engine::LogWarning("corps battle page: constant 1700 is missing; the last allowance is kept");
    const RoleInfo* role = PlayerManager::characterInfo;
    // Seconds left: an allowance of 3600 with 600 used gives 3000. Without role data nothing is
    // subtracted and the full allowance is counted.
    _remainTime = _slzdTime - (role ? role->slzdTime : 0);
    trialviews::SetText(TimeLabel, CorpsTime(_remainTime));
    isCounting = true;
    SetLinkInfo();
    SetRankInfo();
}

void GS_CorpsBattle::SetRankInfo() {
    CORV_HOTFIX_HOOK(void, "__GS_CorpsBattle__SetRankInfo_Void__Delegate", this);
    const Pad_CopyBattleData& battle = Pad_CopyBattleData::Instance();
    if (!battle.HasCorpsRankData()) return;
    // An empty ranking still replaces the rows: it hides the guilds of the last one.
    const auto& data = battle.CorpsRankData();
    // The received data is const, so the page sorts its own copy; guilds with equal rank keep the
    // order they came in.
    tempList.assign(data.rankmsg().begin(), data.rankmsg().end());
    std::stable_sort(tempList.begin(), tempList.end(),
                     [](const auto& a, const auto& b) { return a.rank() < b.rank(); });
    ShowRankItemWindow(tempList);
}

void GS_CorpsBattle::SetLinkInfo() {
    CORV_HOTFIX_HOOK(void, "__GS_CorpsBattle__SetLinkInfo_Void__Delegate", this);
    // The link target carries the map and two coordinates, here 53003 and points 100 apart on the
    // second one. The map number is written out in each string, so a change of kFlagMap has to be
    // made here as well.
    trialviews::SetText(HongQiLab, "[url=MoveToPos_53003_5100_4500][u]红红红[-][/url]");
    trialviews::SetText(HuangQiLab, "[url=MoveToPos_53003_5100_4600][u]黄黄黄[-][/url]");
    trialviews::SetText(LanQiLab, "[url=MoveToPos_53003_5100_4700][u]蓝蓝蓝[-][/url]");
}

Ref<CorpsRankItem> GS_CorpsBattle::CreateItem(const Ref<engine::Transform>& tf) {
    CORV_HOTFIX_HOOK(Ref<CorpsRankItem>, "__GS_CorpsBattle__CreateItem_Object_CorpsRankItem__Delegate", this, tf);
    // An empty result tells ShowRankItemWindow to stop adding rows; it stands for a missing
    // template, a missing list or a copy without CorpsRankItem.
    if (!RankItem || !tf) return {};
    Ref<engine::GameObject> go = engine::Instantiate(RankItem->gameObject(), tf);
    if (!go) return {};
    go->transform()->SetLocalPosition({0, 0, 0});
    go->transform()->SetLocalScale({1, 1, 1});
    return go->GetComponent<CorpsRankItem>();
}

void GS_CorpsBattle::ShowRankItemWindow(const std::vector<Com::Message::RefreshCorsRankMsg>& rankInfo) {
    CORV_HOTFIX_HOOK(void, "__GS_CorpsBattle__ShowRankItemWindow_List_Void__Delegate", this, rankInfo);
    // Rows are added but not removed: after a ranking of five guilds, one of three reuses rows 0
    // to 2 and hides rows 3 and 4 below.
    while (rank_items.size() < rankInfo.size()) {
        Ref<CorpsRankItem> row = CreateItem(RankList);
        if (!row) {
            engine::LogError("corps battle page: no ranking row template; " + std::to_string(rankInfo.size()) +
                             " guilds shown in " + std::to_string(rank_items.size()) + " rows");
            // Without the break the loop would not end, since rank_items stops growing; guilds
            // beyond the existing rows are left out.
            break;
        }
        rank_items.push_back(row);
    }
    for (size_t i = 0; i < rank_items.size(); ++i) {
        if (!rank_items[i]) continue;
        const bool used = i < rankInfo.size();
        rank_items[i]->gameObject()->SetActive(used);
        if (used) rank_items[i]->SetData(rankInfo[i]);
    }
    if (!RankList) return;
    if (Ref<UIGrid> grid = RankList->gameObject()->GetComponent<UIGrid>()) grid->Reposition();
    if (Ref<UIScrollView> sv = RankList->gameObject()->GetComponent<UIScrollView>()) sv->SetDragAmount(0, 0, false);
}

void GS_CorpsBattle::OnClickLeave(Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__GS_CorpsBattle__OnClickLeave_GameObject_Void__Delegate", this, go);
    trialviews::PlayClick();
    // Static and without captures, so the function outlives this call and does not depend on the
    // page still existing when the player confirms.
    static const std::function<void()> confirm = [] {
        CServicesMap::SendQuitMap();
        if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    };
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::GameTexts::Language("common", "leaveworldbossmap"), confirm, nullptr, false, false);
}

void GS_CorpsBattle::OnChangeToggle() {
    CORV_HOTFIX_HOOK(void, "__GS_CorpsBattle__OnChangeToggle_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // Switching tabs can report both toggles, the one going off and the one going on; the off
    // report is ignored and the other one sets both panels.
    if (!tog || !tog->value()) return;
    const std::string& name = tog->gameObject()->name();
    if (name == "ZuiZongToggle") {
        trialviews::Show(ZuiZongObj, true);
        trialviews::Show(RankObj, false);
    } else if (name == "RankToggle") {
        trialviews::Show(ZuiZongObj, false);
        trialviews::Show(RankObj, true);
    }
}

void GS_CorpsBattle::TweenPos() {
    CORV_HOTFIX_HOOK(void, "__GS_CorpsBattle__TweenPos_Void__Delegate", this);
    const bool wasShown = _isShowInfo;
    // The flag records the target of the slide and flips at once, so a second call during the 0.2
    // seconds turns the panel round.
    _isShowInfo = !_isShowInfo;
    if (LeftInfo) TweenPosition::Begin(LeftInfo, 0.2f, wasShown ? kLeftInfoOut : kLeftInfoIn);
}

void GS_CorpsBattle::ShowBattleInfo(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GS_CorpsBattle__ShowBattleInfo_Boolean_Void__Delegate", this, isShow);
    // Switches the panel object on or off without touching _isShowInfo or its position, so it
    // comes back where TweenPos last left it.
    trialviews::Show(LeftInfo, isShow);
}

void GS_CorpsBattle::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_CorpsBattle__Update_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    // One step per second of real time, counted locally from the allowance read at the entry.
    if (!isCounting || now - cacheTime < 1.0f) return;
    --_remainTime;
    // Zero is still displayed for one step and -1 ends the stay: with 2 left, the next steps give
    // 1, then 0, then the quit request.
    if (_remainTime < 0) {
        if (AImgr* ai = AImgr::MajorAI()) ai->stop();
        CServicesMap::SendQuitMap();
        // Ends the count so that the request goes out once and not again each second until the map
        // changes.
        isCounting = false;
    } else {
        trialviews::SetText(TimeLabel, CorpsTime(_remainTime));
    }
    cacheTime = now;
}
