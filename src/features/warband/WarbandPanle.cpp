/*
 * Runs the war band page: the list of bands, the player's own band with its member slots, and the
 * dialogs to create, rename, leave or disband one. It draws from the shared PvpData and sends
 * requests through CservicesDailyActivity; the Update methods redraw from whatever PvpData holds
 * when they are called. Creating and renaming share one dialog, where isChangeWarName selects the
 * texts, the price and the request, so it has to be set before the dialog is filled. Both also
 * need a logo from the picker before a request goes out.
 */
#include "features/warband/WarbandPanle.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/Extensions.h"
#include "common/GameTexts.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/pvp/PvpConst.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "features/warband/TeamPlayerInfo.h"
#include "features/warband/WarApplyPanel.h"
#include "features/warband/WarInvitePanel.h"
#include "features/warband/WarbandTempItem.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIDragScrollView.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITools.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// Spellings such as OnClcikClose and OnClickCloseSelectIocn are part of the registered names.
// Correcting one in the C++ code alone would leave the string and the method apart.
CORV_TYPE(WarbandPanle, PageBase, Field("WarbandList", &WarbandPanle::WarbandList), Field("TempItem", &WarbandPanle::TempItem),
          Field("NoWarbandListObj", &WarbandPanle::NoWarbandListObj),
          Field("NoWarbandListLab", &WarbandPanle::NoWarbandListLab),
          Field("MyWarbandInfoObj", &WarbandPanle::MyWarbandInfoObj), Field("NoWarbandLab", &WarbandPanle::NoWarbandLab),
          Field("WarIcon", &WarbandPanle::WarIcon), Field("WarInfo", &WarbandPanle::WarInfo),
          Field("QuitWarBtn", &WarbandPanle::QuitWarBtn), Field("ApplyWarListBtn", &WarbandPanle::ApplyWarListBtn),
          Field("ChangeWarNameBtn", &WarbandPanle::ChangeWarNameBtn), Field("CreaterWarBtn", &WarbandPanle::CreaterWarBtn),
          Field("DeleteWarBtn", &WarbandPanle::DeleteWarBtn), Field("WarPlayerInfo", &WarbandPanle::WarPlayerInfo),
          Field("InviteClass", &WarbandPanle::InviteClass), Field("ApplyListClass", &WarbandPanle::ApplyListClass),
          Field("CreatePanle", &WarbandPanle::CreatePanle), Field("SelectIconPanle", &WarbandPanle::SelectIconPanle),
          Field("IconsParent", &WarbandPanle::IconsParent), Field("SelectIconSpr", &WarbandPanle::SelectIconSpr),
          Field("WarNameInput", &WarbandPanle::WarNameInput), Field("CreateTitle", &WarbandPanle::CreateTitle),
          Field("CreateNeedNum", &WarbandPanle::CreateNeedNum), Field("CreateBtnName", &WarbandPanle::CreateBtnName),
          Field("WarBanRed", &WarbandPanle::WarBanRed), Field("TextDes", &WarbandPanle::TextDes),
          Field("CreateTextDes", &WarbandPanle::CreateTextDes),
          Method("OnClickMainCreatWar", &WarbandPanle::OnClickMainCreatWar),
          Method("OnClickMainChangeWar", &WarbandPanle::OnClickMainChangeWar),
          Method("OnClickSelectIcon", &WarbandPanle::OnClickSelectIcon),
          Method("OnClickIconSprite", &WarbandPanle::OnClickIconSprite),
          Method("OnClickCreateWar", &WarbandPanle::OnClickCreateWar),
          Method("OnClickCloseCreat", &WarbandPanle::OnClickCloseCreat),
          Method("OnClickCloseSelectIocn", &WarbandPanle::OnClickCloseSelectIocn),
          Method("OnClickOpenApplyList", &WarbandPanle::OnClickOpenApplyList),
          Method("OnClickDeleteWar", &WarbandPanle::OnClickDeleteWar), Method("OnClickQuitWar", &WarbandPanle::OnClickQuitWar),
          Method("OnClcikClose", &WarbandPanle::OnClcikClose));

