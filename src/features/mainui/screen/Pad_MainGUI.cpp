// The main screen panel: fields, creation, start and enable steps, the game-event listeners
// and the transfer bar.
#include "features/mainui/Pad_MainGUI.h"
#include "features/social/Pad_Emoticon.h"

#include <string>

#include "common/CorvEventFrame/MsgIdRanges.h"
#include "common/FrameTimerHeap.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "config/tables/T_base_general.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesBackStageApp.h"
#include "features/login/HeadControl.h"
#include "features/mainui/HpReserveTip.h"
#include "features/mainui/HpReserveTip.h"
#include "features/mainui/TitleShow.h"
#include "features/mainui/screen/template_main_buff.h"
#include "features/role/RoleInfo.h"
#include "features/social/OperatePadCtr.h"
#include "features/social/template_mainchat.h"
#include "features/team/MainTeam.h"
#include "ui/MainGuiEvents.h"
#include "world/combat/pad/PlayerSkillUseController.h"
#include "features/tutorial/missionChapter.h"
#include "uikit/TweenPosition.h"
#include "uikit/UITable.h"
#include "uikit/UITweener.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "world/player/PlayController.h"
#include "world/ai/AImgr.h"
#include "ui/tips/TipType.h"
#include "resources/update/UpdateManager.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "resources/downloads/LoadResPanelState.h"
#include "ui/GUIManager.h"
#include "ui/GuiModelBag.h"
#include "ui/UIToolTipManager.h"
#include "engine/physics/BoxCollider.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIWidget.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenScale.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/BuffState.h"
#include "features/mainui/screen/Pad_MainGUIShared.h"

using mainscreen::SetText;

using engine::Field;
using engine::Method;

