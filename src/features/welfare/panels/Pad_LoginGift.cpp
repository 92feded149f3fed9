/*
 * Runs the login gift panel: a column of gift rows on one side and the selected gift's detail on
 * the other. UpdateLoginGiftUI, run on showing and on the update message, builds or refreshes the
 * rows from the shared gift data, scrolls past the leading received ones and picks a default row.
 * Selecting goes through the row's OnClickTabs, which calls back into UpdateGiftDetail; that shows
 * either item cells or a model, plus the artifact block for artifact gifts. currSelect is the
 * shared state: the claim button acts on it, and OnDisable clears it.
 */
#include "features/welfare/panels/Pad_LoginGift.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_login_reward.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/artifact/CServicesShenQi.h"
#include "features/artifact/Pad_ShenQiData.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "features/welfare/Pad_LoginGiftData.h"
#include "features/welfare/panels/LoginGiftItem.h"
#include "features/welfare/panels/WelfarePageKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "platform/PlatformSdkManager.h"
#include "resources/DynamicUIManager.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

CORV_TYPE(Pad_LoginGift, PadBase, Field("grid", &Pad_LoginGift::grid), Field("bg", &Pad_LoginGift::bg),
          Field("receiveBtn", &Pad_LoginGift::receiveBtn), Field("giftBtnCheck", &Pad_LoginGift::giftBtnCheck),
          Field("modelParent", &Pad_LoginGift::modelParent), Field("rightTitleDes", &Pad_LoginGift::rightTitleDes),
          Field("desPic", &Pad_LoginGift::desPic), Field("GiftBagPanel", &Pad_LoginGift::GiftBagPanel),
          Field("GiftBagItem", &Pad_LoginGift::GiftBagItem), Field("panel", &Pad_LoginGift::panel),
          Field("LoginGiftItem", &Pad_LoginGift::LoginGiftItem), Field("shenQiGo", &Pad_LoginGift::shenQiGo),
          Field("shenQiBtn", &Pad_LoginGift::shenQiBtn), Field("attri", &Pad_LoginGift::attri),
          Field("jieFengBtn", &Pad_LoginGift::jieFengBtn), Field("perfectNum", &Pad_LoginGift::perfectNum),
          Field("hpNum", &Pad_LoginGift::hpNum), Field("attkNum", &Pad_LoginGift::attkNum),
          Field("escape", &Pad_LoginGift::escape), Field("residue", &Pad_LoginGift::residue),
          Field("vipTips", &Pad_LoginGift::vipTips), Field("labels", &Pad_LoginGift::labels),
          Method("OnClickReceiveBtn", &Pad_LoginGift::OnClickReceiveBtn),
          Method("OnClickShenQi", &Pad_LoginGift::OnClickShenQi));

namespace {

// Rows stand 90 units apart; seven leading received gifts scroll six rows.
constexpr float kRowHeight = 90.0f;
constexpr int kModelHigh = 40001;

Pad_LoginGiftData* Data() { return PadDataManager::Get<Pad_LoginGiftData>("_logingiftData"); }
std::string Text(const std::string& key) { return common::GameTexts::Language("login_gift", key); }

// Accepts a missing label, so the result of Caption can be passed on untested.
void SetLabel(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The caption label on a button's first child.
engine::Ref<UILabel> Caption(const engine::Ref<engine::GameObject>& button) {
    if (!button || button->transform()->childCount() == 0) return {};
    return button->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>();
}

// A missing or unreadable setting gives 0, which no ordinary level falls below, so the artifact is
// then open from the start. A negative setting switches the level check off at its callers.
int32_t ArtifactLevel() { return config::GeneralValues::TryGetInt("actiface_level").value_or(0); }

// The platform's record point of the role's level; answers false when the post setting names
// another value (the click then ends without its sound).
bool RecordLevel(int level, const char* key, const char* value) {
    // A missing setting records nothing yet answers true, so the click still sounds.
    const T_base_general* post = LoadConfigManager::GetGeneralConfig("OpenInlandPost");
    if (!post) return true;
    if (post->VALUE != "True") return false;
    PlatformSdkManager* sdk = PlatformSdkManager::Instance();
    const RoleInfo* role = PlayerManager::characterInfo;
    // The point is recorded only at exactly the given level: with level 10 asked for, a role at 11
    // sends nothing, though the answer is still true.
    if (sdk && role && int(role->level) == level) sdk->InlandGameRecordPoint(std::to_string(role->playerid), key, value);
    return true;
}

}  // namespace

void Pad_LoginGift::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__Awake_Void__Delegate", this);
    PadBase::Awake();
    CloseOnTap();
    needCallBackUrl = "openui_logingift";
}