namespace {

using warband::ClickSound;
using warband::Lang;

constexpr int32_t kNameAccepted = 100;    // UIUtility::verify's answer for an accepted name
constexpr uint32_t kMaxNameLength = 32;   // bytes with the terminating one
constexpr int kLogoDepth = 3;
// The size of a logo's tap area, the same for each logo whatever the size of its sprite.
constexpr float kLogoWidth = 50, kLogoHeight = 56;

// Without a tooltip manager the message is dropped; the callers return or go on just the same.
void Pop(const std::string& text, PopTipMsgType type) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowPopTipMessage(text, type, TipType::TYPE_NONE, 0);
}

// Accepts an empty reference, so callers need not test page parts that may be absent.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Gives -1 while there is no character info, so the leader comparisons need no null test of their
// own.
int32_t OwnPlayerId() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->playerid : -1;
}

// The shared dialog answers.
void Nothing() {}
void DisbandIfStillLeader() {
    // Leadership is checked again when the dialog is answered, since it may have passed to someone
    // else while the question was open.
    if (PvpData::Instance().LeaderPlayeId() == OwnPlayerId()) CservicesDailyActivity::SendDeleteWarBand();
}
void Leave() { CservicesDailyActivity::SendWarBandQuit(); }

}  // namespace

// Set up at creation: the prices and the page's fixed texts.
void WarbandPanle::Awake() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__Awake_Void__Delegate", this);
    PageBase::Awake();
    InitPage();
}

void WarbandPanle::InitPage() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__InitPage_Void__Delegate", this);
    PageBase::InitPage();
    // A missing row leaves the price at 0.
    _createrWarPrice = LoadConfigManager::GetCommonConstant(kCreatePriceKey);
    _changeWarPrice = LoadConfigManager::GetCommonConstant(kRenamePriceKey);
}

void WarbandPanle::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    if (NoWarbandListLab) NoWarbandListLab->SetText(Lang("NoWarbandListLab"));
    if (NoWarbandLab) NoWarbandLab->SetText(Lang("NoWarbandLab"));
    // OnClickCreateWar compares the name with this same text to notice an untouched field. Both
    // places must keep using one key, or the prompt itself could be sent as a name.
    if (WarNameInput) WarNameInput->SetDefaultText(Lang("enterWarName"));
    // The index completes the key, so the order of the labels in TextDes decides which text each
    // one gets.
    for (size_t i = 0; i < TextDes.size(); ++i)
        if (TextDes[i]) TextDes[i]->SetText(Lang("TextDes_" + std::to_string(i)));
    for (size_t i = 0; i < CreateTextDes.size(); ++i)
        if (CreateTextDes[i]) CreateTextDes[i]->SetText(Lang("CreateTextDes_" + std::to_string(i)));
}

void WarbandPanle::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
}

// The panel's 3D model effects hide behind the page while it shows.
void WarbandPanle::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__OnEnable_Void__Delegate", this);
    PostUi<bool>(PadPvpEvents::ShowPvpModelEffect, false);
}
void WarbandPanle::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__OnDisable_Void__Delegate", this);
    // Undoes what OnEnable posted; without it the effects would stay hidden after the page is
    // gone.
    PostUi<bool>(PadPvpEvents::ShowPvpModelEffect, true);
}

void WarbandPanle::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    // Draws what PvpData holds now and only then asks for the list, so the page does not stand
    // empty until the answer comes.
    UpdataWanRed();
    UpdateMyWarBand();
    UpdateWarBandList();
    CservicesDailyActivity::SendGetAllWarBandList();
}

void WarbandPanle::UpdataWanRed() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__UpdataWanRed_Void__Delegate", this);
    Show(WarBanRed, PvpData::Instance().CheckWarBanRed());
}