// Each entry ties a string to a member, and the two may differ: "template_mainchat" leads to
// mainchatTemplate. OnEnable starts CheckLevelOrMissionDelayed, CheckAllRed, InitOtherData and
// MainGuiLoadOver by such a string through Invoke, so renaming one of them means changing the
// entry and the Invoke call together.
CORV_TYPE(Pad_MainGUI, PadBase, Field("mainuipanel", &Pad_MainGUI::mainuipanel),
          Field("AllGUIPanel", &Pad_MainGUI::AllGUIPanel), Field("HideObjects", &Pad_MainGUI::HideObjects),
          Field("AllmainAppgo", &Pad_MainGUI::AllmainAppgo), Field("needUpdateAnchors", &Pad_MainGUI::needUpdateAnchors),
          Field("ChangeAlphaBox", &Pad_MainGUI::ChangeAlphaBox), Field("CloseTexture", &Pad_MainGUI::CloseTexture),
          Field("HeadMenuApps", &Pad_MainGUI::HeadMenuApps),
          Field("BossFhUi", &Pad_MainGUI::BossFhUi), Field("leftarea", &Pad_MainGUI::leftarea),
          Field("rightarea", &Pad_MainGUI::rightarea), Field("upAppWgt", &Pad_MainGUI::upAppWgt),
          Field("leftMainAppWgt", &Pad_MainGUI::leftMainAppWgt), Field("rightMainAppWgt", &Pad_MainGUI::rightMainAppWgt),
          Field("PlayerHead", &Pad_MainGUI::PlayerHead), Field("PlayerName", &Pad_MainGUI::PlayerName),
          Field("PlayerLvLab", &Pad_MainGUI::PlayerLvLab), Field("FightValue", &Pad_MainGUI::FightValue),
          Field("FightNumSprite", &Pad_MainGUI::FightNumSprite), Field("VipNum1", &Pad_MainGUI::VipNum1),
          Field("VipNum2", &Pad_MainGUI::VipNum2), Field("HeadModel", &Pad_MainGUI::HeadModel),
          Field("PkBtn", &Pad_MainGUI::PkBtn), Field("PkIcon", &Pad_MainGUI::PkIcon), Field("PkLab", &Pad_MainGUI::PkLab),
          Field("HpObj", &Pad_MainGUI::HpObj), Field("HpSlider", &Pad_MainGUI::HpSlider),
          Field("MpSlider", &Pad_MainGUI::MpSlider), Field("Lable_HpShow", &Pad_MainGUI::Lable_HpShow),
          Field("ArmorObj", &Pad_MainGUI::ArmorObj), Field("ArmorSlider", &Pad_MainGUI::ArmorSlider),
          Field("XpSlider", &Pad_MainGUI::XpSlider), Field("XpValue", &Pad_MainGUI::XpValue),
          Field("EnergySlider", &Pad_MainGUI::EnergySlider), Field("AngerSlider", &Pad_MainGUI::AngerSlider),
          Field("Sprite_Exp", &Pad_MainGUI::Sprite_Exp), Field("Lable_Exp", &Pad_MainGUI::Lable_Exp),
          Field("Thumb", &Pad_MainGUI::Thumb), Field("HpReserveObj", &Pad_MainGUI::HpReserveObj),
          Field("HpReserve", &Pad_MainGUI::HpReserve), Field("MaskBg", &Pad_MainGUI::MaskBg),
          Field("HpReserveTween", &Pad_MainGUI::HpReserveTween), Field("HpReserveDes", &Pad_MainGUI::HpReserveDes),
          Field("OtherPlayerHp", &Pad_MainGUI::OtherPlayerHp), Field("OtherPlayerName", &Pad_MainGUI::OtherPlayerName),
          Field("OtherPlayerLvl", &Pad_MainGUI::OtherPlayerLvl), Field("OtherPlayerBlood", &Pad_MainGUI::OtherPlayerBlood),
          Field("OtherPlayerIcon", &Pad_MainGUI::OtherPlayerIcon),
          Field("OtherPlayerBloodValue", &Pad_MainGUI::OtherPlayerBloodValue),
          Field("OtherPlayerHead", &Pad_MainGUI::OtherPlayerHead), Field("OtherPlayerMask", &Pad_MainGUI::OtherPlayerMask),
          Field("buffWindow", &Pad_MainGUI::buffWindow), Field("buffShowBg", &Pad_MainGUI::buffShowBg),
          Field("buffShowLabel", &Pad_MainGUI::buffShowLabel), Field("buffParent", &Pad_MainGUI::buffParent),
          Field("template_buff", &Pad_MainGUI::template_buff), Field("CanHideSkills", &Pad_MainGUI::CanHideSkills),
          Field("PartnerSkillGo", &Pad_MainGUI::PartnerSkillGo), Field("APPIcon", &Pad_MainGUI::APPIcon),
          Field("DownIcon", &Pad_MainGUI::DownIcon), Field("SmallFunctionButtonName", &Pad_MainGUI::SmallFunctionButtonName),
          Field("HeadRed", &Pad_MainGUI::HeadRed), Field("UpRightRed", &Pad_MainGUI::UpRightRed),
          Field("AppExpandBtn", &Pad_MainGUI::AppExpandBtn), Field("AppPackBtn", &Pad_MainGUI::AppPackBtn),
          Field("HorseBtn", &Pad_MainGUI::HorseBtn), Field("WanaBeStrong", &Pad_MainGUI::WanaBeStrong),
          Field("Icons", &Pad_MainGUI::Icons), Field("loginEffect", &Pad_MainGUI::loginEffect),
          Field("partnerEffect", &Pad_MainGUI::partnerEffect), Field("previewIcon", &Pad_MainGUI::previewIcon),
          Field("loginIcon", &Pad_MainGUI::loginIcon), Field("AppGrids", &Pad_MainGUI::AppGrids),
          Field("SkillTipGrid", &Pad_MainGUI::SkillTipGrid), Field("DownIconGrid", &Pad_MainGUI::DownIconGrid),
          Field("ChangeMapObj", &Pad_MainGUI::ChangeMapObj), Field("changeTips", &Pad_MainGUI::changeTips),
          Field("AuctionBtn", &Pad_MainGUI::AuctionBtn), Field("LeaveWorldBossMapBtn", &Pad_MainGUI::LeaveWorldBossMapBtn),
          Field("BossHurtRankBtn", &Pad_MainGUI::BossHurtRankBtn), Field("FundBossTipObj", &Pad_MainGUI::FundBossTipObj),
          Field("YaBiaoObj", &Pad_MainGUI::YaBiaoObj), Field("downloadingRes", &Pad_MainGUI::downloadingRes),
          Field("FishTipIcon", &Pad_MainGUI::FishTipIcon), Field("WaterTrees", &Pad_MainGUI::WaterTrees),
          Field("PetFeed", &Pad_MainGUI::PetFeed), Field("TransferIcon", &Pad_MainGUI::TransferIcon),
          Field("HideFlowerBtn", &Pad_MainGUI::HideFlowerBtn), Field("FreeCollectObj", &Pad_MainGUI::FreeCollectObj),
          Field("LoadObj", &Pad_MainGUI::LoadObj),
          Field("CollectMask", &Pad_MainGUI::CollectMask), Field("MarketNotice", &Pad_MainGUI::MarketNotice),
          Field("QuestionnaireBtn", &Pad_MainGUI::QuestionnaireBtn),
          Field("OfflineReward", &Pad_MainGUI::OfflineReward),
          Field("ChangeMapTweena", &Pad_MainGUI::ChangeMapTweena), Field("MapNameLab", &Pad_MainGUI::MapNameLab),
          Field("changeTipValue", &Pad_MainGUI::changeTipValue),
          Field("downloadingProgress", &Pad_MainGUI::downloadingProgress), Field("BiaoHpLab", &Pad_MainGUI::BiaoHpLab),
          Field("BiaoWuZiLab", &Pad_MainGUI::BiaoWuZiLab), Field("RobbedNum", &Pad_MainGUI::RobbedNum),
          Field("BiaoHpBar", &Pad_MainGUI::BiaoHpBar), Field("LoadSprite", &Pad_MainGUI::LoadSprite),
          Field("titleShow", &Pad_MainGUI::titleShow),
          Field("BottomTipIcons", &Pad_MainGUI::BottomTipIcons),
          Field("CopyMapTogObj", &Pad_MainGUI::CopyMapTogObj), Field("redPacketAllTips", &Pad_MainGUI::redPacketAllTips),
          Field("UpAllApp", &Pad_MainGUI::UpAllApp), Field("SkillTip", &Pad_MainGUI::SkillTip),
          Field("HeadInfoApp", &Pad_MainGUI::HeadInfoApp), Field("UpAppObj", &Pad_MainGUI::UpAppObj),
          Field("MapTitle", &Pad_MainGUI::MapTitle), Field("BagBg", &Pad_MainGUI::BagBg),
          Field("AppZoomEffect3", &Pad_MainGUI::AppZoomEffect3), Field("ChatTable", &Pad_MainGUI::ChatTable),
          Field("ChatBg", &Pad_MainGUI::ChatBg), Field("ChatSmall", &Pad_MainGUI::ChatSmall),
          Field("ChatRed", &Pad_MainGUI::ChatRed), Field("AutoTog", &Pad_MainGUI::AutoTog),
          Field("HornBg", &Pad_MainGUI::HornBg), Field("OtherChat", &Pad_MainGUI::OtherChat),
          Field("ClanChatTip", &Pad_MainGUI::ClanChatTip), Field("MailNotice", &Pad_MainGUI::MailNotice),
          Field("OtherChatLab", &Pad_MainGUI::OtherChatLab), Field("ClanChatLab", &Pad_MainGUI::ClanChatLab),
          Field("AutoTogLab", &Pad_MainGUI::AutoTogLab), Field("PlayerAutoLab", &Pad_MainGUI::PlayerAutoLab),
          Field("HornName", &Pad_MainGUI::HornName), Field("HornContent", &Pad_MainGUI::HornContent),
          Field("CurVoiceChose", &Pad_MainGUI::CurVoiceChose), Field("HornHead", &Pad_MainGUI::HornHead),
          Field("misArrow", &Pad_MainGUI::misArrow), Field("LeftInfon", &Pad_MainGUI::LeftInfon),
          Field("LeftArrowCheckBox", &Pad_MainGUI::LeftArrowCheckBox),
          Field("LeftAllInfon", &Pad_MainGUI::LeftAllInfon), Field("TanBaoTip", &Pad_MainGUI::TanBaoTip),
          Field("LuckyBag", &Pad_MainGUI::LuckyBag), Field("FashionBtn", &Pad_MainGUI::FashionBtn),
          Field("TreatureTipLab", &Pad_MainGUI::TreatureTipLab), Field("CollectObj", &Pad_MainGUI::CollectObj),
          Field("FreeGo", &Pad_MainGUI::FreeGo), Field("CollectDes", &Pad_MainGUI::CollectDes),
          Field("freeUILabel", &Pad_MainGUI::freeUILabel), Field("CollectSlider", &Pad_MainGUI::CollectSlider),
          Field("freeCollectUISprite", &Pad_MainGUI::freeCollectUISprite),
          Field("OperatePad", &Pad_MainGUI::OperatePad), Field("emoticon", &Pad_MainGUI::emoticon), Field("BossHurtRankObj", &Pad_MainGUI::BossHurtRankObj),
          Field("HpReserveTipObj", &Pad_MainGUI::HpReserveTipObj),
          Field("HpReserveTipObj", &Pad_MainGUI::HpReserveTipObj),
          Field("MainTeamInfo", &Pad_MainGUI::MainTeamInfo),
          Field("TeamToggleIconTween", &Pad_MainGUI::TeamToggleIconTween),
          Field("template_mainchat", &Pad_MainGUI::mainchatTemplate),
          Field("playerskillusec", &Pad_MainGUI::playerskillusec),
          Field("firstClickShapeTipPanel", &Pad_MainGUI::firstClickShapeTipPanel),
          Method("CheckLevelOrMissionDelayed", &Pad_MainGUI::CheckLevelOrMissionDelayed),
          Method("CheckAllRed", &Pad_MainGUI::CheckAllRed), Method("InitOtherData", &Pad_MainGUI::InitOtherData),
          Method("MainGuiLoadOver", &Pad_MainGUI::MainGuiLoadOver),
          Method("OnClickBuffShowBtn", &Pad_MainGUI::OnClickBuffShowBtn),
          Method("OnClickAppExpandBtn", &Pad_MainGUI::OnClickAppExpandBtn),
          Method("OnClickAppPackBtn", &Pad_MainGUI::OnClickAppPackBtn),
          Method("OnClickStartFreeCollect", &Pad_MainGUI::OnClickStartFreeCollect),
          Method("OnClickAutoBtn", &Pad_MainGUI::OnClickAutoBtn),
          Method("OnClickAutoGame", &Pad_MainGUI::OnClickAutoGame), Method("ShowPad_Chat", &Pad_MainGUI::ShowPad_Chat),
          // the task track and the left tabs
          Field("_taskList", &Pad_MainGUI::_taskList), Field("BranchStoryList", &Pad_MainGUI::BranchStoryList),
          Field("missionChapter", &Pad_MainGUI::missionChapter),
          Field("_missionTemplate", &Pad_MainGUI::_missionTemplate), Field("mainMissionEffect", &Pad_MainGUI::mainMissionEffect),
          Field("TaskInfo", &Pad_MainGUI::TaskInfo), Field("TeamInfo", &Pad_MainGUI::TeamInfo),
          Field("ArrowSpr", &Pad_MainGUI::ArrowSpr), Method("OnClickMainMis", &Pad_MainGUI::OnClickMainMis),
          Method("ChangeTaskOrTeamToggle", &Pad_MainGUI::ChangeTaskOrTeamToggle),
          Method("OnClickLeftArrow", &Pad_MainGUI::OnClickLeftArrow), Method("OnClickTaskTog", &Pad_MainGUI::OnClickTaskTog),
          Method("OnClickOpenTeam", &Pad_MainGUI::OnClickOpenTeam), Method("OnClickAppHead", &Pad_MainGUI::OnClickAppHead),
          Method("loadResPanelAction_ClosePanel", &Pad_MainGUI::loadResPanelAction_ClosePanel),
          // an activity's own task-tracker line, put or refreshed by its script
          engine::StaticMethod("UpdateExtMissionItem",
                               &ILH::OnObject<Pad_MainGUI, &Pad_MainGUI::UpdateExtMissionItem, std::string, std::string,
                                              std::string, int>),
          // a task refresh that also names the main entry as the next task: no sender in the client asks for one
          engine::StaticMethod("SetTaskData", &ILH::OnObject<Pad_MainGUI, &Pad_MainGUI::SetTaskData, bool, uint32_t>),
          // the entries' open tip, preview texts, stronger button and welfare dot
          Field("AppTip", &Pad_MainGUI::AppTip), Field("AppTipBg", &Pad_MainGUI::AppTipBg),
          Field("AppTipSmallLab", &Pad_MainGUI::AppTipSmallLab), Field("AppTipBigLab", &Pad_MainGUI::AppTipBigLab),
          Field("AppTipTex", &Pad_MainGUI::AppTipTex), Field("StrongIcon", &Pad_MainGUI::StrongIcon),
          Field("WelfareRed", &Pad_MainGUI::WelfareRed), Field("previewTitle", &Pad_MainGUI::previewTitle),
          Field("loginLabel", &Pad_MainGUI::loginLabel), Field("loginGiftDes", &Pad_MainGUI::loginGiftDes),
          Field("previewDes", &Pad_MainGUI::previewDes));

