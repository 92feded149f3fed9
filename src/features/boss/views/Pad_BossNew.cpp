// The boss panel's frame: creation, opening, the page toggles, boss selection, the model, the
// reward toggles, the panel messages and the once-a-second countdowns.
#include "features/boss/views/Pad_BossNew.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgIdRanges.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_scene_monster.h"
#include "core/data/GameConst.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/boss/BossLinks.h"
#include "features/boss/CServicesAuction.h"
#include "features/boss/CServicesBoss.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/BossIns.h"
#include "features/boss/views/BossViewKit.h"
#include "features/boss/views/BossSidePageCalls.h"
#include "features/boss/views/ShenJiBossPanel.h"
#include "features/boss/views/WildRankPanle.h"
#include "features/boss/views/template_hunter_window.h"
#include "features/instance/CServicesInstance.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/PadHost.h"
#include "ui/UIDragRotation.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/combat/CServicesBattle.h"
#include "world/entity/AnimatorDefines.h"
#include "world/scene/MapManager.h"

using engine::Field;
using engine::Method;

// Runs a panel whose pages, numbered 0 to 7, share one boss list and one model. Opening sends the
// data requests and shows page 0; a page toggle hides the page areas and turns on its own, and a
// list toggle stores its entry in _curBossIns and refreshes that page's detail. Messages arrive in
// ProcessEvent, which rebuilds the current page, applies a pending boss id or restarts a countdown
// that Update then ticks. CurrentToggleIndex picks the branch in most of these steps, so it has to
// be set before a rebuild. Methods begin with a hook through which a script can take their place.
CORV_TYPE(Pad_BossNew, PadBase, Field("ani", &Pad_BossNew::ani), Field("MainBg", &Pad_BossNew::MainBg),
          Field("RightLiLianClass", &Pad_BossNew::RightLiLianClass), Field("WildWorldRewdObj", &Pad_BossNew::WildWorldRewdObj),
          Field("RightPersonal", &Pad_BossNew::RightPersonal), Field("RightWorld", &Pad_BossNew::RightWorld),
          Field("RightWildBoss", &Pad_BossNew::RightWildBoss), Field("RightHunter", &Pad_BossNew::RightHunter),
          Field("RightDigongBoss", &Pad_BossNew::RightDigongBoss), Field("BossGrid", &Pad_BossNew::BossGrid),
          Field("BossScrollView", &Pad_BossNew::BossScrollView), Field("ModelParent", &Pad_BossNew::ModelParent),
          Field("TempBagItem", &Pad_BossNew::TempBagItem), Field("BossRankRewardGrid", &Pad_BossNew::BossRankRewardGrid),
          Field("BossDropRewardGrid", &Pad_BossNew::BossDropRewardGrid), Field("TempBossCard", &Pad_BossNew::TempBossCard),
          Field("TempSaleItem", &Pad_BossNew::TempSaleItem), Field("TextDess", &Pad_BossNew::TextDess),
          Field("toggle_hunte_text", &Pad_BossNew::toggle_hunte_text), Field("btn_to_kill_text", &Pad_BossNew::btn_to_kill_text),
          Field("btn_refreash_text", &Pad_BossNew::btn_refreash_text), Field("giftTitle", &Pad_BossNew::giftTitle),
          Field("refreshcost", &Pad_BossNew::refreshcost), Field("KillTag", &Pad_BossNew::KillTag),
          Field("ShenJiBoss", &Pad_BossNew::ShenJiBoss), Field("FuyinBoss", &Pad_BossNew::FuyinBoss),
          Field("dropToggle", &Pad_BossNew::dropToggle), Field("rankToggle", &Pad_BossNew::rankToggle),
          Field("TogRedObj", &Pad_BossNew::TogRedObj), Field("ReviveTime", &Pad_BossNew::ReviveTime),
          Field("WorldBossName", &Pad_BossNew::WorldBossName), Field("WorldBossDes", &Pad_BossNew::WorldBossDes),
          Field("WorldGuanZhuLab", &Pad_BossNew::WorldGuanZhuLab), Field("WorldLogDes", &Pad_BossNew::WorldLogDes),
          Field("WorldBossGuanzhuTog", &Pad_BossNew::WorldBossGuanzhuTog), Field("PersonalBossName", &Pad_BossNew::PersonalBossName),
          Field("PersonalBossDes", &Pad_BossNew::PersonalBossDes), Field("PersonalBossTimes", &Pad_BossNew::PersonalBossTimes),
          Field("PersonalBossNeedItem", &Pad_BossNew::PersonalBossNeedItem),
          Field("PersonalBossDropGrid", &Pad_BossNew::PersonalBossDropGrid), Field("HistorySalePanel", &Pad_BossNew::HistorySalePanel),
          Field("HistorySaleGrid", &Pad_BossNew::HistorySaleGrid), Field("WildBossName", &Pad_BossNew::WildBossName),
          Field("WildBossDes", &Pad_BossNew::WildBossDes), Field("WildBossMap", &Pad_BossNew::WildBossMap),
          Field("GuanZhuLab", &Pad_BossNew::GuanZhuLab), Field("LastKillWildBossPlayer", &Pad_BossNew::LastKillWildBossPlayer),
          Field("WildBossGuanzhuTog", &Pad_BossNew::WildBossGuanzhuTog), Field("WildHistoryKillPanel", &Pad_BossNew::WildHistoryKillPanel),
          Field("WildHistoryGrid", &Pad_BossNew::WildHistoryGrid), Field("WildRankPanle", &Pad_BossNew::WildRankPanle),
          Field("TransferPanel", &Pad_BossNew::TransferPanel), Field("tempTransferTog", &Pad_BossNew::tempTransferTog),
          Field("TransferGrid", &Pad_BossNew::TransferGrid), Field("LeftTransferBtnLab", &Pad_BossNew::LeftTransferBtnLab),
          Field("CanReset", &Pad_BossNew::CanReset), Field("CantReset", &Pad_BossNew::CantReset),
          Field("TransferCD", &Pad_BossNew::TransferCD), Field("ItemNumLab", &Pad_BossNew::ItemNumLab),
          Field("hunter_window", &Pad_BossNew::hunter_window), Field("cardsParent", &Pad_BossNew::cardsParent),
          Field("HuntName", &Pad_BossNew::HuntName), Field("HuntDes", &Pad_BossNew::HuntDes),
          Field("StateName", &Pad_BossNew::StateName), Field("StateTime", &Pad_BossNew::StateTime),
          Field("Giftgrid", &Pad_BossNew::Giftgrid), Field("coinSprite", &Pad_BossNew::coinSprite),
          Field("DigongBossName", &Pad_BossNew::DigongBossName), Field("DigongBossDes", &Pad_BossNew::DigongBossDes),
          Field("DigongBossMap", &Pad_BossNew::DigongBossMap), Field("DigongGuanZhuLab", &Pad_BossNew::DigongGuanZhuLab),
          Field("LastKillDigongBossPlayer", &Pad_BossNew::LastKillDigongBossPlayer),
          Field("DigongBossGuanzhuTog", &Pad_BossNew::DigongBossGuanzhuTog),
          Field("DigongHistoryKillPanel", &Pad_BossNew::DigongHistoryKillPanel),
          Field("DigongHistoryGrid", &Pad_BossNew::DigongHistoryGrid), Field("DigongDropGrid", &Pad_BossNew::DigongDropGrid),
          Field("bossKillNumLimit", &Pad_BossNew::bossKillNumLimit), Field("goLimit", &Pad_BossNew::goLimit),
          Field("CenterOnChild", &Pad_BossNew::CenterOnChild),
          Method("OnClickReFreashCard", &Pad_BossNew::OnClickReFreashCard), Method("OnClickKill", &Pad_BossNew::OnClickKill),
          Method("OnClickDigongHitoryKillBtn", &Pad_BossNew::OnClickDigongHitoryKillBtn),
          Method("OnCloseDigongHitoryKill", &Pad_BossNew::OnCloseDigongHitoryKill),
          Method("OnAddDigongBossNumBtnClick", &Pad_BossNew::OnAddDigongBossNumBtnClick),
          Method("OnClickDigongBossChallenge", &Pad_BossNew::OnClickDigongBossChallenge),
          Method("OnClickDigongBossTransfer", &Pad_BossNew::OnClickDigongBossTransfer),
          Method("OnClickDigongBossGuanZhu", &Pad_BossNew::OnClickDigongBossGuanZhu),
          Method("OnClose", &Pad_BossNew::OnClose), Method("OnChangeToggleValue", &Pad_BossNew::OnChangeToggleValue),
          Method("OnChangeBossDropReward", &Pad_BossNew::OnChangeBossDropReward),
          Method("OnClickWorldBossChallenge", &Pad_BossNew::OnClickWorldBossChallenge),
          Method("OnClickWorldBossGuanZhu", &Pad_BossNew::OnClickWorldBossGuanZhu),
          Method("OnClickPersonalBossChallenge", &Pad_BossNew::OnClickPersonalBossChallenge),
          Method("OnClickPersonalBossSaoDang", &Pad_BossNew::OnClickPersonalBossSaoDang),
          Method("OnBuyInstanceItem", &Pad_BossNew::OnBuyInstanceItem), Method("OnClickHisSearchBtn", &Pad_BossNew::OnClickHisSearchBtn),
          Method("OnClickCloseHistorySalePanel", &Pad_BossNew::OnClickCloseHistorySalePanel),
          Method("OnClickHitoryKillBtn", &Pad_BossNew::OnClickHitoryKillBtn), Method("OnCloseHitoryKill", &Pad_BossNew::OnCloseHitoryKill),
          Method("OnClickWildKillInfo", &Pad_BossNew::OnClickWildKillInfo),
          Method("OnClickWildBossChallenge", &Pad_BossNew::OnClickWildBossChallenge),
          Method("OpenTransferPanel", &Pad_BossNew::OpenTransferPanel),
          Method("OnClickLeftTransferBtn", &Pad_BossNew::OnClickLeftTransferBtn),
          Method("OnClickWildBossGuanZhu", &Pad_BossNew::OnClickWildBossGuanZhu));

