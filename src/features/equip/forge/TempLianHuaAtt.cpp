/*
 * Shows one refine line and keeps its lock choice in the local settings. SetData takes over the
 * attribute and then refreshes the open state, the attribute texts and the lock, in that order,
 * from the stored fields. The gain tip runs apart from this: SetAddTipShow sets an end time, and
 * Update or CloseAddTip hides the tip again. The tip formats its number with the config row found
 * by SetAttInfo, so SetData should come first.
 */
#include "features/equip/forge/TempLianHuaAtt.h"

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;

CORV_TYPE(TempLianHuaAtt, engine::Behaviour, Field("LockBoxObj", &TempLianHuaAtt::LockBoxObj),
          Field("SelectLock", &TempLianHuaAtt::SelectLock), Field("OpenBtnObj", &TempLianHuaAtt::OpenBtnObj),
          Field("GrayOpenBtnObj", &TempLianHuaAtt::GrayOpenBtnObj), Field("OpenBtnName", &TempLianHuaAtt::OpenBtnName),
          Field("GrayOpenBtnName", &TempLianHuaAtt::GrayOpenBtnName), Field("LockDes", &TempLianHuaAtt::LockDes),
          Field("ProIcon", &TempLianHuaAtt::ProIcon), Field("ProName", &TempLianHuaAtt::ProName),
          Field("ProNum", &TempLianHuaAtt::ProNum), Field("QuJianDes", &TempLianHuaAtt::QuJianDes),
          Field("AttDes", &TempLianHuaAtt::AttDes), Field("ProAddObj", &TempLianHuaAtt::ProAddObj),
          Field("ProAddNum", &TempLianHuaAtt::ProAddNum));

namespace {

// The gain tip lasts this many server seconds and is checked at most once a real second.
constexpr int32_t kAddTipSeconds = 5;
constexpr float kCheckEvery = 1.0f;

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

std::string Text(const char* group, const std::string& key) { return common::GameTexts::Language(group, key); }

std::string FighterId() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->fighterId : std::string();
}

}  // namespace

std::string TempLianHuaAtt::LockKey(int32_t pos, int32_t index) {
    CORV_HOTFIX_HOOK(std::string, "__TempLianHuaAtt__LockKey_Int32_Int32_String__Delegate", nullptr, pos, index);
    return common::StringFormat::Format("{0}_{1}_{2}", FighterId(), pos, index);
}

void TempLianHuaAtt::Start() {
    CORV_HOTFIX_HOOK(void, "__TempLianHuaAtt__Start_Void__Delegate", this);
    SetText(OpenBtnName, Text("buildlianhua", "lianhuakaiqi"));
    SetText(GrayOpenBtnName, Text("buildlianhua", "lianhuakaiqi"));
    SetText(LockDes, Text("buildlianhua", "lianhuasuoding"));
}

void TempLianHuaAtt::Update() {
    CORV_HOTFIX_HOOK(void, "__TempLianHuaAtt__Update_Void__Delegate", this);
    if (!isCounting) return;
    const float now = engine::Time().realtimeSinceStartup();
    // Two clocks are at work: real time spaces out the checks, server time decides the end. A tip
    // started at server second 100 has _endTime 105 and goes at the first check that reads 105 or
    // more, so it can stay up to about a second longer.
    if (now - cacheTime <= kCheckEvery) return;
    if (TimerManager::Main().GetServerSeconds() >= _endTime) {
        Show(ProAddObj, false);
        isCounting = false;
    }
    // The time is taken only when a check was made; taking it every frame would keep the
    // difference under a second and the tip would never close.
    cacheTime = now;
}

void TempLianHuaAtt::SetData(int32_t pos, int32_t index, const Com::Message::SuccinctProMsg* data, bool isOpen) {
    CORV_HOTFIX_HOOK(void, "__TempLianHuaAtt__SetData_Int32_Int32_SuccinctProMsg_Boolean_Void__Delegate", this, pos,
                     index, data, isOpen);
    // The fields must be set before the three calls below: the open state and the texts read
    // _attType, and the lock key is built from _eqpPos and _proIndex.
    if (data) {
        _attType = data->pro();
        _attValue = data->value();
        _attColor = data->colorid();
        _eqpPos = pos;
        _proIndex = index;
    } else {
        _attType = _attValue = _attColor = _eqpPos = _proIndex = 0;
    }
    SetAttOpenState(isOpen);
    SetAttInfo();
    InitProLockState();
}

void TempLianHuaAtt::SetAttOpenState(bool isOpen) {
    CORV_HOTFIX_HOOK(void, "__TempLianHuaAtt__SetAttOpenState_Boolean_Void__Delegate", this, isOpen);
    _isOpen = isOpen;
    SetLockBoxActive();
    // A closed line asks to be opened, an open line with an attribute needs no hint, and an open
    // line without one says so.
    if (!isOpen)
        SetText(AttDes, Text("EquipSuccinct", "pleaseopen"));
    else if (_attType != 0)
        SetText(AttDes, "");
    else
        SetText(AttDes, Text("EquipSuccinct", "nopro"));
}