namespace {
constexpr auto kShowAppHead = MainGuiEvents::ShowAppHead;

}  // namespace

// The game-event listeners of the panel, kept so that the same delegates are removed.
struct Pad_MainGUI::Listeners {
    // The parameter types follow what the events send: nothing for the zone events, an int for the
    // xp and anger values, a float and a text for free collecting. The struct is complete only in
    // this file, and the unique_ptr that owns it needs the complete type, so the constructor and
    // destructor must stay below this definition.
    GameCallBack<> fishIn, pvpWait, fishOut, joystick, headModel, headModelShow, waterIn, waterOut;
    GameCallBack<int> xp, anger;
    GameCallBack<bool, bool> savingPower;
    GameCallBack<bool> touchAlpha, pauseAuto;
    GameCallBack<float, std::string> freeCollect;
    // Guards both directions: InitMainUIEvents returns when it is true and RemoveMainUIEvents when
    // it is false, so a repeated call neither registers twice nor removes what was not added.
    bool added = false;
};

// The listener holder exists from construction on. InitMainUIEvents and RemoveMainUIEvents
// therefore use listeners_ without a null test, even if HandleDestroy runs on a panel whose Awake
// did not.
Pad_MainGUI::Pad_MainGUI() : listeners_(std::make_unique<Listeners>()) {
    RegisterShortcutMethods();
    _beiDongSkillBuff = std::make_shared<BuffBeiDongSkill>();
}