void WarbandPanle::UpdateMyWarBand() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__UpdateMyWarBand_Void__Delegate", this);
    SetMyWarData();
}

void WarbandPanle::UpdateWarBandList() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__UpdateWarBandList_Void__Delegate", this);
    const auto& bands = PvpData::Instance()._allWarBand;
    Show(NoWarbandListObj, bands.empty());
    // Rows are only ever added, up to the largest list seen. The loop does not start without a
    // template and a parent, as the count could then never catch up.
    while (WarbandDatas.size() < bands.size() && TempItem && WarbandList) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(TempItem->gameObject(), WarbandList);
        go->transform()->SetLocalScale({1, 1, 1});
        WarbandDatas.push_back(go->GetComponent<WarbandTempItem>());
    }
    // With 10 rows and 7 bands, rows 0 to 6 are filled and 7 to 9 are hidden but kept for a longer
    // list.
    for (size_t i = 0; i < WarbandDatas.size(); ++i) {
        if (!WarbandDatas[i]) continue;
        if (i < bands.size()) {
            WarbandDatas[i]->gameObject()->SetActive(true);
            WarbandDatas[i]->SetData(bands[i]);
        } else {
            WarbandDatas[i]->gameObject()->SetActive(false);
        }
    }
    // Laid out last, when the rows already have their final active state.
    if (WarbandList)
        if (engine::Ref<UIGrid> grid = WarbandList->GetComponent<UIGrid>()) grid->Reposition();
}

void WarbandPanle::UpdateApplyListData() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__UpdateApplyListData_Void__Delegate", this);
    // The red mark is refreshed together with the list, so accepting or refusing the applicants is
    // reflected in both.
    UpdataWanRed();
    if (ApplyListClass) ApplyListClass->UpdateApplyData();
}

void WarbandPanle::UpdateApplyingData() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__UpdateApplyingData_Void__Delegate", this);
    // Goes over the hidden rows as well; only empty entries are skipped.
    for (const auto& row : WarbandDatas)
        if (row) row->UpdateApplying();
}

void WarbandPanle::SetMyWarData() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__SetMyWarData_Void__Delegate", this);
    PvpData& pvp = PvpData::Instance();
    // Needs both the id and the band's details. If either is missing the slots, icon and text keep
    // their last content, and only the buttons are updated below.
    if (pvp.MyWarBandId() > 0 && pvp.MyWarBanInfo()) {
        const Com::Message::WarBandMsg& band = *pvp.MyWarBanInfo();
        // The slots are filled in this order and the loop below indexes by it too, so slot i and
        // tempList[i] have to stay the same player.
        tempList = warband::DisplayOrder(band);
        const int32_t sum = warband::FillSlots(WarPlayerInfo, tempList);
        const bool leader = pvp.isWarBandLeader();
        engine::Ref<WarbandPanle> self(this);
        // With 3 members and 5 slots, slots 0 to 2 open the player menu. Slots 3 and 4 open the
        // invitation panel for the leader and do nothing for others. The handler is also cleared
        // explicitly, because the slots are reused and would otherwise keep one from an earlier
        // state, such as after leadership is lost.
        for (size_t i = 0; i < WarPlayerInfo.size(); ++i) {
            if (!WarPlayerInfo[i]) continue;
            if (i < tempList.size())
                WarPlayerInfo[i]->OnClick = [self](TeamPlayerInfo& slot) {
                    if (self) self->OnClickPlayerIcon(slot);
                };
            else if (leader)
                WarPlayerInfo[i]->OnClick = [self](TeamPlayerInfo& slot) {
                    if (self) self->OnOpenInvitePanel(slot);
                };
            else
                WarPlayerInfo[i]->OnClick = nullptr;
        }
        if (WarIcon) WarIcon->SetSpriteName(band.logo());
        if (WarInfo) WarInfo->SetText(warband::BandInfo(band, sum));
    }
    // Runs without a band too, which is how the page switches to its create view after the player
    // leaves one.
    SetButtonState();
}