void TempLianHuaAtt::SetAttInfo() {
    CORV_HOTFIX_HOOK(void, "__TempLianHuaAtt__SetAttInfo_Void__Delegate", this);
    const auto* table = LoadConfigManager::FighterPropertyContainer;
    // The row is looked up afresh on each call, so a line that loses its attribute also loses the
    // old row. Type 0 means no attribute and is blanked quietly; an unknown type is blanked too,
    // but logged.
    _fitCof = _attType != 0 && table ? table->dictInt.Get(_attType) : nullptr;
    if (_attType != 0 && !_fitCof) engine::LogErrorF("TempLianHuaAtt: no fighter property {}", _attType);
    if (!_fitCof) {
        SetText(ProNum, "");
        SetText(ProName, "");
        SetText(QuJianDes, "");
        if (ProIcon) ProIcon->SetSpriteName("默认空");
        return;
    }
    // The grade picks a text that is put in front of the value, type and name texts. Value 25, for
    // instance, shows as that text, a plus sign and 25 as formatted for the attribute. Name and
    // type texts are keyed by the row's TYPE, not by _attType.
    const std::string color = Text("EquipSuccinct", "color_" + std::to_string(_attColor));
    const std::string type = std::to_string(_fitCof->TYPE);
    SetText(ProNum, color + "+" + UIUtility::GetAttStrByData(_fitCof, float(_attValue), false));
    SetText(QuJianDes, color + Text("EquipSuccinct", "type_" + type));
    SetText(ProName, color + Text("buildequip", "property_" + type));
    if (ProIcon) ProIcon->SetSpriteName(_fitCof->ICON);
}

void TempLianHuaAtt::InitProLockState() {
    CORV_HOTFIX_HOOK(void, "__TempLianHuaAtt__InitProLockState_Void__Delegate", this);
    const std::string stored = engine::Settings::GetString(LockKey(_eqpPos, _proIndex));
    // Only a stored "1" counts as locked. SetLockState writes the result straight back, so after
    // loading the key holds "1" or "0".
    SetLockState(stored == "1");
}

void TempLianHuaAtt::SetLockState(bool isLock) {
    CORV_HOTFIX_HOOK(void, "__TempLianHuaAtt__SetLockState_Boolean_Void__Delegate", this, isLock);
    _isLock = isLock;
    Show(SelectLock, isLock);
    // The key comes from the current slot and line, so SetData must have set them before a lock is
    // changed.
    engine::Settings::SetString(LockKey(_eqpPos, _proIndex), isLock ? "1" : "0");
}

void TempLianHuaAtt::SetLockBoxActive() {
    CORV_HOTFIX_HOOK(void, "__TempLianHuaAtt__SetLockBoxActive_Void__Delegate", this);
    // The box needs an open line, an attribute and _isGaoJi off. It is worked out again whenever
    // SetAttOpenState or SetGaoJiState changes an input. Hiding it leaves _isLock and the stored
    // choice as they are.
    Show(LockBoxObj, _isOpen && _attType != 0 && !_isGaoJi);
}

void TempLianHuaAtt::SetOpenButtonGray(bool isGray, bool isOpen) {
    CORV_HOTFIX_HOOK(void, "__TempLianHuaAtt__SetOpenButtonGray_Boolean_Boolean_Void__Delegate", this, isGray, isOpen);
    // A closed line shows exactly one of the two buttons and an open line neither. The decision
    // uses the isOpen argument, not _isOpen.
    Show(OpenBtnObj, !isOpen && !isGray);
    Show(GrayOpenBtnObj, !isOpen && isGray);
}

void TempLianHuaAtt::SetGaoJiState(bool isGaoJi) {
    CORV_HOTFIX_HOOK(void, "__TempLianHuaAtt__SetGaoJiState_Boolean_Void__Delegate", this, isGaoJi);
    _isGaoJi = isGaoJi;
    SetLockBoxActive();
}

void TempLianHuaAtt::SetAddTipShow(int32_t num) {
    CORV_HOTFIX_HOOK(void, "__TempLianHuaAtt__SetAddTipShow_Int32_Void__Delegate", this, num);
    // Calling this again while a tip is up restarts the five seconds with the new number.
    _endTime = TimerManager::Main().GetServerSeconds() + kAddTipSeconds;
    isCounting = true;
    Show(ProAddObj, true);
    // Without a config row the plain number is shown.
    SetText(ProAddNum, _fitCof ? UIUtility::GetAttStrByData(_fitCof, float(num), false) : std::to_string(num));
}

void TempLianHuaAtt::CloseAddTip() {
    CORV_HOTFIX_HOOK(void, "__TempLianHuaAtt__CloseAddTip_Void__Delegate", this);
    // Ends the tip at once; with isCounting off, Update returns straight away.
    _endTime = 0;
    isCounting = false;
    Show(ProAddObj, false);
}