// The instance is cleared only while it still points here. Awake of a later panel overwrites
// s_instance, and that newer panel must stay reachable when the older one goes away.
Pad_MainGUI::~Pad_MainGUI() {
    if (s_instance == this) s_instance = nullptr;
    // A non-zero id marks a timer that was started. It is deleted here so that it cannot fire into
    // a freed panel.
    if (exptimer) Tavik::Util::FrameTimerHeap::DelTimer(exptimer);
    if (delayShowHeadModelTimer) Tavik::Util::FrameTimerHeap::DelTimer(delayShowHeadModelTimer);
}

// ---------------------------------------------------------------- creation

void Pad_MainGUI::Awake() {
    // Publishes the panel first, as s_instance and as the UI manager's main screen, and only then
    // runs the base step and its own setup, so code called during the setup can already find the
    // main screen. The rest brings the screen into its starting state: listeners bound, optional
    // parts hidden or moved out.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__Awake_Void__Delegate", this);
    s_instance = this;
    // The panel lives under the one UI root; the UI manager reaches it as its main screen.
    if (GUIManager* gui = GUIManager::Instance(); gui && gui->gameObject()) {
        // Reparenting is skipped when the panel already sits under UIParent, and also when
        // UIParent is unset. In both cases the panel is still registered as the main screen below.
        if (gui->UIParent && gameObject()->transform()->parent().get() != gui->UIParent.get())
            gameObject()->transform()->SetParent(gui->UIParent, false);
        gui->_MainGUIPanel = engine::Ref<PadBase>(this);
    }
    PadBase::Awake();
    if (HideFlowerBtn) HideFlowerBtn->SetActive(false);
    InitChat();
    InitOtherPlayerHp();
    SetAutoStateUI();
    InitMainUIEvents();
    ShowMainMisArrow(false);
    AddBuffTemplate();
    UpDataReserveHp();
    InitMoveOut();
    // The box over the screen takes touches only while the panel is faded (ChangeAlpha).
    if (ChangeAlphaBox) ChangeAlphaBox->SetEnabled(false);
    // Both objects load the same effect with the same numbers, each under its own transform. An
    // object that is not set goes without it.
    if (loginEffect) DownLoadEffect("ui_huan", loginEffect->transform(), 60, 60, 60);
    if (partnerEffect) DownLoadEffect("ui_huan", partnerEffect->transform(), 60, 60, 60);
    if (FundBossTipObj)
        UIEventListener::Get(FundBossTipObj)->onClick = [this](engine::Ref<engine::GameObject> go) {
            OnClickOpenBossPanle(go);
        };
    // A panel assigned to the field wins; the component on the own object is only the fallback.
    if (!mainuipanel) mainuipanel = gameObject()->GetComponent<UIPanel>();
    // petBtn is a second name for the first entry of DownIcon, so reordering that array changes
    // which object it means. With an empty array or an empty first entry, petBtn keeps the value
    // it had.
    if (!DownIcon.empty() && DownIcon[0]) petBtn = DownIcon[0];
    // When the setting yields no number, 0 is stored, so the field has a defined value from here
    // on.
    bisha_skill_panel = config::GeneralValues::TryGetInt("bisha_skill_panel").value_or(0);
    InitAllAppTipClickEvent();
    RequestMsgAfterAwake();
    ShowMailNotice(false);
    ResetDownIconTable();
}

void Pad_MainGUI::InitGameObject() {
    // Fills AppIcons and AppReds as parallel arrays to APPIcon: the same index means the same
    // entry in all three. Both are sized first and gaps stay as empty references. With three
    // entries of which the second is unset, AppIcons has size 3 and only index 1 is empty, so
    // users of these arrays must test an element before using it.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    AppIcons.assign(APPIcon.size(), {});
    AppReds.assign(APPIcon.size(), {});
    for (size_t i = 0; i < APPIcon.size(); ++i) {
        if (!APPIcon[i]) continue;
        AppIcons[i] = APPIcon[i]->GetComponent<UISprite>();
        // The entry's dot is its child "Red": an entry may carry more (the zero-buy countdown).
        engine::Ref<engine::Transform> red = APPIcon[i]->transform()->Find("Red");
        // An entry without a child "Red" uses its second child as the dot, if it has at least two.
        // With a single child no dot is taken and the slot in AppReds stays empty.
        if (!red && APPIcon[i]->transform()->childCount() > 1) red = APPIcon[i]->transform()->GetChild(1);
        if (red) {
            AppReds[i] = red->gameObject();
            // Dots start hidden whatever state the layout gave them, so an entry shows one only
            // after something switches it on.
            UtilityTools::ShowOrHideRedIcon(AppReds[i], false);
        }
    }
}

void Pad_MainGUI::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    // The handler is assigned, not appended, so running this method again replaces it instead of
    // making one click act twice.
    if (HideFlowerBtn)
        UIEventListener::Get(HideFlowerBtn)->onClick = [this](engine::Ref<engine::GameObject>) { OnClickHideFlower(); };
}

