#include "hotfix/manager/GeneralPadScriptBehaviour.h"

#include "engine/Log.h"
#include "hotfix/manager/GeneralPadBase.h"

namespace ILH {

GeneralPadScriptBehaviour::~GeneralPadScriptBehaviour() = default;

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

}  // namespace ILH