void WarbandPanle::SetButtonState() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__SetButtonState_Void__Delegate", this);
    PvpData& pvp = PvpData::Instance();
    const bool none = pvp.MyWarBandId() < 1;
    // Having no band rules out leadership before the ids are compared, so a leftover leader id
    // cannot bring up the leader's buttons.
    const bool leader = !none && pvp.LeaderPlayeId() == OwnPlayerId();
    // An absent label has no object to ask for, so an empty reference is passed and Show ignores
    // it.
    Show(NoWarbandLab ? NoWarbandLab->gameObject() : engine::Ref<engine::GameObject>(), none);
    Show(CreaterWarBtn, none);
    Show(MyWarbandInfoObj, !none);
    Show(ApplyWarListBtn, leader);
    Show(DeleteWarBtn, leader);
    Show(ChangeWarNameBtn, leader);
    // Leaving is offered to members only; the leader gets the disband button in its place.
    Show(QuitWarBtn, !none && !leader);
}

void WarbandPanle::OnClickPlayerIcon(TeamPlayerInfo& slot) {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__OnClickPlayerIcon_TeamPlayerInfo_Void__Delegate", this, &slot);
    const RoleInfo* role = PlayerManager::characterInfo;
    // The player's own slot opens no menu. The sign is tested before the conversion, since a Cid
    // of -1 would otherwise become 4294967295.
    if (role && slot.Cid() >= 0 && uint32_t(slot.Cid()) == role->cid) return;
    using Tips = UIToolTipManager::TipsEnum;
    // The tip receives the address of this member list, which therefore stays valid after the
    // call. Without clearing it, each tap would add its buttons to the earlier ones.
    BtnNames.clear();
    BtnNames.push_back(int(Tips::lookInfo));
    BtnNames.push_back(int(Tips::addFriend));
    // Only the leader is offered the entry for removing a member.
    if (PvpData::Instance().isWarBandLeader()) BtnNames.push_back(int(Tips::kickWarband));
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowCheckTip(&BtnNames, slot.PlayerNameStr(), uint32_t(slot.Cid()), true, nullptr, 0, 0, 0);
}

void WarbandPanle::OnOpenInvitePanel(TeamPlayerInfo&) {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__OnOpenInvitePanel_Void__Delegate", this);
    // The slot is not used: whichever free slot was tapped, the same panel opens.
    if (InviteClass) InviteClass->Show(true);
}

void WarbandPanle::OnClickMainCreatWar() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__OnClickMainCreatWar_Void__Delegate", this);
    // Set before _openChangeName, which reads it. It also stays in force until the dialog is
    // confirmed, where it selects the price and the request.
    isChangeWarName = false;
    Show(CreatePanle, true);
    _openChangeName();
}

void WarbandPanle::OnClickMainChangeWar() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__OnClickMainChangeWar_Void__Delegate", this);
    isChangeWarName = true;
    Show(CreatePanle, true);
    _openChangeName();
}

// Only the title, the button text and the price are set here; the typed name and the chosen logo
// are left as they were.
void WarbandPanle::_openChangeName() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle___openChangeName_Void__Delegate", this);
    if (CreateTitle) CreateTitle->SetText(Lang(isChangeWarName ? "ChangeNameTitle" : "CreateTitle"));
    if (CreateBtnName) CreateBtnName->SetText(Lang(isChangeWarName ? "ChangeBtnName" : "CreateBtnName"));
    if (CreateNeedNum) CreateNeedNum->SetText(std::to_string(isChangeWarName ? _changeWarPrice : _createrWarPrice));
}

void WarbandPanle::OnClickSelectIcon() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__OnClickSelectIcon_Void__Delegate", this);
    // The logos are built when the picker is first opened; later calls return at once.
    CreateIcon();
    Show(SelectIconPanle, true);
}

