#include "features/marry/pages/MarryInfoPage.h"

#include <functional>
#include <memory>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/NumberFormat.h"
#include "common/TimerManager.h"
#include "common/Util.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_marry_chair.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_title.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/LevelData.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryData.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/marry/pages/Pad_GetMarryPanel.h"
#include "features/marry/pages/Pad_Marry.h"
#include "features/role/RoleInfo.h"
#include "features/social/PadSocialEvents.h"
#include "features/social/SocialData.h"
#include "features/social/panels/Pad_SocialInfo.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/marry_records.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/scene.pb.h"
#include "ui/GUIManager.h"
#include "ui/GuiModelBag.h"
#include "ui/PadConst.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/BuffMgr.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"

using engine::Field;
CORV_TYPE(MarryInfoPage, PageBase, Field("Father", &MarryInfoPage::Father),
          Field("FemaleModel", &MarryInfoPage::FemaleModel), Field("FemaleModel2", &MarryInfoPage::FemaleModel2),
          Field("MaleModel", &MarryInfoPage::MaleModel), Field("MaleModel2", &MarryInfoPage::MaleModel2),
          Field("FemaleSp", &MarryInfoPage::FemaleSp), Field("MaleSp", &MarryInfoPage::MaleSp),
          Field("AchiceTexture", &MarryInfoPage::AchiceTexture),
          Field("AchiveProcessLab", &MarryInfoPage::AchiveProcessLab), Field("ChairModel", &MarryInfoPage::ChairModel),
          Field("OpenAchiveBtn", &MarryInfoPage::OpenAchiveBtn), Field("FemaleName", &MarryInfoPage::FemaleName),
          Field("MaleName", &MarryInfoPage::MaleName), Field("Day", &MarryInfoPage::Day),
          Field("ClearLab", &MarryInfoPage::ClearLab), Field("LockLevelLab", &MarryInfoPage::LockLevelLab),
          Field("TransformBtn", &MarryInfoPage::TransformBtn),
          Field("TransformBtnLab", &MarryInfoPage::TransformBtnLab), Field("ShowLoveBtn", &MarryInfoPage::ShowLoveBtn),
          Field("ShowLoveBtnLab", &MarryInfoPage::ShowLoveBtnLab), Field("ChatBtn", &MarryInfoPage::ChatBtn),
          Field("ChatBtnLab", &MarryInfoPage::ChatBtnLab), Field("HelpTip", &MarryInfoPage::HelpTip),
          Field("WanaBtn", &MarryInfoPage::WanaBtn), Field("WanaBtnLab", &MarryInfoPage::WanaBtnLab),
          Field("HelpBtn", &MarryInfoPage::HelpBtn), Field("HelpLab", &MarryInfoPage::HelpLab),
          Field("ShopBtn", &MarryInfoPage::ShopBtn), Field("AppointBtn", &MarryInfoPage::AppointBtn));

using namespace marrypage;

namespace {

constexpr const char* kMoveToMarryNpc = "MoveToNpc_200502";
constexpr const char* kOpenMarryHelp = "openui_getmarry_0_needback";
// GuiManagerEvents.ShowPad_GetMarry: (show, page index, need back, done action, open type).
constexpr uint16_t kShowPadGetMarry = 39081;
// The social panel's opener (GuiManagerEvents.ShowPadSocial).
constexpr uint16_t kShowPadSocial = 39013;
// C_MAP_TRANSFER to the mate: transfer type 2 by the marriage road 3.
constexpr int32_t kTransferToMateType = 2, kTransferToMateRoad = 3;

// Condition types of the marriage titles (MarryConst.TITLE_REQUIREMENT_TYPE_1 .. _5).
constexpr std::string_view kNeedLockStage = "1", kNeedCloseValue = "3", kNeedChairType = "5";

void SetShown(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) UtilityTools::MoveOutOrBack(go, show);
}
template <class W>
void SetShown(const engine::Ref<W>& w, bool show) {
    if (w) UtilityTools::MoveOutOrBack(w->gameObject(), show);
}

int32_t ServerSeconds() { return TimerManager::Main().GetServerSeconds(); }