namespace {

// The caption colours of the drop and rank toggles: the chosen one bright, the other dim.
void SetCaption(const engine::Ref<UILabel>& lab, bool chosen) {
    // An empty slot in the label list is skipped here, so the caller has to check just the list's
    // length.
    if (!lab) return;
    // Channels are written as 0 to 255 and scaled to the 0 to 1 range the colour takes: 73 becomes
    // about 0.286. Alpha stays at 1.
    auto rgb = [](int r, int g, int b) { return engine::Color(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, 1.0f); };
    lab->SetColor(chosen ? rgb(255, 250, 190) : rgb(255, 228, 202));
    // The effect colour changes together with the text colour; setting one alone would leave a
    // caption half in the chosen look and half in the dim one.
    lab->SetEffectColor(chosen ? rgb(195, 73, 0) : rgb(142, 76, 8));
}

}  // namespace

// The page component is reached through its call interface by a dynamic cast. The result is null
// when the field is unassigned or holds a component without that interface, so callers test it
// before each use.
BossTrainingPageCalls* Pad_BossNew::Training() const {
    CORV_HOTFIX_HOOK(BossTrainingPageCalls*, "__Pad_BossNew__Training_BossTrainingPageCalls__Delegate", this);
    return RightLiLianClass ? dynamic_cast<BossTrainingPageCalls*>(RightLiLianClass.get()) : nullptr;
}