void Pad_LoginGift::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadLoginGiftEvents>();
}

void Pad_LoginGift::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    // DefaualtSeleftFlag ignores a row that is already current. Without this reset, reopening the
    // panel would skip the default selection and leave the detail side unfilled, its model having
    // been destroyed below.
    currSelect = {};
    if (modelParent) modelParent->DestroyOld();
}

void Pad_LoginGift::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    // Each label's text key comes from its place in the list, so labels[2] reads "uilable_2";
    // reordering the list changes the texts.
    for (size_t i = 0; i < labels.size(); ++i) SetLabel(labels[i], Text("uilable_" + std::to_string(i)));
    SetLabel(Caption(shenQiBtn), Text("shenqiBtn"));
    SetLabel(vipTips, Text("vipTips"));
}

void Pad_LoginGift::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    // Bound in code with a Ref that is tested on click. A panel without this button has nothing
    // else to bind here.
    if (!jieFengBtn) return;
    engine::Ref<Pad_LoginGift> self(this);
    UIEventListener::Get(jieFengBtn->gameObject())->onClick = [self](engine::Ref<engine::GameObject> go) {
        if (Pad_LoginGift* p = self.get()) p->OnClickJieFeng(go);
    };
}

void Pad_LoginGift::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__ShowPad_Boolean_Void__Delegate", this, isShow);
    BaseShowPad(isShow);
    if (isShow) UpdateLoginGiftUI();
}

void Pad_LoginGift::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    // SelectFirstLoginItem moves the selection alone; UpdateLoginGift refreshes the rows and ends
    // with that same selection step.
    if (msg.msgId == uint16_t(PadLoginGiftEvents::SelectFirstLoginItem)) UpdateTagsSelectState();
    else if (msg.msgId == uint16_t(PadLoginGiftEvents::UpdateLoginGift)) UpdateLoginGiftUI();
}

void Pad_LoginGift::TogglePad() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__TogglePad_Void__Delegate", this);
    PadBase::TogglePad();
    // The answer is dropped here, as it matters only to a click that decides about its sound.
    RecordLevel(10, "Level10", "5");
}

void Pad_LoginGift::UpdateLoginGiftUI() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__UpdateLoginGiftUI_Void__Delegate", this);
    Pad_LoginGiftData* data = Data();
    // Without the gift data the rows stay as they were.
    if (!data) return;
    const LoginGiftInfo& info = data->Summary();
    const auto& entries = info.dicLoginGiftItemInfo;
    // Rows are reused when their number equals the number of entries, each found by its id; an id
    // without a row is skipped. A first fill or a changed count takes the branch that creates
    // rows.
    if (!_dicLoginItem.empty() && _dicLoginItem.size() == entries.size()) {
        for (const auto& [id, entry] : entries)
            if (const engine::Ref<::LoginGiftItem>* row = _dicLoginItem.Find(id); row && *row) (*row)->SetInfo(entry);
    } else {
        _dicLoginItem.Clear();
        for (const auto& [id, entry] : entries) {
            if (!LoginGiftItem || !grid) break;
            engine::Ref<engine::GameObject> copy = engine::Instantiate(LoginGiftItem->gameObject(), grid->transform());
            engine::Ref<::LoginGiftItem> row = copy ? copy->GetComponent<::LoginGiftItem>() : engine::Ref<::LoginGiftItem>{};
            if (!row) break;
            // The size is read before the row is added, so the copies are named "0", "1", "2" and
            // so on.
            copy->SetName(std::to_string(_dicLoginItem.size()));
            copy->SetActive(true);
            // The copy is activated and filled before it enters the map, so rows found there have
            // their state set for the count and the selection below.
            row->SetInfo(entry);
            _dicLoginItem.Set(id, row);
        }
    }
    if (grid) {
        grid->SetEnabled(true);
        grid->Reposition();
    }
    // Counts received rows up to the first open one: states 1, 1, 0, 1 give 2. A later received
    // row does not add to the scroll.
    int received = 0;
    for (const auto& [id, row] : _dicLoginItem) {
        if (!row) continue;
        if (row->state != 1) break;
        ++received;
    }
    // Comes after the grid has placed its rows, and before the selection, which does not scroll by
    // itself.
    ScrollBy(received);
    UpdateTagsSelectState();
}