// Once the social panel is open: the mate among the recent contacts, the list redrawn with the
// chat held, and the private chat with the mate selected.
void OpenChatWith(int32_t mateId) {
    if (SocialData* social = PadDataManager::Get<SocialData>("_socialData"))
        social->UpdateCurrentList(uint32_t(mateId), false, nullptr);
    if (auto* pad = dynamic_cast<Pad_SocialInfo*>(GUIManager::_Pad_SocialInfo().get())) {
        pad->UpdateFriendData(0);
        pad->NeedHoldChat = true;
    }
    PostUi(uint16_t(PadSocialEvents::SelectFriendByID), 0, int(mateId));
    PostUi(uint16_t(PadSocialEvents::SetCurrentToggle), 1);
}

}  // namespace

void MarryInfoPage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__InitPage_Void__Delegate", this);
    if (!first) return;
    first = false;
    PageBase::InitPage();
}

void MarryInfoPage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
}

void MarryInfoPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    SetLabel(TransformBtnLab, MarryText("TransformBtnLab"));
    SetLabel(ShowLoveBtnLab, MarryText("ShowLoveBtnLab"));
    SetLabel(ChatBtnLab, MarryText("ChatBtnLab"));
    SetLabel(HelpTip, MarryText("InfoHelpTip"));
    SetLabel(WanaBtnLab, MarryText("GetMarryBtnLab"));
    SetLabel(HelpLab, MarryText("GetMarryTipBtnLab"));
}

void MarryInfoPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    // The click binding plays the button sound for every handler below.
    engine::Ref<MarryInfoPage> self(this);
    OnClick(OpenAchiveBtn, self, [](MarryInfoPage& p, auto) { p.OnClickOpenAchive(); });
    OnClick(TransformBtn, self, [](MarryInfoPage& p, auto) { p.OnClickTransform(); });
    OnClick(ShowLoveBtn, self, [](MarryInfoPage& p, auto) { p.OnClickShowLove(); });
    OnClick(ChatBtn, self, [](MarryInfoPage& p, auto) { p.OnClickChat(); });
    OnClick(WanaBtn, self, [](MarryInfoPage& p, auto) { p.OnClickWanaMarry(); });
    OnClick(HelpBtn, self, [](MarryInfoPage& p, auto) { p.OnClickOpenHelp(); });
    OnClick(ShopBtn, self, [](MarryInfoPage& p, auto) { p.OnClickMarryShop(); });
    OnClick(AppointBtn, self, [](MarryInfoPage& p, auto) { p.OnClickAppointWedding(); });
}

void MarryInfoPage::SetInfo(bool isMarryModel) {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__SetInfo_Boolean_Void__Delegate", this, isMarryModel);
    InitPage();
    MarryModel = isMarryModel;
    if (!isMarryModel) {
        SetRoleShader(true);
        SetModelAndName(nullptr);
        SetChairModel(1);
        SetShowTitle(false);
        SetBottomLab(false);
        SetDay(0);
        SetBtn(false);
        return;
    }
    MarryData* marry = Marry();
    const Com::Message::PlayerMarryMsg* info = marry ? marry->MyMarryInfo.get() : nullptr;
    if (!info) return;
    SetRoleShader(false);
    SetModelAndName(info);
    SetChairModel(std::max(info->marrychairtype(), 1));
    SetShowTitle(true);
    SetDay(info->marrytime());
    SetBottomLab(true);
    SetBtn(true);
}

void MarryInfoPage::SpawnOwn(const engine::Ref<GuiModelBag>& big, const engine::Ref<GuiModelBag>& small) {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__SpawnOwn_GuiModelBag_GuiModelBag_Void__Delegate", this, big, small);
    const ModelEquipInfo look = OwnLook();
    if (big) big->SpawnGuiCharModel(look, kOwnScale, {}, 0, 0);
    if (small) small->SpawnGuiCharModel(look, kSmallScale, {}, 0, 0);
}