void Pad_MainGUI::InitLanguage() {
    // The order of the steps matters where two of them write the same label, because the last one
    // stands. The kRows texts come first, then the entry names, icons and small function names,
    // and the kAfter texts after those.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    using common::GameTexts;
    // Labels found by name under the panel, each from its language row.
    struct Row {
        // label is the name of an object below the panel, or such a name followed by a slash and a
        // child. group and key together select the text.
        const char* label;
        const char* group;
        const char* key;
    };
    static constexpr Row kRows[] = {
        {"HpReserveDes", "maingui", "HpReserveDes"},   {"WanaBeStrongLab", "maingui", "StrongerBtnLab"},
        {"HideFlowerBtnLab", "setting", "HideFlower"}, {"TransferName", "common", "transferName"},
        {"ChatSetTitle", "chat", "ChatSetTitle"},      {"ChatSetshijie", "chat", "LeftTog2"},
        {"ChatSetjuntuan", "chat", "LeftTog3"},        {"ChatSetduiwu", "chat", "LeftTog4"},
        {"ChatSetxitong", "chat", "LeftTog5"},         {"ChatSetlaba", "chat", "LeftTog6"},
        {"ChatSetConfirm", "common", "confirm"},       {"btn_getwater/Label", "HopeTree", "buttonname_2"},
        {"LeftTasklab", "maingui", "renwu"},           {"LeftTeamlab", "maingui", "zudui"},
        {"BattleTipsToggleLab", "maingui", "score"},   {"BossHurtRankToggleLab", "maingui", "bang"},
        {"MszcTipsToggleLab", "maingui", "message"},   {"WeiZuDuilab", "maingui", "weizudui"},
        {"LeftChuangJian", "maingui", "chuangjian"},   {"LeftChaKan", "maingui", "chakan"},
        {"VoiceAnimTitle", "chat", "VoiceTitle"},      {"VoiceAnimDes", "chat", "VoiceTips"},
        {"TanbaoFunBtn", "maingui", "TanbaoFunBtn"},   {"previewTitle", "maingui", "previewTitle"},
        {"PetFeedLab", "Pet", "Hungry"},               {"fishButton", "fish", "button"},
        {"MarryChairBtnLab", "Marry", "StandUp"},
    };
    static constexpr Row kAfter[] = {
        {"freeUILabel", "common", "freeColectTips"}, {"TreatureTipLab2", "maingui", "wabaozhong"},
        {"FashionLab", "common", "timeout"},         {"firstClickShapeTip", "Skillpanel", "firstClickShapeTip"},
    };
    // Writes one row and skips it silently when the object or a label on it is not found, so a
    // layout may lack some of the names in the tables.
    auto put = [this](const Row& r) {
        engine::Ref<engine::Transform> t = gameObject()->transform()->FindDeep(r.label);
        // Only the part before the slash is searched for. In "btn_getwater/Label" the slash is at
        // index 12, so the first 12 characters, "btn_getwater", are looked up, and the label is
        // then found below that object by the fallback further down.
        if (std::string_view(r.label).find('/') != std::string_view::npos)
            t = gameObject()->transform()->FindDeep(std::string_view(r.label).substr(0, std::string_view(r.label).find('/')));
        if (!t) return;
        engine::Ref<UILabel> l = t->gameObject()->GetComponent<UILabel>();
        // The name may belong to the label itself or to an object that holds one, so the object is
        // tried first and its children after it.
        if (!l) l = t->gameObject()->GetComponentInChildren<UILabel>(true);
        if (l) l->SetText(GameTexts::Language(r.group, r.key));
    };
    if (HpReserveDes) HpReserveDes->SetText(GameTexts::Language("maingui", "HpReserveDes"));
    for (const Row& r : kRows) put(r);
    SetAppName();
    SetAppIcon();
    SetSmallFunctionName();
    for (const Row& r : kAfter) put(r);
    // The escort texts, one per child of its group.
    if (engine::Ref<engine::Transform> yb = gameObject()->transform()->FindDeep("YaBiaoTextDes")) {
        // The child's index is part of the key: child 0 takes "yabiaodes0", child 2 takes
        // "yabiaodes2". A child without a label is skipped but still uses up its number, so
        // inserting or reordering children shifts the texts.
        for (int i = 0; i < yb->childCount(); ++i)
            if (engine::Ref<UILabel> l = yb->GetChild(i)->gameObject()->GetComponent<UILabel>())
                l->SetText(GameTexts::Language("maingui", "yabiaodes" + std::to_string(i)));
    }
}