// Moves the list up by n rows. Clip offset and position take opposite signs, so the visible window
// stays in place while the rows pass under it: n = 2 gives an offset of -180 and a height of +180.
void Pad_LoginGift::ScrollBy(int n) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__ScrollBy_Int32_Void__Delegate", this, n);
    // With seven rows all received, 7 would fail the child-count test below and the list would not
    // move; 6 passes and brings the last row to the top.
    if (n == 7) n = 6;
    // n = 0 leaves the panel's present position untouched rather than resetting it.
    if (n < 1 || !grid || n >= grid->transform()->childCount() || !panel) return;
    panel->SetClipOffset(engine::Vector2(0.0f, -kRowHeight * float(n)));
    panel->transform()->SetLocalPosition(engine::Vector3(21.0f, kRowHeight * float(n), 0.0f));
}

// Picks the default row in two passes: the first row with a red dot wins, even if an open row
// stands before it; failing that, the first row not yet received. When every gift is received the
// selection is left alone.
void Pad_LoginGift::UpdateTagsSelectState() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__UpdateTagsSelectState_Void__Delegate", this);
    for (const auto& [id, row] : _dicLoginItem)
        if (row && row->RedShown()) {
            DefaualtSeleftFlag(row.get());
            return;
        }
    for (const auto& [id, row] : _dicLoginItem)
        if (row && row->state != 1) {
            DefaualtSeleftFlag(row.get());
            return;
        }
}

void Pad_LoginGift::DefaualtSeleftFlag(::LoginGiftItem* row) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__DefaualtSeleftFlag_LoginGiftItem_Void__Delegate", this, row);
    // Stops a refresh from running the click again for the row already selected, which would
    // reload its detail and repeat the sound.
    if (!row || currSelect.get() == row) return;
    currSelect = engine::Ref<::LoginGiftItem>(row);
    // Runs the row's own click step, so highlight, detail and sound are those of a real click.
    row->OnClickTabs();
}

// Fills the detail side for a row. It first sets the ordinary look, claim button on and artifact
// parts off, because the previous gift may have been an artifact; SetShenQiInfo at the end turns
// this round for artifact gifts.
void Pad_LoginGift::UpdateGiftDetail(::LoginGiftItem& row) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__UpdateGiftDetail_LoginGiftItem_Void__Delegate", this, &row);
    const LoginGiftItemInfo& entry = row.loginData;
    // A row without a table entry changes nothing, not even the current selection.
    if (!entry.reward) return;
    const T_base_login_reward& gift = *entry.reward;
    if (receiveBtn) receiveBtn->gameObject()->SetActive(true);
    if (shenQiBtn) shenQiBtn->SetActive(false);
    if (shenQiGo) shenQiGo->SetActive(false);
    // Runs to the shorter of the two lists, so neither labels nor texts are read past their end.
    for (size_t i = 0; i < rightTitleDes.size() && i < entry.rigetInfoDes.size(); ++i)
        SetLabel(rightTitleDes[i], entry.rigetInfoDes[i]);
    if (desPic) {
        // A gift without a picture name hides the picture and skips the load.
        desPic->gameObject()->SetActive(!gift.DES_PIC_NAME.empty());
        if (!gift.DES_PIC_NAME.empty()) DynamicUIManager::LoadTexture(gift.DES_PIC_NAME, desPic, {}, true, {});
    }
    if (receiveBtn) {
        // The button follows the select condition, while the claim itself checks the separate
        // receive condition in CheckCanReceive. When closed, its caption tells the reason by
        // reward id: REWARD_ID 3 reads "receivetips_3".
        if (entry.IsMeetSelectCondition) {
            ExtensionMethods::SetDefault(receiveBtn);
            receiveBtn->SetIsEnabled(true);
            SetLabel(Caption(receiveBtn->gameObject()), Text("rightreceive"));
        } else {
            ExtensionMethods::SetGray(receiveBtn);
            receiveBtn->SetIsEnabled(false);
            SetLabel(Caption(receiveBtn->gameObject()), Text("receivetips_" + std::to_string(gift.REWARD_ID)));
        }
    }
    // Kinds 2 and 3 show item cells; every other value, the artifact kind 1 included, shows a
    // model.
    const bool cells = gift.IS_ARTIFACT == 2 || gift.IS_ARTIFACT == 3;
    if (modelParent) modelParent->gameObject()->SetActive(!cells);
    // Has to come before OpenGiftBagPanel, which returns at once while the cell panel is inactive.
    if (GiftBagPanel) GiftBagPanel->SetActive(cells);
    if (cells) {
        static const std::vector<BagItemPtr> kNone;
        OpenGiftBagPanel(entry.items ? *entry.items : kNone);
    } else {
        SpawnModel(entry.modelShow, {});
    }
    // A direct click on a row reaches this method without DefaualtSeleftFlag, so the selection has
    // to be stored here too, for the claim button to act on the clicked row.
    currSelect = engine::Ref<::LoginGiftItem>(&row);
    if (gift.IS_ARTIFACT == 1) SetShenQiInfo();
}