void MarryInfoPage::SetModelAndName(const Com::Message::PlayerMarryMsg* MyInfo) {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__SetModelAndName_PlayerMarryMsg_Void__Delegate", this, MyInfo);
    const bool male = OwnIsMale();
    const engine::Ref<GuiModelBag>& ownBig = male ? MaleModel : FemaleModel;
    const engine::Ref<GuiModelBag>& ownSmall = male ? MaleModel2 : FemaleModel2;
    const engine::Ref<GuiModelBag>& mateBig = male ? FemaleModel : MaleModel;
    const engine::Ref<GuiModelBag>& mateSmall = male ? FemaleModel2 : MaleModel2;
    const engine::Ref<UILabel>& ownName = male ? MaleName : FemaleName;
    const engine::Ref<UILabel>& mateName = male ? FemaleName : MaleName;
    const RoleInfo* role = Role();
    if (MyInfo) {
        // The couple is built once per page; the large male-side slot tells (a spawn still
        // loading counts, so a second refresh does not ask for the models again).
        if (MaleModel && (MaleModel->BaseModel || MaleModel->_showbaseModelID != 0)) return;
        SpawnOwn(ownBig, ownSmall);
        SetLabel(ownName, role ? role->name : std::string());
        const Com::Message::S_SHOW_PLAYER_INFO* mate = MateDetails();
        if (!mate) return;
        const ModelEquipInfo look = MateLook(*mate);
        if (mateBig) mateBig->SpawnGuiCharModel(look, kOwnScale, {}, 0, 0);
        if (mateSmall) mateSmall->SpawnGuiCharModel(look, kSmallScale, {}, 0, 0);
        SetLabel(mateName, mate->playermsg().name());
        return;
    }
    SpawnOwn(ownBig, ownSmall);
    SetLabel(ownName, role ? role->name : std::string());
    if (mateBig) mateBig->DestroyOld();
    if (mateSmall) mateSmall->DestroyOld();
    SetLabel(mateName, std::string());
}

void MarryInfoPage::SetRoleShader(bool show) {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__SetRoleShader_Boolean_Void__Delegate", this, show);
    const bool male = OwnIsMale();
    SetShown(FemaleSp, show && male);
    SetShown(MaleSp, show && !male);
}

void MarryInfoPage::SetChairModel(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__SetChairModel_Int32_Void__Delegate", this, type);
    const auto* chairs = LoadConfigManager::MarryChairContainer;
    const T_base_marry_chair* row = chairs ? chairs->GetDataByType(type) : nullptr;
    if (!row) {
        engine::LogError("MarryInfoPage: no chair row of type " + std::to_string(type));
        return;
    }
    if (row->MODEL_ID == _chairModelId) return;
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* show = shows ? shows->dic.Get(row->MODEL_ID) : nullptr;
    if (!show) {
        engine::LogError("MarryInfoPage: chair model " + std::to_string(row->MODEL_ID) + " has no model-show row");
        return;
    }
    if (ChairModel) ChairModel->SpawnNuiModel(*show, kChairScale, GuiModelBag::Action{});
    _chairModelId = row->MODEL_ID;
}

void MarryInfoPage::SetShowTitle(bool isMarry) {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__SetShowTitle_Boolean_Void__Delegate", this, isMarry);
    int32_t stage = 0, close = 0, chairType = 1;
    if (isMarry) {
        const RoleInfo* role = Role();
        const MarryData* marry = Marry();
        stage = role ? role->MarryUpStage : 0;
        close = marry ? marry->GetLoveValue() : 0;
        chairType = marry && marry->MyMarryInfo ? marry->MyMarryInfo->marrychairtype() : 0;
    }
    const auto* reqs = LoadConfigManager::MarryRequirementContainer;
    const ConditionMap* conditions = reqs ? &reqs->GetMarryActContidion() : nullptr;
    const int32_t next = GetNextTitleId(conditions, stage, close, chairType);
    const int32_t owned = GetOwnTitleCnt(conditions, stage, close, chairType);
    const auto* titles = LoadConfigManager::TitleContainer;
    if (const T_base_title* title = titles ? titles->dict.Get(next) : nullptr; title && AchiceTexture)
        AchiceTexture->SetSpriteName(title->ICON);
    const size_t count = titles ? titles->GetMarryList().size() : 0;
    // Without any marriage title there is nothing to progress towards: 0%.
    const double ratio = count > 0 ? double(float(owned) / float(count)) : 0.0;
    SetLabel(AchiveProcessLab, DebugTrace::Printf(MarryText("AchiveProcess"), common::NumberFormat::Format(ratio, "0%")));
}