void Pad_MainGUI::InitMainUIEvents() {
    // Builds the callbacks in listeners_, registers them from there, then binds the clicks. A new
    // game event needs a field in Listeners, its callback and AddGameEvent here, and the matching
    // RemoveGameEvent in RemoveMainUIEvents.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__InitMainUIEvents_Void__Delegate", this);
    Listeners& l = *listeners_;
    if (l.added) return;
    l.fishIn = GameCallBack<>([this] { ShowFishIcon(); });
    l.pvpWait = GameCallBack<>([this] { PvpStartWait(); });
    l.fishOut = GameCallBack<>([this] { HideFishIcon(); });
    l.xp = GameCallBack<int>::Bind<&Pad_MainGUI::UpdateXpValue>(this);
    l.anger = GameCallBack<int>::Bind<&Pad_MainGUI::UpdateAngerValue>(this);
    // The start of a stick movement cancels a running transfer. The event also comes when no bar
    // is shown, which StopLoadObj handles by returning at once.
    l.joystick = GameCallBack<>::Bind<&Pad_MainGUI::StopLoadObj>(this);
    l.headModel = GameCallBack<>::Bind<&Pad_MainGUI::RefreshHeadModel>(this);
    l.headModelShow = GameCallBack<>::Bind<&Pad_MainGUI::UpdateHeadModelClipRange>(this);
    // Entering and leaving a water point share one method and differ only in the flag, which the
    // event itself does not send; the two lambdas supply it.
    l.waterIn = GameCallBack<>([this] { ShowWaterBtn(true); });
    l.waterOut = GameCallBack<>([this] { ShowWaterBtn(false); });
    l.savingPower = GameCallBack<bool, bool>::Bind<&Pad_MainGUI::OnSavingPowerMode>(this);
    l.touchAlpha = GameCallBack<bool>([this](bool v) { ShowTouchControlAlpha(v); });
    l.pauseAuto = GameCallBack<bool>([this](bool v) { OnPauseAutoGame(v); });
    l.freeCollect = GameCallBack<float, std::string>([this](float t, std::string s) { SetFreeCollectData(t, s); });
    using E = eGameEventTypes;
    GameEvents::AddGameEvent(E::MainPlayerEnterFishZone, l.fishIn);
    GameEvents::AddGameEvent(E::PvpStartWait, l.pvpWait);
    GameEvents::AddGameEvent(E::MainPlayerLeaveFishZone, l.fishOut);
    GameEvents::AddGameEvent(E::MainPlayerUpdateXpValue, l.xp);
    GameEvents::AddGameEvent(E::MainPlayerUpdateAngerValue, l.anger);
    GameEvents::AddGameEvent(E::JoyStickMoveStart, l.joystick);
    GameEvents::AddGameEvent(E::UpdateMainUIHeadModel, l.headModel);
    GameEvents::AddGameEvent(E::UpdateMainUIHeadModelShow, l.headModelShow);
    GameEvents::AddGameEvent(E::MainPlayerEnterWaterPoint, l.waterIn);
    GameEvents::AddGameEvent(E::MainPlayerLeaveWaterPoint, l.waterOut);
    GameEvents::AddGameEvent(E::InPowerSavingMode, l.savingPower);
    GameEvents::AddGameEvent(E::ShowTouchControlAlpha, l.touchAlpha);
    GameEvents::AddGameEvent(E::PauseAutoGame, l.pauseAuto);
    GameEvents::AddGameEvent(E::StartFreeCollectShow, l.freeCollect);
    // The early return at the top covers the click bindings below as well, so they too are made
    // only when the listeners are.
    l.added = true;
    // Binds a button that has no field of its own and so has to be found by its object name. A
    // name that is not found leaves that button without a handler and does not stop the others.
    // The method pointer is captured by value, because the handler outlives this call.
    auto bind = [this](const char* name, void (Pad_MainGUI::*fn)()) {
        if (engine::Ref<engine::Transform> t = gameObject()->transform()->FindDeep(name))
            UIEventListener::Get(t->gameObject())->onClick = [this, fn](engine::Ref<engine::GameObject>) { (this->*fn)(); };
    };
    bind("btn_getwater", &Pad_MainGUI::OnClickGetWater);
    bind("btn_Closewater", &Pad_MainGUI::OnClickCloseWater);
    bind("btn_Closefish", &Pad_MainGUI::OnClickloseFish);
    // This button has a field, so no search is needed, and its method wants the clicked object,
    // which bind would drop.
    if (TransferIcon)
        UIEventListener::Get(TransferIcon)->onClick = [this](engine::Ref<engine::GameObject> go) { OnClickTransfer(go); };
    BindShortcutIcons();
}

void Pad_MainGUI::RemoveMainUIEvents() {
    // Mirrors the registrations of InitMainUIEvents pair by pair: each event must be given the
    // callback it was added with. The callbacks hold a plain pointer to this panel, so an event
    // left out here could still call into it after it is gone. The click handlers are not undone
    // here.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__RemoveMainUIEvents_Void__Delegate", this);
    Listeners& l = *listeners_;
    if (!l.added) return;
    using E = eGameEventTypes;
    GameEvents::RemoveGameEvent(E::MainPlayerEnterFishZone, l.fishIn);
    GameEvents::RemoveGameEvent(E::PvpStartWait, l.pvpWait);
    GameEvents::RemoveGameEvent(E::MainPlayerLeaveFishZone, l.fishOut);
    GameEvents::RemoveGameEvent(E::MainPlayerUpdateXpValue, l.xp);
    GameEvents::RemoveGameEvent(E::MainPlayerUpdateAngerValue, l.anger);
    GameEvents::RemoveGameEvent(E::JoyStickMoveStart, l.joystick);
    GameEvents::RemoveGameEvent(E::UpdateMainUIHeadModel, l.headModel);
    GameEvents::RemoveGameEvent(E::UpdateMainUIHeadModelShow, l.headModelShow);
    GameEvents::RemoveGameEvent(E::MainPlayerEnterWaterPoint, l.waterIn);
    GameEvents::RemoveGameEvent(E::MainPlayerLeaveWaterPoint, l.waterOut);
    GameEvents::RemoveGameEvent(E::InPowerSavingMode, l.savingPower);
    GameEvents::RemoveGameEvent(E::ShowTouchControlAlpha, l.touchAlpha);
    GameEvents::RemoveGameEvent(E::PauseAutoGame, l.pauseAuto);
    GameEvents::RemoveGameEvent(E::StartFreeCollectShow, l.freeCollect);
    // With the flag cleared, a later InitMainUIEvents can register everything again.
    l.added = false;
}

void Pad_MainGUI::RequestMsgAfterAwake() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__RequestMsgAfterAwake_Void__Delegate", this);
    // The delayed action captures nothing of the panel, so it does not depend on this object still
    // being there when it runs.
    DelayAction(10, [] { CServicesBackStageApp::SendGetAppMsg(1, 0); });
}

void Pad_MainGUI::InitMoveOut() {
    // Puts the optional buttons and tips into their moved-out position, so that the screen starts
    // without them. This sets only the starting state; a part appears when other code moves it
    // back.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__InitMoveOut_Void__Delegate", this);
    // Accepts an unset object, so fields and array elements can be passed without a test at each
    // call.
    auto out = [](const engine::Ref<engine::GameObject>& go) {
        if (go) UtilityTools::MoveOutOrBack(go, false);
    };
    out(AuctionBtn);
    if (LeaveWorldBossMapBtn) {
        // This button also hands over the widget on its first child. Without a child, or without a
        // widget on it, the list stays empty and the button is moved alone.
        std::vector<engine::Ref<UIWidget>> sub;
        if (LeaveWorldBossMapBtn->transform()->childCount() > 0)
            if (engine::Ref<UIWidget> w =
                    LeaveWorldBossMapBtn->transform()->GetChild(0)->gameObject()->GetComponent<UIWidget>())
                sub.push_back(w);
        UtilityTools::MoveOutOrBack(LeaveWorldBossMapBtn, false, sub);
    }
    out(FishTipIcon);
    out(WaterTrees);
    out(AppExpandBtn);
    out(PetFeed);
    out(previewIcon);
    // The size test has to come before the index, since the array may hold fewer than three
    // entries.
    if (AllmainAppgo.size() > 2) out(AllmainAppgo[2]);
    if (titleShow) titleShow->ShowTitleMainGUI(false);
    out(FundBossTipObj);
    // Unlike its neighbours this icon is switched off, not moved out, so showing it again means
    // activating it and not moving it back.
    if (TransferIcon) TransferIcon->SetActive(false);
    for (const auto& go : redPacketAllTips) out(go);
    for (const auto& go : PartnerSkillGo) out(go);
    // Only the entries 2 to 4 are moved out; 0 and 1 keep their place. The size test keeps a
    // shorter array in bounds: with four entries only 2 and 3 are handled.
    for (size_t i = 2; i < CopyMapTogObj.size() && i <= 4; ++i) out(CopyMapTogObj[i]);
    if (CanHideSkills) UtilityTools::MoveOutOrBack(CanHideSkills, false);
}