// Works as Training() does, for page 7: null stands for an unassigned field or a component without
// the interface, and the callers then skip the page's own step.
BossFuyinPageCalls* Pad_BossNew::Fuyin() const {
    CORV_HOTFIX_HOOK(BossFuyinPageCalls*, "__Pad_BossNew__Fuyin_BossFuyinPageCalls__Delegate", this);
    return FuyinBoss ? dynamic_cast<BossFuyinPageCalls*>(FuyinBoss.get()) : nullptr;
}

// Fills the shared boss data, hooks up model dragging and reads the list of item ids that get an
// effect in reward cells.
void Pad_BossNew::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__Awake_Void__Delegate", this);
    PadBase::Awake();
    Pad_BossData::Instance().InitBossData();
    if (ModelParent && ModelParent->transform()->parent()) {
        // The handler holds its own reference and tests it on each drag, since the listener sits
        // on another object and can be called when the panel is no longer there.
        engine::Ref<Pad_BossNew> self(this);
        // The drag is caught on the parent of ModelParent, not on the model, so it works whichever
        // model is loaded and needs no new hook after a model change.
        UIEventListener::Get(ModelParent->transform()->parent()->gameObject())->onDrag =
            [self](engine::Ref<engine::GameObject> go, engine::Vector2 delta) {
                if (self) self->OnDragObject(go, delta);
            };
    }
    ShowItemEffectList.clear();
    // The constant is a comma-separated id list: "101,205" would give the two entries 101 and 205.
    // An empty constant leaves the list empty, and SetBagItemEffect then clears effects without
    // setting new ones.
    const std::string effects = GameConst::GetStringValue("dabaotexiao");
    if (!effects.empty())
        for (const std::string& piece : ExtensionMethods::StringSplit(effects, ","))
            ShowItemEffectList.push_back(ExtensionMethods::ToInt(piece));
    // This is the plain address of the panel; GetCallBackUrl builds it again on request and adds
    // the card when page 0 is open.
    needCallBackUrl = "openui_boss";
}

void Pad_BossNew::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__Start_Void__Delegate", this);
    PadBase::Start();
    const auto roots = UIRoot::list();
    // The background is fitted to the first UI root, so with no root in the list it keeps its own
    // size.
    if (MainBg && !roots.empty()) {
        // AdjustBg takes a list of widgets, hence the one-element vector for the single texture.
        std::vector<engine::Ref<UIWidget>> bgs{MainBg.as<UIWidget>()};
        UIUtility::AdjustBg(roots.front(), &bgs);
    }
}

void Pad_BossNew::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // The message ids come from a table by name. If the range is not found, the panel still opens
    // but registers no ids here, which is why it is logged as an error.
    if (const CorvEventFrame::MsgIdRange* ids = CorvEventFrame::FindMsgIdRange("PadBossEvents"))
        RegistMsgId(*ids);
    else
        engine::LogError("boss panel: no PadBossEvents in the UI message table");
    // The transfer pop-up starts closed each time the panel is enabled, whatever state it was left
    // in.
    bossview::SetActive(TransferPanel, false);
    CServicesInstance::SendReqInstanceData();
    // The Shenji floor buttons are built here, so a floor-list refresh finds them before page 6 shows.
    if (ShenJiBoss) ShenJiBoss->InitShenJiBossFloorBtn();
}

// Closes the pop-ups and turns off the model along with the panel, so that none of them is still
// open when it is enabled again. OnChangeToggleValue turns the model's parent back on for the
// pages that use it.
void Pad_BossNew::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    OnCloseHitoryKill();
    OnCloseDigongHitoryKill();
    OnClickCloseHistorySalePanel();  // its click sound too, open or not
    if (ModelParent) bossview::SetActive(ModelParent->gameObject(), false);
    CleanBg();
    Pad_BossData::Instance().UpdateAttendBoss();
}

void Pad_BossNew::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__InitLanguage_Void__Delegate", this);
    // The text key follows the position in the list: element 21 takes "textdes_21". Reordering the
    // labels therefore changes their captions, and OnChangeBossDropReward relies on positions 21
    // and 22 as well.
    for (size_t i = 0; i < TextDess.size(); ++i) bossview::SetText(TextDess[i], bossview::Text("boss", "textdes_" + std::to_string(i)));
    bossview::SetText(btn_to_kill_text, bossview::Text("boss", "relivebutton"));
    bossview::SetText(btn_refreash_text, bossview::Text("boss", "refreshbutton"));
    bossview::SetText(toggle_hunte_text, bossview::Text("boss", "left_title"));
    bossview::SetText(giftTitle, bossview::Text("boss", "titletips"));
    bossview::SetText(refreshcost, bossview::Text("boss", "refreshcost"));
}

std::string Pad_BossNew::GetCallBackUrl() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_BossNew__GetCallBackUrl_String__Delegate", this);
    // Built afresh on each call, so a card suffix from an earlier visit to page 0 doesn't stay on
    // when another page is open. On page 0 with card index 2 the result is "openui_boss_0_2".
    needCallBackUrl = "openui_boss";
    if (CurrentToggleIndex == 0)
        if (BossTrainingPageCalls* training = Training())
            needCallBackUrl = "openui_boss_0_" + std::to_string(training->CardIndex());
    return needCallBackUrl;
}