void Pad_LoginGift::OpenGiftBagPanel(const std::vector<BagItemPtr>& items) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__OpenGiftBagPanel_List_Void__Delegate", this, items);
    if (!GiftBagPanel || !GiftBagPanel->activeSelf()) return;
    // Empties and hides every cell first. Going from a gift with four items to one with two would
    // otherwise leave the last two cells showing.
    for (const engine::Ref<GuiBagItem>& cell : GiftBagItem) {
        if (!cell) continue;
        cell->SetValue(GuiBagItem::Value{}, false);
        cell->gameObject()->SetActive(false);
    }
    // Keeps the full item count, even beyond the cells: eight items with six cells store 8 and
    // fill 6.
    itemNum = int(items.size());
    for (int i = 0; i < itemNum && size_t(i) < GiftBagItem.size(); ++i) {
        const engine::Ref<GuiBagItem>& cell = GiftBagItem[size_t(i)];
        if (!cell) continue;
        cell->SetValue(items[size_t(i)], false);
        cell->SetDownName("", "", true);
        cell->gameObject()->SetActive(true);
    }
}

void Pad_LoginGift::SpawnModel(const T_base_modelshow* model, std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__SpawnModel_Object_Action_Void__Delegate", this, model, action);
    // Stored before the null test and before the load, because OnLoadAssetSuccess reads the turn
    // from it; a gift without a model clears it.
    modelShow = model;
    if (!model || !modelParent) return;
    engine::Ref<engine::Transform> area = modelParent->transform();
    // Placed anew for every model, since one model id stands higher (y -16) than the rest (y -110)
    // and the area is shared.
    area->SetLocalPosition(engine::Vector3(110.0f, model->ID == kModelHigh ? -16.0f : -110.0f, -182.0f));
    // Loading may finish after the panel is gone, so the callback goes through a Ref that it tests
    // first.
    engine::Ref<Pad_LoginGift> self(this);
    modelParent->SpawnNuiModel(area, model->ID, float(model->UISCALE), float(model->BOSS_ROT), std::move(action),
                               float(model->BOSS_HEIGHT), float(model->BOSS_WITDH),
                               [self](int style, engine::Ref<engine::GameObject> go, const std::string& name) {
                                   if (Pad_LoginGift* p = self.get()) p->OnLoadAssetSuccess(style, go, name);
                               });
}

void Pad_LoginGift::OnLoadAssetSuccess(int32_t style, engine::Ref<engine::GameObject> model, const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__OnLoadAssetSuccess_Int32_GameObject_String_Void__Delegate", this, style, model,
                     name);
    // The turn is in degrees about the z axis; 0 means the model keeps the angles it was loaded
    // with.
    const int32_t turn = modelShow ? modelShow->MODEL_POSZ : 0;
    if (model && turn != 0) model->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, float(turn)));
}

void Pad_LoginGift::SetShenQiInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__SetShenQiInfo_Void__Delegate", this);
    if (Pad_ShenQiData* shenQi = Pad_ShenQiData::Current()) {
        JFBaseInfo& jf = shenQi->GetJFBaseInfo();
        jf.CheckVip();
        SetLabel(perfectNum, std::to_string(jf.perfectNum));
        SetLabel(hpNum, std::to_string(jf.GetJC_HP()));
        SetLabel(attkNum, std::to_string(jf.GetJC_Attk()));
        SetLabel(escape, std::to_string(int(jf.GetJC_Escape())));
        const std::string times = std::to_string(jf.GetJC_times());
        // With nothing left, just the remaining number is red: 0 of 3 gives
        // "[E74444]0[-][198F4E]/3", where "[-]" ends the red. With 2 of 3 the whole text is green,
        // "[198F4E]2/3".
        if (jf.JC_residue < 1)
            SetLabel(residue, "[E74444]" + std::to_string(jf.JC_residue) + "[-]" + "[198F4E]" + "/" + times);
        else
            SetLabel(residue, "[198F4E]" + std::to_string(jf.JC_residue) + "/" + times);
    }
    const int32_t from = ArtifactLevel();
    // With a setting of 30, level 29 is early and level 30 is not. The level is widened to 64 bits
    // so that the comparison is signed and cannot wrap.
    const bool early = from >= 0 && int64_t(PadHost::CurrentPlayer().level) < from;
    if (jieFengBtn) {
        SetLabel(Caption(jieFengBtn->gameObject()), Text(early ? "JF_btnLabel" : "shenqiJFBtn"));
        ExtensionMethods::SetBtnGrey(jieFengBtn, early);
    }
    SetVipTips();
    // Replaces the claim button by the artifact's own button and block. UpdateGiftDetail has just
    // set the opposite, so this must run after it.
    if (receiveBtn) receiveBtn->gameObject()->SetActive(false);
    if (shenQiBtn) shenQiBtn->SetActive(true);
    if (shenQiGo) shenQiGo->SetActive(true);
}