void Pad_MainGUI::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__Start_Void__Delegate", this);
    PadBase::Start();
    // A notched screen: the side widgets move in from the notch once.
    if (PadHost::isAppleX) {
        // Adds to the offset set in the layout, so the result depends on it: 20 becomes 120 with a
        // shift of 100. A second run would add up to 220, which is why this belongs in Start and
        // not in OnEnable.
        auto shift = [](const engine::Ref<UIWidget>& w, int dx) {
            if (w) w->leftAnchor.absolute += dx;
        };
        shift(leftarea, 100);
        // Parts on the right get a negative shift, so that both sides move towards the middle of
        // the screen.
        shift(rightarea, -100);
        shift(upAppWgt, -100);
        shift(leftMainAppWgt, 100);
        shift(rightMainAppWgt, -100);
    }
    // Both run-time counters start again from zero when the main screen starts.
    TimerManager::Main().GameRunTime = 0;
    TimerManager::Main().DailyGameRunTime = 0;
    // Without role data the label keeps the text it has; SetCharacterInfo is called from OnEnable.
    if (const RoleInfo* role = PlayerManager::characterInfo) SetText(FightValue, std::to_string(role->combpt));
    SkillPadStart();
    UpDateHorseBtnActive();
    // An end time above zero is enough to open the escort display. The value is not compared with
    // the current time here.
    if (const RoleInfo* role = PlayerManager::characterInfo; role && role->yabiaoEndTime > 0) ShowYaBiaoInfo(true);
    // A tap on the mask is answered with a short message. The handler looks up the tip manager at
    // each tap and does nothing if there is none.
    if (CollectMask)
        UIEventListener::Get(CollectMask)->onClick = [](engine::Ref<engine::GameObject>) {
            if (UIToolTipManager* tips = UIToolTipManager::Instance())
                tips->ShowPopTipMessage(common::GameTexts::Language("textmsg", "text49"),
                                        UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
        };
}

void Pad_MainGUI::OnEnable() {
    // Runs again whenever the panel is enabled, so its steps must bear repetition. Part of the
    // work is done at once and the rest is spread out: InitOtherData after 0.5 s, the second round
    // of checks after 1 s, MainGuiLoadOver after 1.5 s. The waiting callback therefore comes after
    // both rounds of checks.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Registers the panel for its whole range of UI messages. If no range has this name, nothing
    // is registered and the remaining steps still run.
    if (const CorvEventFrame::MsgIdRange* r = CorvEventFrame::FindMsgIdRange("PadMainGuiEvents")) RegistMsgId(*r);
    SetCharacterInfo();
    CheckLevelOrMission(false);
    // The check made just above is repeated a second later, so it also takes in what changed
    // during that second.
    Invoke("CheckLevelOrMissionDelayed", 1.0f);
    CheckAllRed();
    Invoke("CheckAllRed", 1.0f);
    Invoke("InitOtherData", 0.5f);
    CheckLuckyBag();
    if (QuestionnaireBtn) {
        const T_base_general* questionnaire = config::GeneralValues::Row("Questionnaire");
        // The button is shown only if the setting has a row and its value is not empty; a missing
        // row hides it just like an empty one.
        QuestionnaireBtn->SetActive(questionnaire && !questionnaire->VALUE.empty());
    }
    LoadTextrue("closebg", CloseTexture, false);
    // Like the texture before it, this one is requested on each enable, by name and for a fixed
    // target field.
    LoadTextrue("hudun", BossFhUi, false);
    CheckChatRed();
    ShowOtherChat(false);
    UpdatePkShow(-1);
    Invoke("MainGuiLoadOver", 1.5f);
}

void Pad_MainGUI::CheckLevelOrMissionDelayed() {
    // Invoke is given only a method name and a delay, so this wrapper supplies the argument that
    // CheckLevelOrMission needs.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckLevelOrMissionDelayed_Void__Delegate", this);
    CheckLevelOrMission(false);
}

void Pad_MainGUI::InitOtherData() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__InitOtherData_Void__Delegate", this);
    RefreshStrongerFightValues();
    SetStrongerShow();
}

void Pad_MainGUI::MainGuiLoadOver() {
    // Runs the waiting callback once. OnEnable schedules this method each time, so later runs find
    // nothing to do unless a new callback has been set meanwhile.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__MainGuiLoadOver_Void__Delegate", this);
    if (!OnMainGuiLoadOver) return;
    // The callback is taken out and the field emptied before the call. A callback that sets
    // OnMainGuiLoadOver again thus keeps its new value, which clearing the field afterwards would
    // erase.
    common::Action act = std::move(OnMainGuiLoadOver);
    OnMainGuiLoadOver = {};
    act();
}

void Pad_MainGUI::HandleDestroy() {
    // The game events are given up here; the destructor does not do it. Clearing s_instance at
    // this point also keeps later callers from getting a panel that is already being destroyed.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__HandleDestroy_Void__Delegate", this);
    PadBase::HandleDestroy();
    RemoveMainUIEvents();
    if (s_instance == this) s_instance = nullptr;
}

void Pad_MainGUI::ShowPad(bool isShow) {
    // Adds only its own hook name to the base behaviour, so a script can act on this panel's
    // ShowPad apart from that of other panels.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
}

void Pad_MainGUI::CheckRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckRedPoint_Void__Delegate", this);
    PadBase::CheckRedPoint();
}