void WarbandPanle::CreateIcon() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__CreateIcon_Void__Delegate", this);
    // The optional doubles as the built mark: once it holds a list, even an empty one, the logos
    // are not created again.
    if (IconList) return;
    if (!IconsParent) {
        engine::LogError("war band page: the logo picker has no parent for its logos");
        // Returns before IconList is set, so a later opening tries again.
        return;
    }
    // Removes whatever the parent already contains, so that only logos from the table can be
    // picked.
    Extensions::DeleteAllChildren(IconsParent->gameObject());
    IconList.emplace();
    const auto* general = LoadConfigManager::generalContainer;
    if (!general) return;
    engine::Ref<UIScrollView> scroll = IconsParent->gameObject()->GetComponent<UIScrollView>();
    engine::Ref<WarbandPanle> self(this);
    for (const T_base_general& row : general->list) {
        // A substring match: any row whose key contains kLogoKey counts as a logo, and its VALUE
        // serves as the sprite name.
        if (row.KEY.find(kLogoKey) == std::string::npos) continue;
        // The atlas is borrowed from the preview sprite, so the names in the table have to exist
        // in that atlas.
        engine::Ref<UISprite> sprite =
            UITools::AddSprite(IconsParent->gameObject(), SelectIconSpr ? SelectIconSpr->atlas() : nullptr, row.VALUE, kLogoDepth);
        if (!sprite) continue;
        engine::Ref<engine::GameObject> go = sprite->gameObject();
        // OnClickIconSprite reads the object's name back as the chosen logo id, so this name is
        // data and must stay equal to the table's value.
        go->SetName(row.VALUE);
        sprite->autoResizeBoxCollider = true;
        sprite->MakePixelPerfect();
        go->AddComponent<engine::BoxCollider>()->size = engine::Vector3{kLogoWidth, kLogoHeight, 0};
        go->AddComponent<UIButton>()->onClick.push_back(EventDelegate([self] {
            if (self) self->OnClickIconSprite();
        }));
        // Lets a drag that starts on a logo scroll the picker, as the logo's own collider receives
        // the touch.
        go->AddComponent<UIDragScrollView>()->scrollView = scroll;
        IconList->push_back(sprite);
    }
}

void WarbandPanle::OnClickIconSprite() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__OnClickIconSprite_Void__Delegate", this);
    // Set only while a button's click handlers run, so a call from elsewhere finds null and
    // changes nothing.
    UIButton* tapped = UIButton::current;
    if (!tapped) return;
    engine::Ref<UISprite> sprite = tapped->gameObject()->GetComponent<UISprite>();
    Show(SelectIconPanle, false);
    if (SelectIconSpr && sprite) SelectIconSpr->SetSpriteName(sprite->spriteName());
    // Takes the object name given in CreateIcon. This is the value later sent as the logo; the
    // sprite name above only changes the preview.
    SelectIconId = tapped->gameObject()->name();
}

void WarbandPanle::OnClickCreateWar() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__OnClickCreateWar_Void__Delegate", this);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
    // A field the player never touched holds its prompt, as the label shows it; one emptied after an
    // edit holds nothing.
    const std::string name = !WarNameInput             ? std::string()
                             : WarNameInput->untouched() ? WarNameInput->defaultText()
                                                         : WarNameInput->value();
    // The prompt standing in the field counts as no name. A field emptied after an edit is left to
    // the check in _creatClan.
    if (name == Lang("enterWarName")) {
        Pop(Lang("notcreat"), PopTipMsgType::SYSMSG_TYPE_MSGBOX);
        return;
    }
    // ShieldString returns the text with blocked words altered, so any difference means the name
    // contains one. Without a language database this test is skipped.
    if (const DataBase* db = LoadConfigManager::languageDatabase; db && db->ShieldString(name) != name) {
        Pop(Lang("cantUseWords"), PopTipMsgType::SYSMSG_TYPE_MSGBOX);
        return;
    }
    const int32_t price = isChangeWarName ? _changeWarPrice : _createrWarPrice;
    const RoleInfo* role = PlayerManager::characterInfo;
    // With a price of 100, a balance of 99 opens the dialog and 100 goes straight on. Without
    // character info there is nothing to compare and the request proceeds.
    if (role && role->bndyb < price) {
        // The dialog is answered after this method has returned, so the callback owns a copy of
        // the name. Confirming continues with the request: a short balance leads to a question
        // here, not a refusal.
        engine::Ref<WarbandPanle> self(this);
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowDialogTip(
                common::GameTexts::Language("NormalTip", "OutOfCion"),
                [self, name] {
                    if (self) self->_creatClan(name);
                },
                &Nothing, false, false);
        return;
    }
    _creatClan(name);
}

