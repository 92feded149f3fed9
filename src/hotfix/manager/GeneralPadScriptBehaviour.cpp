#include "hotfix/manager/GeneralPadScriptBehaviour.h"

#include "engine/Log.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "engine/object/Transform.h"
#include "hotfix/manager/GeneralPadBase.h"

namespace ILH {

GeneralPadScriptBehaviour::~GeneralPadScriptBehaviour() = default;

engine::Behaviour* GeneralPadScriptBehaviour::HostBehaviour() const { return Parent; }

void GeneralPadScriptBehaviour::OnInit() { engine::LogInfo(ToString() + " OnInit"); }
void GeneralPadScriptBehaviour::Awake() { engine::LogInfo(ToString() + " Awake"); }
void GeneralPadScriptBehaviour::Start() { engine::LogInfo(ToString() + " Start"); }
void GeneralPadScriptBehaviour::OnDestroy() { engine::LogInfo(ToString() + " OnDestroy"); }
void GeneralPadScriptBehaviour::OnShowPad(bool isShow) { BaseShowPad(isShow); }
void GeneralPadScriptBehaviour::OnShowPad(bool isShow, int type) { BaseShowPad(isShow, type); }
void GeneralPadScriptBehaviour::OnUIEvent(const std::string&, engine::Object*, engine::Object*, engine::Object*) {
    engine::LogInfo(ToString() + " OnUIEvent/4");
}

void GeneralPadScriptBehaviour::ShowPad(bool isShow) {
    if (Parent) Parent->ShowPad(isShow);
}
void GeneralPadScriptBehaviour::ShowPad(bool isShow, int type) {
    if (Parent) Parent->ShowPad(isShow, type);
}
void GeneralPadScriptBehaviour::BaseShowPad(bool isShow) {
    if (Parent) Parent->BaseShowPadPlain(isShow);
}
void GeneralPadScriptBehaviour::BaseShowPad(bool isShow, int type) {
    if (Parent) Parent->BaseShowPad(isShow, type);
}
bool GeneralPadScriptBehaviour::IsShow() const { return Parent && Parent->IsShow(); }
void GeneralPadScriptBehaviour::TogglePad() {
    if (Parent) Parent->TogglePad();
}
void GeneralPadScriptBehaviour::BaseCheckRedPoint() {
    if (Parent) Parent->BaseCheckRedPoint();
}
void GeneralPadScriptBehaviour::BaseOnEnable() {
    if (Parent) Parent->BaseEnable();
}
void GeneralPadScriptBehaviour::BaseOnDisable() {
    if (Parent) Parent->BaseDisable();
}
void GeneralPadScriptBehaviour::BaseOnDestroy() {
    if (Parent) Parent->BaseDestroy();
}
void GeneralPadScriptBehaviour::DelayAction(int frames, std::function<void()> action) {
    if (Parent) Parent->DelayAction(frames, std::move(action));
}
void GeneralPadScriptBehaviour::DelayAction(KrellActionUtils::YieldDelay wait, std::function<void()> action) {
    if (Parent) Parent->DelayAction(wait, std::move(action));
}
void GeneralPadScriptBehaviour::DelayAction(KrellActionUtils::YieldDelay wait, std::function<void()> inTimeAction,
                                            std::function<void()> onTimeAction) {
    if (Parent) Parent->DelayAction(wait, std::move(inTimeAction), std::move(onTimeAction));
}
void GeneralPadScriptBehaviour::DelayActionSeconds(float seconds, std::function<void()> action) {
    if (Parent) Parent->DelayActionSeconds(seconds, std::move(action));
}
void GeneralPadScriptBehaviour::AddRedMask(engine::Transform* tm, bool state) {
    if (Parent && tm) Parent->AddRedMask(engine::Ref<engine::Transform>(tm), state, 1.0f);
}
void GeneralPadScriptBehaviour::RemoveRedMask(engine::Transform* tm) {
    if (Parent && tm) Parent->RemoveRedMask(engine::Ref<engine::Transform>(tm));
}
bool GeneralPadScriptBehaviour::HaveRedMask(engine::Transform* tm) {
    return Parent && tm && Parent->HaveRedMask(engine::Ref<engine::Transform>(tm));
}
std::shared_ptr<UIAtlas> GeneralPadScriptBehaviour::GetSelfUIAtlas(const std::string& name) const {
    return Parent ? Parent->GetSelfUIAtlas(name) : nullptr;
}
void GeneralPadScriptBehaviour::SendMsg(CorvEventFrame::MsgBase& msg) {
    if (Parent) CorvEventFrame::UIBase::SendMsg(msg);
}
void GeneralPadScriptBehaviour::RegistMsgId(std::vector<std::uint16_t> ids) {
    if (Parent) Parent->RegistMsgId(std::move(ids));
}
int GeneralPadScriptBehaviour::CurrentToggleIndex() const { return Parent ? Parent->CurrentToggleIndex : 0; }
void GeneralPadScriptBehaviour::SetCurrentToggleIndex(int index) {
    if (Parent) Parent->CurrentToggleIndex = index;
}
const std::vector<engine::Ref<UIToggle>>* GeneralPadScriptBehaviour::Toggles() const {
    return Parent ? &Parent->Toggles : nullptr;
}
const std::vector<engine::Ref<engine::GameObject>>* GeneralPadScriptBehaviour::ChildPanel() const {
    return Parent ? &Parent->ChildPanel : nullptr;
}
void GeneralPadScriptBehaviour::RegisterMessage(const std::string& msgName, std::function<void()> handler) {
    if (!Parent) {
        engine::LogInfo("RegisterMessage Parent is null. " + msgName);
        return;
    }
    Parent->RegisterMessage(msgName, std::move(handler));
}

}  // namespace ILH