// Hiding stops after the base class's part. Showing also asks for fresh data and returns to page
// 0, so the page open at the last closing is not kept.
void Pad_BossNew::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    if (!isShow) return;
    CServicesAuction::SendGetAuctionLast15();
    CServicesBattle::SendGetMonsterDeadTime();
    CServicesInstance::SendReqZldtData(13);
    // The extra request is sent just when bDigongMap() holds. The map id comes through a link that
    // may be unset, and 0 is sent in that case.
    if (Pad_BossData::Instance().bDigongMap())
        CServicesInstance::SendReqWorldBossData(BossLinks::links().ServerCurrentMapID ? BossLinks::links().ServerCurrentMapID() : 0);
    CServicesBoss::ShowBossInfo();
    // The transfer item's colour depends on how many are owned, which may have changed while the
    // panel was closed.
    UpdateXiaoHao();
    // Set here as well because SetCurrentToggle returns early, without touching the index, when
    // the first toggle is not there.
    CurrentToggleIndex = 0;
    SetCurrentToggle(0);
}

// Opens a page from code, for ShowPad and the kSetToggle message. An index outside the list or an
// empty slot is logged and leaves the current page as it was, so a message value needs no range
// check before the call.
void Pad_BossNew::SetCurrentToggle(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__SetCurrentToggle_Int32_Void__Delegate", this, index);
    if (index < 0 || index >= int(Toggles.size()) || !Toggles[size_t(index)]) {
        engine::LogWarning("boss panel: no page toggle " + std::to_string(index));
        return;
    }
    CurrentToggleIndex = index;
    UIToggle& tog = *Toggles[size_t(index)];
    // Setting a toggle that is already on changes nothing and so would not show the page again.
    // This matters when the panel is reopened with the first toggle still on.
    if (tog.value()) {
        // Already on: the page is shown again as the change would show it.
        UIToggle* before = UIToggle::current;
        // OnChangeToggleValue finds its toggle through this global, so it is set for the direct
        // call. The former value is put back afterwards because the call may come from inside
        // another toggle's handler.
        UIToggle::current = &tog;
        OnChangeToggleValue();
        UIToggle::current = before;
    } else {
        tog.Set(true, true);
    }
}

void Pad_BossNew::OnClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClose_Void__Delegate", this);
    ShowPad(false);
}

// Switches pages in two steps: first the page areas go off and the shared parts on, then the
// chosen page turns on its areas and turns off the shared parts it doesn't use. No page has to
// know which one was open before it.
void Pad_BossNew::OnChangeToggleValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnChangeToggleValue_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // A switch also reports the toggle that goes off, and toggles of other groups could arrive
    // here; just the page toggle that is now on may go further, or the new page would be hidden
    // again.
    if (!tog || !tog->value() || tog->group != kPageGroup) return;
    for (const auto* area : {&RightPersonal, &RightWorld, &RightWildBoss, &WildWorldRewdObj, &RightHunter, &RightDigongBoss})
        bossview::SetActive(*area, false);
    if (BossTrainingPageCalls* training = Training()) training->ShowPad(false);
    if (ShenJiBoss) bossview::SetActive(ShenJiBoss->gameObject(), false);
    if (BossFuyinPageCalls* fuyin = Fuyin()) fuyin->ShowPage(false);
    // The list, the drop toggle and the model are on by default; pages 0, 4, 6 and 7 turn the list
    // off again below, and page 0 the model too.
    if (BossGrid) bossview::SetActive(BossGrid->gameObject(), true);
    if (dropToggle) bossview::SetActive(dropToggle->gameObject(), true);
    if (ModelParent) bossview::SetActive(ModelParent->gameObject(), true);
    // The page is recognised by the toggle object's name, not by its place in Toggles. Renaming
    // such an object needs the same change in the table below, and the numbers must agree with the
    // order of Toggles, which SetCurrentToggle uses.
    const std::string& name = tog->gameObject()->name();
    struct Page {
        const char* name;
        int index;
    };
    static constexpr Page kPages[] = {{"LiLian", 0},     {"WorldBoss", 1},  {"PersonalBoss", 2}, {"WildBoss", 3},
                                      {"hunter", 4},     {"DigongBoss", 5}, {"ShenjiBoss", 6},   {"FuyinBoss", 7}};
    // With an unknown name this stays at -1: CurrentToggleIndex is kept and the switch turns on no
    // page area.
    int page = -1;
    for (const Page& p : kPages)
        if (name == p.name) page = p.index;
    // Written before the switch because the page's list toggles go through
    // OnChangeBossToggleValue, which picks its update by this index. With the old value an entry
    // of the new page would refresh the wrong detail.
    if (page >= 0) CurrentToggleIndex = page;
    switch (page) {
        case 0:
            if (BossGrid) bossview::SetActive(BossGrid->gameObject(), false);
            if (ModelParent) bossview::SetActive(ModelParent->gameObject(), false);
            if (BossTrainingPageCalls* training = Training()) training->ShowPad(true);
            // The tag belongs to a single chosen boss, and this page has no such boss; left on, it
            // would carry over from the page before.
            bossview::SetActive(KillTag, false);
            break;
        case 1:
            bossview::SetActive(RightWorld, true);
            bossview::SetActive(WildWorldRewdObj, true);
            InitWorldBoss();
            break;
        case 2:
            bossview::SetActive(RightPersonal, true);
            InitPersonalBoss();
            break;
        case 3:
            bossview::SetActive(RightWildBoss, true);
            bossview::SetActive(WildWorldRewdObj, true);
            InitWildBoss();
            break;
        case 4:
            bossview::SetActive(RightHunter, true);
            if (BossGrid) bossview::SetActive(BossGrid->gameObject(), false);
            // The cards may not have been built yet. In that case nothing is selected here, and
            // the kHandlerBossInfo branch of ProcessEvent selects the first card when the boss
            // list arrives.
            if (cards && !cards->empty() && cards->front()) {
                cards->front()->OnClickHunterCard();
                if (engine::Ref<UIToggle> first = cards->front()->gameObject()->GetComponent<UIToggle>())
                    bossview::SetToggle(first, true);
            }
            break;
        case 5:
            bossview::SetActive(RightDigongBoss, true);
            bossview::SetActive(WildWorldRewdObj, false);
            InitDigongBoss();
            break;
        case 6:
            if (BossGrid) bossview::SetActive(BossGrid->gameObject(), false);
            if (ShenJiBoss) ShenJiBoss->ShowPage(true);
            break;
        case 7:
            if (BossGrid) bossview::SetActive(BossGrid->gameObject(), false);
            if (BossFuyinPageCalls* fuyin = Fuyin()) fuyin->ShowPage(true);
            break;
        default: break;
    }
    // Runs after the switch for all page toggles at once, so the caption of the page just left is
    // dimmed in the same pass.
    SetTogLab();
    // The scroll view serves several pages; without the reset a new list could open at the
    // position the last one was scrolled to.
    if (BossScrollView) BossScrollView->ResetPosition();
    bossview::Click();
}