bool MarryInfoPage::CheckCondition(const Condition& condition, int32_t lockUpSte, int32_t closeValue,
                                   int32_t chairType) {
    CORV_HOTFIX_HOOK(bool, "__MarryInfoPage__CheckCondition_ConfigStringDataBase_Int32_Int32_Int32_Boolean__Delegate",
                     this, &condition, lockUpSte, closeValue, chairType);
    if (condition.dataStr.size() != 2) return false;
    const std::string& type = condition.dataStr[0];
    const int32_t value = ExtensionMethods::ToInt(condition.dataStr[1]);
    if (type == kNeedLockStage) return lockUpSte >= value;
    if (type == kNeedCloseValue) return closeValue >= value;
    if (type == kNeedChairType) return chairType >= value;
    return false;
}

int32_t MarryInfoPage::GetOwnTitleCnt(const ConditionMap* conditions, int32_t lockUpSte, int32_t closeValue,
                                      int32_t chairType) {
    CORV_HOTFIX_HOOK(int32_t, "__MarryInfoPage__GetOwnTitleCnt_Dictionary_Int32_Int32_Int32_Int32__Delegate", this,
                     conditions, lockUpSte, closeValue, chairType);
    if (!conditions) return 0;
    int32_t owned = 0;
    for (const auto& [id, list] : *conditions) {
        size_t met = 0;
        for (const Condition& c : list)
            if (CheckCondition(c, lockUpSte, closeValue, chairType)) ++met;
        if (met == list.size()) ++owned;
    }
    return owned;
}

int32_t MarryInfoPage::GetNextTitleId(const ConditionMap* conditions, int32_t lockUpSte, int32_t closeValue,
                                      int32_t chairType) {
    CORV_HOTFIX_HOOK(int32_t, "__MarryInfoPage__GetNextTitleId_Dictionary_Int32_Int32_Int32_Int32__Delegate", this,
                     conditions, lockUpSte, closeValue, chairType);
    if (!conditions || conditions->empty()) return 0;
    int32_t last = 0;
    for (const auto& [id, list] : *conditions) {
        last = id;
        for (const Condition& c : list)
            if (!CheckCondition(c, lockUpSte, closeValue, chairType)) return id;
    }
    return last;
}

void MarryInfoPage::SetDay(int32_t tm) {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__SetDay_Int32_Void__Delegate", this, tm);
    const std::string days = tm != 0 ? std::to_string((int64_t(ServerSeconds()) - int64_t(tm)) / 86400) : "0";
    SetLabel(Day, DebugTrace::Printf(MarryText("MarryDay"), days));
}

void MarryInfoPage::SetBottomLab(bool isMarry) {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__SetBottomLab_Boolean_Void__Delegate", this, isMarry);
    if (!isMarry) {
        SetLabel(LockLevelLab, DebugTrace::Printf(MarryText("LockLevel"), "0"));
        SetLabel(ClearLab, DebugTrace::Printf(MarryText("CloseValue"), "0"));
        return;
    }
    const RoleInfo* role = Role();
    const int32_t stage = role ? role->MarryUpStage : 0, level = role ? role->MarryUpLevel : 0;
    if (level > 0 || stage > 0)
        SetLabel(LockLevelLab, DebugTrace::Printf(MarryText("LockLevel"), std::to_string(stage)));
    else
        SetLabel(LockLevelLab, MarryText("LockLevel0"));
    const MarryData* marry = Marry();
    SetLabel(ClearLab, DebugTrace::Printf(MarryText("CloseValue"), std::to_string(marry ? marry->GetLoveValue() : 0)));
}

void MarryInfoPage::SetBtn(bool isMarry) {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__SetBtn_Boolean_Void__Delegate", this, isMarry);
    SetShown(WanaBtn, !isMarry);
    SetShown(HelpBtn, !isMarry);
    SetShown(TransformBtn, isMarry);
    SetShown(ShowLoveBtn, isMarry);
    SetShown(ChatBtn, isMarry);
    SetShown(OpenAchiveBtn, true);
    SetShown(ShopBtn, true);
    SetShown(AppointBtn, isMarry);
}

void MarryInfoPage::ClosePanel() {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__ClosePanel_Void__Delegate", this);
    if (Father) Father->ShowPad(false);
}