// The frame step is in Pad_MainGUIFrame.cpp.

// ---------------------------------------------------------------- transfer bar

void Pad_MainGUI::InitLoadObj(std::function<void()> callBack) {
    // Starts a transfer: callBack is what happens when the bar is full. It is kept in LoadCallBack
    // until EndTransferBar runs it or StopLoadObj drops it.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__InitLoadObj_Action_Void__Delegate", this, callBack);
    HideMapPanel();
    // The action is stored before the test for a running bar, so a second request replaces the
    // first action but does not restart the time. If it comes 2 s into the bar, the new action
    // runs about 1 s later and the first one does not run at all.
    LoadCallBack = std::move(callBack);
    if (isShowingTransfer) return;
    // The flag is set before the routine starts. A routine that reaches its end at once, as the
    // shielded path can, clears the flag in EndTransferBar; setting it afterwards would leave it
    // true and block later bars.
    isShowingTransfer = true;
    loadRoutine_ = StartCoroutine(ShowLoadObj());
    PlayPersistSound("jindutiao");
    // A hot-fix script may act 200 ms after the bar starts; nothing happens here otherwise.
    Tavik::Util::FrameTimerHeap::AddTimer(200, 0, [] { InitLoadObjDelayed(); });
}

// The teleport bar: fills over 3 s of game time, one step a frame, then teleports.
engine::Routine Pad_MainGUI::ShowLoadObj() {
    // A function that uses co_await cannot contain a plain return. The steps therefore live in
    // their own function, and this one can hold the hook and hand back the finished routine
    // object.
    CORV_HOTFIX_HOOK(engine::Routine, "__Pad_MainGUI__ShowLoadObj_IEnumerator__Delegate", this);
    return ShowLoadObjSteps();
}

engine::Routine Pad_MainGUI::ShowLoadObjSteps() {
    // With the loading process shielded there is no bar and no wait: the teleport goes at once.
    const UpdateManager* update = UpdateManager::Instance();
    // A missing update manager counts as not shielded, so the bar is shown in that case.
    if (!(update && update->EnableShieldedLoadingProcess)) {
        if (LoadObj) LoadObj->SetActive(true);
        if (LoadSprite) LoadSprite->SetFillAmount(0);
        if (PlayController* player = PlayController::Instance()) player->PlayChuansong();
        // Time is measured from this moment and frames are not counted, so a low frame rate gives
        // fewer steps but hardly a longer wait.
        const float start = engine::Time().time();
        while (engine::Time().time() - start < 3.0f) {
            // The elapsed share of 3 s is the fill: 0.25 after 0.75 s, 0.5 after 1.5 s. The loop
            // ends once 3 s are reached, so the last value drawn lies just below 1 and the bar is
            // then hidden by EndTransferBar.
            if (LoadSprite) LoadSprite->SetFillAmount((engine::Time().time() - start) / 3.0f);
            co_await engine::NextFrame{};
        }
    }
    // Cleared before EndTransferBar, because the action run there may start another transfer.
    // Clearing it afterwards would erase the handle of the new routine, and StopLoadObj could no
    // longer stop it.
    loadRoutine_ = {};
    if (EndTransferBar()) co_await engine::NextFrame{};
}

void Pad_MainGUI::InitLoadObjDelayed() {
    // Has no behaviour of its own beyond the hook, which gets a null instance because the timer
    // calls it without a panel. The timer is not tied to the bar: if the bar is cancelled within
    // the 200 ms, this call still comes, so a script must not assume that the bar is still
    // showing.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI___InitLoadObj_b__Delayed_Void__Delegate", nullptr);
}

void Pad_MainGUI::StopLoadObj() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__StopLoadObj_Void__Delegate", this);
    // Without this return every start of a movement would show the message and stop auto-play,
    // even with no transfer under way.
    if (!isShowingTransfer) return;
    // Moving cancels the teleport: told, auto-play stops, the action is dropped.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("common", "stoptransfer"),
                                UIToolTipManager::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
    if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    // Resetting the flag alone is not enough. A bar cancelled after 2 s and started again at once
    // would have the old routine still running, which would reach EndTransferBar 1 s later and run
    // the new action too early.
    if (loadRoutine_) StopCoroutine(loadRoutine_);
    loadRoutine_ = {};
    isShowingTransfer = false;
    if (LoadObj) LoadObj->SetActive(false);
    // The action is released without being called, along with whatever it captured.
    LoadCallBack = {};
}

// The bar's end: the teleport runs, or the resource panel is asked for the map (true: the
// routine then waits a frame before it ends).
bool Pad_MainGUI::EndTransferBar() {
    CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__EndTransferBar_Boolean__Delegate", this);
    // The state is reset before the action runs, so an action that calls InitLoadObj finds no bar
    // in progress and can start its own.
    isShowingTransfer = false;
    if (LoadObj) LoadObj->SetActive(false);
    // The action moves to a local, and the member is emptied by hand because a moved-from
    // std::function has no guaranteed content. An action that sets a new LoadCallBack while it
    // runs does not have it overwritten.
    std::function<void()> act = std::move(LoadCallBack);
    LoadCallBack = {};
    // A map viewed on the world map whose resources are missing: the resource panel offers them.
    if (mapId != 0 && !SectionUpdateManager::isContainsMapRes(mapId)) {
        // On this path only the flag is raised; act goes out of scope without being called.
        LoadResPanelState::isGoWorldMap = true;
        return true;
    }
    // InitLoadObj may have been given an empty function, and calling an empty std::function
    // throws.
    if (act) act();
    return false;
}

void Pad_MainGUI::PlayPersistSound(const std::string& name) {
    // Needs no panel, so the hook gets a null instance. Without an audio manager the call is
    // silent and the caller, such as InitLoadObj, goes on as usual.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__PlayPersistSound_String_Void__Delegate", nullptr, name);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayPersistSoundWithName(name, name, false, false);
}

void Pad_MainGUI::PlaySound(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__PlaySound_String_Void__Delegate", nullptr, name);
    // Passes the name on to the helper shared by the main screen's files, where PlayPersistSound
    // goes to the audio manager itself.
    mainscreen::Sound(name);
}