void Pad_BossNew::SetTogLab() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__SetTogLab_Void__Delegate", this);
    for (const engine::Ref<UIToggle>& tog : Toggles) {
        if (!tog) continue;
        // Inactive children are searched too, so a caption that is hidden at the moment still gets
        // the right style, m3 for the toggle that is on and m4 for the others.
        if (engine::Ref<UILabel> lab = tog->gameObject()->GetComponentInChildren<UILabel>(true))
            UIUtility::ChangeFontStyle(*lab, tog->value() ? "m3" : "m4");
    }
}

// Handles the choice of a list entry. The entry is stored first because the update methods take no
// argument and read it from _curBossIns; pages 0 and 4 have no update here, as they work with
// cards.
void Pad_BossNew::OnChangeBossToggleValue(BossIns* bossitem) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnChangeBossToggleValue_BossIns_Void__Delegate", this, bossitem);
    UIToggle* tog = UIToggle::current;
    // Choosing another entry also reports the one going off. Without this test, that report could
    // put the old entry back into _curBossIns.
    if (!tog || !tog->value() || tog->group != kBossGroup || !bossitem) return;
    _curBossIns = engine::Ref<BossIns>(bossitem);
    switch (CurrentToggleIndex) {
        case 1: UpdateWorldBoss(); break;
        case 2: UpdatePersonalBoss(); break;
        case 3: UpdateWildBoss(); break;
        case 5: UpdateDigongBoss(); break;
        case 6: UpdateShenjiBoss(); break;
        case 7: UpdateFuyinBoss(); break;
        default: break;
    }
    bossview::Click();
}

// Passes the chosen entry to the model, the kill tag and the page's detail. The page index is
// tested again because the method can be called from elsewhere than the list toggle.
void Pad_BossNew::UpdateShenjiBoss() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__UpdateShenjiBoss_Void__Delegate", this);
    BossIns* entry = _curBossIns.get();
    if (CurrentToggleIndex != 6 || !entry) return;
    // An entry without a monster row keeps the model already shown, while the tag and the detail
    // still follow the entry.
    if (entry->_mon) SpawnMonster(*entry->_mon);
    bossview::SetActive(KillTag, entry->isDed);
    if (ShenJiBoss) ShenJiBoss->UpdateShenJiBoss(entry);
}

// The counterpart of UpdateShenjiBoss for page 7, with the detail going through the page's call
// interface instead of a panel type.
void Pad_BossNew::UpdateFuyinBoss() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__UpdateFuyinBoss_Void__Delegate", this);
    BossIns* entry = _curBossIns.get();
    if (CurrentToggleIndex != 7 || !entry) return;
    if (entry->_mon) SpawnMonster(*entry->_mon);
    bossview::SetActive(KillTag, entry->isDed);
    if (BossFuyinPageCalls* fuyin = Fuyin()) fuyin->UpdateDetail(*entry);
}

void Pad_BossNew::RefreshShenjiBossList() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__RefreshShenjiBossList_Void__Delegate", this);
    // The floor now selected is read back from the panel and passed in again, so a refresh of the
    // list doesn't move the player to another floor.
    if (ShenJiBoss) ShenJiBoss->RefreshShenjiFloorInfo(ShenJiBoss->GetSelectMapFloor());
}

void Pad_BossNew::OnChangeBossDropReward() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnChangeBossDropReward_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    if (!tog || !tog->value() || tog->group != kRewardGroup) return;
    const std::string& name = tog->gameObject()->name();
    // At most one of the two is true. A toggle with another name changes neither grid nor caption
    // and just gives the click sound.
    const bool drop = name == "dropToggle", rank = name == "rankToggle";
    if (drop || rank) {
        if (BossDropRewardGrid) bossview::SetActive(BossDropRewardGrid->gameObject(), drop);
        if (BossRankRewardGrid) bossview::SetActive(BossRankRewardGrid->gameObject(), rank);
        // The test against 22 covers both positions used below; with a shorter label list the
        // grids still switch and the captions keep their colours.
        if (TextDess.size() > 22) {
            SetCaption(TextDess[21], drop);
            SetCaption(TextDess[22], rank);
        }
    }
    bossview::Click();
}