// Hides the VIP line that InitLanguage filled and gives the attribute block a fixed height,
// whatever the player's VIP state.
void Pad_LoginGift::SetVipTips() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__SetVipTips_Void__Delegate", this);
    if (attri) attri->SetHeight(302);
    if (vipTips) vipTips->gameObject()->SetActive(false);
}

void Pad_LoginGift::OnClickReceiveBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__OnClickReceiveBtn_Void__Delegate", this);
    // The checks run in this order on purpose: a selection must exist before it is asked, and
    // CheckCanReceive shows the refusal tip itself, so nothing more is needed on return.
    if (!currSelect || !currSelect->CheckCanReceive() || !currSelect->loginData.reward) return;
    CServicesWelfareHall::SendReceiveLoginReward(currSelect->loginData.reward->COMMON_REWARD_ID);
    const int level = int(PadHost::CurrentPlayer().level);
    // Level 19 has its own record point; every other level takes the level 10 call, which records
    // only at exactly 10. At level 15 nothing is recorded, and the answer still decides about the
    // sound.
    const bool sound = level == 19 ? RecordLevel(19, "Level19", "14") : RecordLevel(10, "Level10", "4");
    if (sound) welfarepage::ClickSound();
}

void Pad_LoginGift::OnClickShenQi() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__OnClickShenQi_Void__Delegate", this);
    Pad_ShenQiData* shenQi = Pad_ShenQiData::Current();
    // Without artifact data the perfection counts as 0, which leads to the lowest dialog below.
    const int32_t perfect = shenQi ? shenQi->GetJFBaseInfo().perfectNum : 0;
    const int32_t from = ArtifactLevel();
    // The level is tested before any dialog: below it the player sees a tip that starts with the
    // required level, and nothing is sent.
    if (from >= 0 && int64_t(PadHost::CurrentPlayer().level) < from) {
        welfarepage::MidTip(std::to_string(from) + Text("shenqiTip_2"));
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    // The request leaves only from this handler, so it takes a confirmed dialog to send it.
    const auto take = [] { CServicesShenQi::SendDoArtifact(3, 0, 0, 0); };
    engine::Ref<Pad_LoginGift> self(this);
    const auto nothing = [self] {
        if (Pad_LoginGift* p = self.get()) p->ShenQiDialogNothing();
    };
    const auto cancel = [self] {
        if (Pad_LoginGift* p = self.get()) p->ShenQiDialogCancel();
    };
    // Three ranges: up to 49 the confirm handler sends nothing; 50 to 99 names the percentage, as
    // in "75%", and confirming sends the request; from 100 on confirming sends it without naming a
    // figure.
    if (perfect < 50)
        tips->ShowDialogTip(Text("shenqiTip_0"), nothing, cancel, false, false);
    else if (perfect < 100)
        tips->ShowDialogTip(DebugTrace::Printf(Text("shenqiTip_1"), std::to_string(perfect) + "%"), take, cancel, false,
                            false);
    else
        tips->ShowDialogTip(Text("shenqiTip_3"), take, cancel, false, false);
}

// The body holds nothing beyond the hook, so confirming the dialog below 50 has no effect of its
// own; the same goes for the cancel step after it.
void Pad_LoginGift::ShenQiDialogNothing() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__ShenQiDialogNothing_Void__Delegate", this);
}

void Pad_LoginGift::ShenQiDialogCancel() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__ShenQiDialogCancel_Void__Delegate", this);
}

void Pad_LoginGift::OnClickJieFeng(engine::Ref<engine::GameObject> button) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGift__OnClickJieFeng_GameObject_Void__Delegate", this, button);
    Pad_ShenQiData* shenQi = Pad_ShenQiData::Current();
    const int32_t perfect = shenQi ? shenQi->GetJFBaseInfo().perfectNum : 0;
    // Below 100 the click leads on to the artifact page; from 100 on there is just a tip. Missing
    // artifact data counts as 0 and so opens the page.
    if (perfect < 100)
        PadHost::Linkfun("openui_shenqi_3_needback", PadConst::OpenUiType::OPENTYPE_DEFAULT);
    else
        welfarepage::MidTip(common::GameTexts::Language("padShenQi", "uiJF_title_0"));
}