void WarbandPanle::_creatClan(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle___creatClan_String_Void__Delegate", this, name);
    // The code selects the message, so a result of 3 shows the text "notcreat_3". Both the direct
    // path and the confirmed dialog pass through this check.
    if (const int32_t code = UIUtility::verify(name, kMaxNameLength, 1); code != kNameAccepted) {
        Pop(Lang("notcreat_" + std::to_string(code)), PopTipMsgType::SYSMSG_TYPE_RB1);
        return;
    }
    // Creating requires that the player has no band, while renaming skips that test. It is
    // evaluated here because the band may have changed while the dialog was open.
    if (PvpData::Instance().MyWarBandId() == 0 || isChangeWarName) {
        // No logo picked yet and an empty logo id are treated alike. Renaming needs one too,
        // because its request also carries the logo.
        if (!SelectIconId || SelectIconId->empty()) {
            Pop(Lang("nologo"), PopTipMsgType::SYSMSG_TYPE_MIDMSG);
            return;
        }
        // Closes as soon as the request is about to go out, without waiting for the answer.
        Show(CreatePanle, false);
        if (isChangeWarName)
            CservicesDailyActivity::SendChangeWarBand(name, *SelectIconId);
        else
            CservicesDailyActivity::SendCreateWarBand(name, *SelectIconId);
        return;
    }
    // Reached only when creating while a band id is already set.
    Pop(Lang("haveJoinWar"), PopTipMsgType::SYSMSG_TYPE_MIDMSG);
}

void WarbandPanle::OnClickCloseCreat() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__OnClickCloseCreat_Void__Delegate", this);
    Show(CreatePanle, false);
}

void WarbandPanle::OnClickCloseSelectIocn() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__OnClickCloseSelectIocn_Void__Delegate", this);
    Show(SelectIconPanle, false);
}

void WarbandPanle::OnClickOpenApplyList() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__OnClickOpenApplyList_Void__Delegate", this);
    // The panel opens without waiting for the reply; UpdateApplyListData passes newer applications
    // on to it.
    CservicesDailyActivity::SendGetWarBandAppList();
    if (ApplyListClass) ApplyListClass->Show(true);
}

void WarbandPanle::OnClickDeleteWar() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__OnClickDeleteWar_Void__Delegate", this);
    // Without a band there is nothing to disband, so no question is asked.
    if (PvpData::Instance().MyWarBandId() < 1) return;
    // The answers are free functions that hold no reference to the page, so they work even if it
    // has closed meanwhile.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(Lang("DeleteWarTipDes"), &DisbandIfStillLeader, &Nothing, true, true);
}

void WarbandPanle::OnClickQuitWar() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__OnClickQuitWar_Void__Delegate", this);
    // The band is checked before asking; Leave itself sends the request without a further test.
    if (PvpData::Instance().MyWarBandId() < 1) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowDialogTip(Lang("OutWarTipDes"), &Leave, &Nothing, false, true);
}

void WarbandPanle::OnClcikClose() {
    CORV_HOTFIX_HOOK(void, "__WarbandPanle__OnClcikClose_Void__Delegate", this);
    // Goes through ShowPage so that the base class does the hiding; with false nothing is redrawn
    // or requested.
    ShowPage(false);
}