// Rebuilds the current page when its data arrives. Pages 0, 4 and 7 have nothing to rebuild here,
// but a pending boss id is still handled for them by the last call.
void Pad_BossNew::InitDataBoss() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__InitDataBoss_Void__Delegate", this);
    switch (CurrentToggleIndex) {
        case 1: InitWorldBoss(); break;
        case 2: InitPersonalBoss(); break;
        case 3: InitWildBoss(); break;
        case 5: InitDigongBoss(); break;
        case 6:
            if (ShenJiBoss) ShenJiBoss->UpdateData();
            break;
        default: break;
    }
    // Has to follow the rebuild: the selection walks the list entries and compares their monster
    // rows, so it needs the new entries in place.
    SelectBossByID();
}

// Applies the boss id left by kSelectMonByID, by switching on the toggle whose monster has that id
// and switching off the others. An id of 0 means that none is pending.
void Pad_BossNew::SelectBossByID() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__SelectBossByID_Void__Delegate", this);
    if (_selectbossid == 0) return;
    if ((CurrentToggleIndex == 1 || CurrentToggleIndex == 3) && BossGrid) {
        engine::Ref<engine::Transform> grid = BossGrid->transform();
        for (int i = 0; i < grid->childCount(); ++i) {
            engine::Ref<BossIns> entry = grid->GetChild(i)->gameObject()->GetComponent<BossIns>();
            if (!entry || !entry->toggle) continue;
            // An entry without a monster row counts as no match and is switched off. If no entry
            // has the id, all the toggles visited are set to off.
            bossview::SetToggle(entry->toggle, entry->_mon && entry->_mon->SCENE_MONSTER_ID == _selectbossid);
        }
    } else if (CurrentToggleIndex == 4 && cardsParent) {
        engine::Ref<engine::Transform> parent = cardsParent->transform();
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::Ref<engine::GameObject> go = parent->GetChild(i)->gameObject();
            engine::Ref<template_hunter_window> card = go->GetComponent<template_hunter_window>();
            engine::Ref<UIToggle> toggle = go->GetComponent<UIToggle>();
            if (!card || !toggle) continue;
            bossview::SetToggle(toggle, card->Config && card->Config->SCENE_MONSTER_ID == _selectbossid);
        }
    }
    // The id is used up even when the page has no selection branch or nothing matched, so it can't
    // change the player's own choice at a later data message.
    _selectbossid = 0;
}

// Works out the revive countdown of the chosen boss and shows it at once; Update then counts
// LeftTime down by one a second.
void Pad_BossNew::UpdateRefreshTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__UpdateRefreshTime_Void__Delegate", this);
    if (CurrentToggleIndex != 1 && CurrentToggleIndex != 3 && CurrentToggleIndex != 5) return;
    if (!_curBossIns || !_curBossIns->_mon) return;
    const Pad_BossData& data = Pad_BossData::Instance();
    const T_base_scene_monster& row = *_curBossIns->_mon;
    auto dead = data.BossDeadTime.find(row.SCENE_MONSTER_ID);
    // A boss with no recorded death counts as alive and gets 0; otherwise the time left is derived
    // from its row and the recorded time.
    LeftTime = dead == data.BossDeadTime.end() ? 0 : Pad_BossData::GetBossReviveTime(row, dead->second);
    if (LeftTime > 0) {
        if (ReviveTime) {
            ReviveTime->SetText(ExtensionMethods::TimeFormat(LeftTime) + bossview::Text("boss", "reviveAffter"));
            UIUtility::ChangeFontStyle(*ReviveTime, "C17");
        }
        return;
    }
    // A negative result, from a revive time already past, is stored as plain 0.
    LeftTime = 0;
    if (ReviveTime) {
        ReviveTime->SetText(bossview::Text("boss", "killstate_0"));
        UIUtility::ChangeFontStyle(*ReviveTime, "C13");
    }
    // An underground boss past its revive time is alive: its cached record says so too.
    if (CurrentToggleIndex == 5 && _curBossIns->map) {
        Pad_BossData& bosses = Pad_BossData::Instance();
        // The record is looked up by map and then by monster, and changed just where both are
        // found; no new entry is created by the search.
        if (auto m = bosses.CacheDigongBossInfo.find(_curBossIns->map->MAP_ID); m != bosses.CacheDigongBossInfo.end())
            if (auto b = m->second.find(row.SCENE_MONSTER_ID); b != m->second.end()) b->second.set_revialtime(0);
    }
}

// Runs two clocks from one gate: about once a second it ticks the boss's revive time and the
// transfer cooldown. The cooldown text below the gate is also written on the frames between ticks,
// so a new value shows without waiting for the next second.
void Pad_BossNew::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__Update_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    if (now - t >= 1.0f) {
        t = now;
        if (LeftTime > 0) {
            isRevive = false;
            // With LeftTime at 1 this tick shows zero time with the revive caption, and the alive
            // text follows on the next tick. Clearing isRevive above is what lets that later tick
            // write it.
            --LeftTime;
            if (ReviveTime) {
                ReviveTime->SetText(ExtensionMethods::TimeFormat(LeftTime) + bossview::Text("boss", "reviveAffter"));
                UIUtility::ChangeFontStyle(*ReviveTime, "C17");
            }
        } else if (!isRevive) {
            isRevive = true;
            if (ReviveTime) {
                ReviveTime->SetText(bossview::Text("boss", "killstate_0"));
                UIUtility::ChangeFontStyle(*ReviveTime, "C13");
            }
        }
        // The card is left alone when both its current and its last state are 0. A state that has
        // just gone to 0 while _lastState has not still gets an update, so the display can follow
        // the change.
        if (RightHunter && RightHunter->activeSelf() && _currentClickHunter &&
            (_currentClickHunter->CurState != 0 || _lastState != 0))
            UpdateHunterState();
        if (_transferCD < 1) {
            bossview::SetText(TransferCD, "");
            // Leaves before the decrement, so the cooldown doesn't run on below its end. Anything
            // added after this point would be skipped on such ticks.
            return;
        }
        --_transferCD;
    }
    // A cooldown of 1 drops to 0 in its tick and the text goes blank at once, so zero time is not
    // shown here, unlike in the revive countdown.
    bossview::SetText(TransferCD, _transferCD >= 1 ? ExtensionMethods::TimeFormat(_transferCD) : std::string());
}

