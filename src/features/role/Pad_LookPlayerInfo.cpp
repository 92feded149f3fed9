/*
 * Runs a panel of toggled pages about one player, whose id is kept in a static. Showing it with an
 * id stores the player and the page and then sets the toggle, whose change handler tells the pages
 * which of them to show. The model takes its own path: an id from the event, or one left waiting
 * before the panel was enabled, goes to RefreshModel, which remembers it so that a later answer
 * rebuilds that player's model only. Disabling the panel switches its toggles and pages off but
 * keeps the player id.
 */
#include "features/role/Pad_LookPlayerInfo.h"

#include <vector>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/LookInfoPage.h"
#include "features/role/Pad_lookInfoData.h"
#include "hotfix/Hook.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"

CORV_TYPE(Pad_LookPlayerInfo, PadBase, engine::Field("InfoPage", &Pad_LookPlayerInfo::InfoPage),
          engine::Field("CloseButton", &Pad_LookPlayerInfo::CloseButton),
          engine::Field("RightTitle", &Pad_LookPlayerInfo::RightTitle),
          engine::Method("Close", &Pad_LookPlayerInfo::Close),
          engine::Method("LeftTogValueChange", &Pad_LookPlayerInfo::LeftTogValueChange));

void Pad_LookPlayerInfo::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_LookPlayerInfo__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    if (msg.msgId != uint16_t(PadLookInfoEvents::RefrehModel)) return;
    // The payload type is checked at run time, so a message with this id but another payload is
    // logged and dropped, not misread.
    auto* m = dynamic_cast<MsgOneParam<int>*>(&msg);
    if (!m) {
        engine::LogError("Pad_LookPlayerInfo: RefrehModel carries no int player id");
        return;
    }
    RefreshModel(m->Data());
}

void Pad_LookPlayerInfo::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_LookPlayerInfo__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    SetMask(false);
    ResetTog();
}

void Pad_LookPlayerInfo::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_LookPlayerInfo__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    if (RightTitle) RightTitle->SetText(common::GameTexts::Language("character", "translate"));
}

void Pad_LookPlayerInfo::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_LookPlayerInfo__Awake_Void__Delegate", this);
    // Only the first toggle and the first child panel are mapped, both to INFO. When one is
    // missing its map stays empty, and the loops in OpenPage and ResetTog simply have nothing to
    // do.
    if (!Toggles.empty()) _leftUiToggles[PlayerInfoTogEnum::INFO] = Toggles.front();
    if (!ChildPanel.empty() && ChildPanel.front())
        if (engine::Ref<PageBase> page = ChildPanel.front()->GetComponent<PageBase>()) _childPages[PlayerInfoTogEnum::INFO] = page;
    if (InfoPage) InfoPage->InitPage();
    PadBase::Awake();
}

void Pad_LookPlayerInfo::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_LookPlayerInfo__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    SetMask(true);
    // Ids left from an earlier enable are dropped first, so that none is registered twice. The
    // call gets a copy of the list and so does not read from the one it may be changing.
    if (!msgIds().empty()) UnRegistSelf(this, std::vector<uint16_t>(msgIds()));
    RegistMsgId<PadLookInfoEvents>();
    // An id may have been stored while the panel was not there to hear the event. Zero means that
    // none is waiting.
    if (Pad_lookInfoData::PlayerId > 0) RefreshModel(Pad_lookInfoData::PlayerId);
}

std::string Pad_LookPlayerInfo::GetCallBackUrl() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_LookPlayerInfo__GetCallBackUrl_String__Delegate", this);
    // On page INFO, which is 0, with player 1234 this gives "openui_lookinfo_0_1234".
    needCallBackUrl = common::StringFormat::Format("openui_lookinfo_{0}_{1}", int(_curTogEnum), _cid);
    return needCallBackUrl;
}

void Pad_LookPlayerInfo::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_LookPlayerInfo__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
}

void Pad_LookPlayerInfo::ShowPad(bool isShow, int cid, int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_LookPlayerInfo__ShowPad_Boolean_Int32_Int32_Void__Delegate", this, isShow, cid, type);
    PadBase::ShowPad(isShow, type);
    // The player must be stored before the toggle is set below, because the toggle's handler
    // passes _cid on to the pages.
    _cid = cid;
    _curTogEnum = PlayerInfoTogEnum(type);
    CurrentToggleIndex = type;
    SetCurrentToggle(type);
}

void Pad_LookPlayerInfo::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_LookPlayerInfo__Close_Void__Delegate", this);
    ShowPad(false);
}

void Pad_LookPlayerInfo::LeftTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_LookPlayerInfo__LeftTogValueChange_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // Only the toggle that is now on, and that belongs to this panel's group, is followed; the one
    // being switched off is ignored.
    if (!t || !t->value() || t->group != kToggleGroup) return;
    if (t->gameObject()->name() == "Info") {
        _curTogEnum = PlayerInfoTogEnum::INFO;
        OpenPage(PlayerInfoTogEnum::INFO);
    } else {
        // A toggle with another name opens the page already current and leaves _curTogEnum alone.
        OpenPage(_curTogEnum);
    }
}

void Pad_LookPlayerInfo::OpenPage(PlayerInfoTogEnum tog) {
    CORV_HOTFIX_HOOK(void, "__Pad_LookPlayerInfo__OpenPage_PlayerInfoTogEnum_Void__Delegate", this, tog);
    // Each page is called, the matching one with true and the others with false, so opening one
    // page also closes the rest.
    for (auto& [key, page] : _childPages)
        if (page) page->ShowPage(key == tog, _cid);
}

void Pad_LookPlayerInfo::RefreshModel(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_LookPlayerInfo__RefreshModel_Int32_Void__Delegate", this, id);
    // Returning here leaves a waiting id in Pad_lookInfoData, so the next enable tries it again.
    // It is set to 0 only after the page has been given the id.
    if (!InfoPage) return;
    playID = id;
    InfoPage->SetGuiModel(id);
    Pad_lookInfoData::PlayerId = 0;
}

void Pad_LookPlayerInfo::TryRefreshModel(int id) {
    CORV_HOTFIX_HOOK(void, "__Pad_LookPlayerInfo__TryRefreshModel_Int32_Void__Delegate", this, id);
    // After RefreshModel(42), an answer about 42 rebuilds the model and one about 43 is ignored.
    if (id != playID || !InfoPage) return;
    InfoPage->SetGuiModel(id);
}

void Pad_LookPlayerInfo::ResetTog() {
    CORV_HOTFIX_HOOK(void, "__Pad_LookPlayerInfo__ResetTog_Void__Delegate", this);
    _curTogEnum = PlayerInfoTogEnum::INFO;
    for (auto& [key, toggle] : _leftUiToggles)
        if (toggle) toggle->Set(false, true);
    for (auto& [key, page] : _childPages)
        if (page) page->gameObject()->SetActive(false);
}