void MarryInfoPage::OnClickOpenAchive() {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__OnClickOpenAchive_Void__Delegate", this);
    if (Father) Father->OpenTitlePage(true);
}

void MarryInfoPage::OnClickWanaMarry() {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__OnClickWanaMarry_Void__Delegate", this);
    ClosePanel();
    if (PadHost::Linkfun) PadHost::Linkfun(kMoveToMarryNpc, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void MarryInfoPage::OnClickOpenHelp() {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__OnClickOpenHelp_Void__Delegate", this);
    if (PadHost::Linkfun) PadHost::Linkfun(kOpenMarryHelp, PadConst::OpenUiType::OPENTYPE_HEADMENU);
    ShowPage(false);
}

namespace {

// Opens the matchmaker panel on its guide page and, once it is up, the page asked for over it;
// the marriage panel comes back when the matchmaker panel closes.
void OpenMatchmakerPage(void (Pad_GetMarryPanel::*open)()) {
    PostUi<bool, int, bool, std::function<void()>, PadConst::OpenUiType>(
        kShowPadGetMarry, true, 0, true,
        [open] {
            if (Pad_GetMarryPanel* panel = Pad_GetMarryPanel::Instance()) (panel->*open)();
        },
        PadConst::OpenUiType::OPENTYPE_HEADMENU);
}

}  // namespace

void MarryInfoPage::OnClickMarryShop() {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__OnClickMarryShop_Void__Delegate", this);
    OpenMatchmakerPage(&Pad_GetMarryPanel::OpenMarryShopPage);
    ShowPage(false);
}

void MarryInfoPage::OnClickAppointWedding() {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__OnClickAppointWedding_Void__Delegate", this);
    OpenMatchmakerPage(&Pad_GetMarryPanel::OpenSelectMarryTmPage);
    ShowPage(false);
}

void MarryInfoPage::TransferToMate() {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__TransferToMate_Void__Delegate", this);
    Com::Message::C_MAP_TRANSFER msg;
    msg.set_type(kTransferToMateType);
    msg.set_transfertype(kTransferToMateRoad);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
    ShowPage(false);
    ClosePanel();
}

void MarryInfoPage::OnClickTransform() {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__OnClickTransform_Void__Delegate", this);
    MarryData* marry = Marry();
    if (GameDataManager::levelData && GameDataManager::levelData->InLevel) {
        Tip("TransCanNotInLevel");
    } else if (marry && int64_t(ServerSeconds()) - int64_t(marry->CanTransTm) >= kTransGapSeconds) {
        engine::Ref<MarryInfoPage> self(this);
        marry->GetMateMapId(
            1, [](int32_t mapId) { if (MarryData* m = MarryData::Get()) m->CheckMapIsDownLoad(mapId); },
            [self] { if (MarryInfoPage* p = self.get()) p->TransferToMate(); });
    }
}

void MarryInfoPage::OnClickShowLove() {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__OnClickShowLove_Void__Delegate", this);
    const MarryData* marry = Marry();
    RemotePlayerManager* remotes = RemotePlayerManager::Instance();
    BaseController* me = BaseController::MainCharacter;
    BaseController* mate = nullptr;
    if (marry && remotes) mate = remotes->GetBaseController(marry->GetMateId());
    if (mate && me && Util::Get2DSqrDistance(mate->Position(), me->Position()) < kShowLoveSqrDistance) {
        CServicesMarry::SendMarrySweetMsg(1);
        ClosePanel();
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowMarryDialogTip(MarryText("WaitforOtherRequest"), "", Text("common", "confirm"),
                                     Text("common", "cancel"), {}, {}, false, kAlignCenter);
    } else {
        Tip("AskSweetError");
    }
}

void MarryInfoPage::OnClickChat() {
    CORV_HOTFIX_HOOK(void, "__MarryInfoPage__OnClickChat_Void__Delegate", this);
    const MarryData* marry = Marry();
    const int32_t mateId = marry ? marry->GetMateId() : 0;
    PostUi(kShowPadSocial, true, false, std::function<void()>([mateId] { OpenChatWith(mateId); }),
           PadConst::OpenUiType::OPENTYPE_DEFAULT);
    ClosePanel();
}