// Loads the model of a boss, scaled and turned by its display row, and plays its born action once
// when it is there.
void Pad_BossNew::SpawnMonster(const T_base_scene_monster& mon) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__SpawnMonster_T_base_scene_monster_Void__Delegate", this, &mon);
    // Refreshing the detail of the same boss comes through here again; the early return keeps its
    // model and the rotation the player gave it.
    if (mon.SCENE_MONSTER_ID == LastMonID) return;
    // The cached component belongs to the model being replaced. OnDragObject looks it up again on
    // the new model at the next drag.
    _dragRotate = {};
    // Noted before the display row is looked up, so a monster without a row is not tried again
    // until another one has been chosen.
    LastMonID = mon.SCENE_MONSTER_ID;
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* show = shows ? shows->GetModelShow(mon.STYLE) : nullptr;
    if (!show || !ModelParent) return;
    ModelParent->SpawnNuiModel(ModelParent->transform(), mon.STYLE, float(show->UISCALE), float(show->BOSS_ROT), {}, 0, 0,
                               [](int, engine::Ref<engine::GameObject> go, const std::string&) {
                                   // The model arrives by callback, and may come as null or
                                   // without an animator; it is then shown without the born
                                   // action.
                                   if (!go) return;
                                   engine::Ref<engine::Animator> anim = go->GetComponentInChildren<engine::Animator>(true);
                                   if (!anim) return;
                                   anim->SetInteger(AnimatorDefines::ParamHash_Action, AnimatorDefines::AnimatorActionID_Born);
                                   // The action is set back after a short delay so that the born
                                   // state is entered once and not again. The animator is tested a
                                   // second time because the model may have been replaced in the
                                   // meantime.
                                   TimerManager::Main().doOnce(100, [anim] {
                                       if (anim) anim->SetInteger(AnimatorDefines::ParamHash_Action, AnimatorDefines::AnimatorActionID_None);
                                   });
                               });
}

void Pad_BossNew::OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 deltaPos) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnDragObject_GameObject_Vector2_Void__Delegate", this, go, deltaPos);
    (void)go;
    // Page 0 hides the model, so drags there are ignored.
    if (CurrentToggleIndex == 0 || !ModelParent) return;
    if (!_dragRotate) {
        // No child means that no model has been loaded yet. Nothing is cached then, and the next
        // drag tries again.
        if (ModelParent->transform()->childCount() == 0) return;
        engine::Ref<engine::GameObject> model = ModelParent->transform()->GetChild(0)->gameObject();
        _dragRotate = model->GetComponent<UIDragRotation>();
        // A model without the rotation component gets one on its first drag, and later drags use
        // the cached reference.
        if (!_dragRotate) _dragRotate = model->AddComponent<UIDragRotation>();
    }
    // The drag is slowed to a third: a move of 30 is passed on as 10.
    _dragRotate->OnDragObject(deltaPos / 3.0f);
}

// Marks the reward cells whose item id is in ShowItemEffectList. Children without a bag item
// component are passed over.
void Pad_BossNew::SetBagItemEffect(engine::Ref<engine::Transform> trans) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__SetBagItemEffect_Transform_Void__Delegate", this, trans);
    if (!trans) return;
    for (int i = 0; i < trans->childCount(); ++i) {
        engine::Ref<GuiBagItem> cell = trans->GetChild(i)->gameObject()->GetComponent<GuiBagItem>();
        if (!cell) continue;
        // The effect is cleared first for every cell, since a cell filled with a different item
        // would otherwise keep the mark of the one before.
        cell->SetEffect("", "", 0);
        const BagItemPtr& item = cell->bagItem();
        for (int32_t shown : ShowItemEffectList)
            if (item && item->ItemId == shown) {
                cell->SetEffect("0000", "", 0);
                // One match is enough; an id listed twice doesn't set the effect again.
                break;
            }
    }
}

// Recomputes the flags first and then copies RiChangRed to the first red dot, the only one this
// method sets.
void Pad_BossNew::CheckThisRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__CheckThisRedPoint_Void__Delegate", this);
    Pad_BossData& data = Pad_BossData::Instance();
    data.CheckSingleRed();
    if (!TogRedObj.empty()) bossview::SetActive(TogRedObj[0], data.RiChangRed);
}

void Pad_BossNew::UpdateXiaoHao() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__UpdateXiaoHao_Void__Delegate", this);
    const GameConst* consts = GameConst::Current();
    // Without the constants there is no item id to count, and the label is shown as if none were
    // owned.
    const int32_t owned = consts ? BagPacks::Instance().GetItemNum(consts->TransferItemId()) : 0;
    // The wording is the same in both cases and the colour tells them apart: C7 with at least one
    // item, C17 with none. The "[-]" ends the colour tag opened in front of the text.
    bossview::SetText(ItemNumLab, std::string(owned >= 1 ? UIConst::Font_C7 : UIConst::Font_C17) + bossview::Text("boss", "textdes_28") + "[-]");
}

void Pad_BossNew::SetCurCardData(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__SetCurCardData_card_Void__Delegate", this, index);
    if (BossTrainingPageCalls* training = Training()) training->SetCardDataByIndex(index);
}

void Pad_BossNew::OnReqInstanceData() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnReqInstanceData_Void__Delegate", this);
    if (BossTrainingPageCalls* training = Training()) training->OnReqInstanceData();
}

void Pad_BossNew::RefreshCard() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__RefreshCard_Void__Delegate", this);
    if (BossTrainingPageCalls* training = Training()) training->RefreshCard();
}

// Called as the panel is disabled; the compiled panel has no background to clean, so only a
// script that replaces it does anything.
void Pad_BossNew::CleanBg() { CORV_HOTFIX_HOOK(void, "__Pad_BossNew__CleanBg_Void__Delegate", this); }

// Every event passes: a script may replace this to filter them.
bool Pad_BossNew::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    // Returning false makes ProcessEvent drop the message before the base class or the panel has
    // seen it.
    CORV_HOTFIX_HOOK(bool, "__Pad_BossNew__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

// Sends each message to the method that handles it, after the filter and the base class. Payloads
// are checked by type first, and one of the wrong type is logged and dropped while the panel keeps
// its state.
void Pad_BossNew::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (!OnBeforeProcessEvent(msg)) return;
    PadBase::ProcessEvent(msg);
    // A holder of another type than the message's is refused, never read.
    auto one = [&msg](int32_t& out) {
        // On success the value is written to out; on failure out is left alone and the caller must
        // skip its step. That is why the branches below test the result before using value.
        if (auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg)) {
            out = m->Data();
            return true;
        }
        engine::LogError("boss panel: message " + std::to_string(msg.msgId) + " without its int value, refused");
        return false;
    };
    int32_t value = 0;
    switch (msg.msgId) {
        case Pad_BossData::kUpdateRefreshTime: UpdateRefreshTime(); break;
        case Pad_BossData::kShowHistoryKillPanel:
            if (auto* m = dynamic_cast<MsgTwoParam<std::string, int32_t>*>(&msg))
                ShowHistoryKillPanel(m->Data(), m->DataTwo());
            else
                engine::LogError("boss panel: last killer without its name and id, refused");
            break;
        case Pad_BossData::kShowHistoryKillPanelDigong:
            if (auto* m = dynamic_cast<MsgTwoParam<std::string, int32_t>*>(&msg))
                ShowDigongHistoryKillPanel(m->Data(), m->DataTwo());
            else
                engine::LogError("boss panel: underground last killer without its name and id, refused");
            break;
        case Pad_BossData::kHandlerBossInfo: {
            using List = std::vector<Com::Message::huangyeBossInfoMsg>;
            const List* list = nullptr;
            int32_t times = 0;
            // A pointer to a list and a pointer to a const list make two unrelated holder types,
            // so a cast to one never matches the other and both are tried.
            if (auto* m = dynamic_cast<MsgTwoParam<List*, int32_t>*>(&msg)) {
                list = m->Data();
                times = m->DataTwo();
            } else if (auto* c = dynamic_cast<MsgTwoParam<const List*, int32_t>*>(&msg)) {
                list = c->Data();
                times = c->DataTwo();
            }
            // Catches a holder of the wrong type as well as one of the right type carrying a null
            // list; both would otherwise be dereferenced below.
            if (!list) {
                engine::LogError("boss panel: hunter bosses without their list and count, refused");
                break;
            }
            HandleHunterBossInfo(*list, times);
            // Page 4 may have been opened before its cards were there, so the first card is
            // selected here, after the list has been handled. On other pages the cards are left
            // unselected until page 4 opens.
            if (cards && !cards->empty() && cards->front() && CurrentToggleIndex == 4) {
                cards->front()->OnClickHunterCard();
                if (engine::Ref<UIToggle> first = cards->front()->gameObject()->GetComponent<UIToggle>())
                    bossview::SetToggle(first, true);
            }
            // Comes after the selection above, so that on page 4 it works with the card just
            // clicked.
            OnClickBossCard(_currentClickHunter.get());
            break;
        }
        case kUpdateKillBossNum: UpdateDigongBossKillNum(); break;
        case Pad_BossData::kRefreshShenjiBossList: RefreshShenjiBossList(); break;
        case Pad_BossData::kInitData: InitDataBoss(); break;
        case kSetToggle:
            if (one(value)) SetCurrentToggle(value);
            break;
        case kSelectMonByID:
            if (!one(value)) break;
            // The same message means two things: on page 0 its value is a card index and is used
            // at once, elsewhere it is a monster id kept until the next InitDataBoss. A sender
            // that wants another page has to switch to it first.
            if (CurrentToggleIndex == 0)
                SetCurCardData(value);
            else
                _selectbossid = value;
            break;
        case kSetCurnFbCard:
            if (one(value)) SetCurCardData(value);
            break;
        case kOnReqInstanceData:
            // The card page takes in the instance data before the red dot is computed.
            OnReqInstanceData();
            CheckThisRedPoint();
            break;
        case kRefreshCard: RefreshCard(); break;
        case Pad_BossData::kUpdateTransferCD:
            if (!one(value)) break;
            // The message carries an end time in server seconds and the panel keeps the rest: an
            // end at 1000 with the server at 940 gives 60. An end already past gives 0 or less,
            // which Update shows as blank.
            _transferCD = value - TimerManager::Main().GetServerSeconds();
            UpdateLeftBtnLab();
            break;
        default: break;
    }
}
