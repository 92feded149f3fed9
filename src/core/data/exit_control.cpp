/*
 * Polls the Escape key and opens the box tip with two answers, one that quits the program and one
 * that hides the box again. Both the box and the font come from the scene, and the code copes with
 * either being absent.
 */
#include "core/data/exit_control.h"

#include "common/StringFormat.h"
#include "config/DataBase.h"
#include "session/LoginSession.h"
#include "engine/input/Input.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/UIToolBoxTip.h"
#include "uikit/UIFont.h"

CORV_TYPE(exit_control, engine::Behaviour, engine::Field("toolbox", &exit_control::toolbox),
          engine::Field("font", &exit_control::font), engine::Method("ShowExit", &exit_control::ShowExit),
          engine::Method("OnClickClose", &exit_control::OnClickClose));

// A newer prompt takes the place of an older one.
exit_control::exit_control() { instance_ = this; }

exit_control::~exit_control() {
    // An older prompt that goes after a newer one was made must not clear the newer one's entry.
    if (instance_ == this) instance_ = nullptr;
}

exit_control* exit_control::instance() {
    CORV_HOTFIX_HOOK(exit_control*, "__exit_control__get_instance_Object__Delegate", nullptr);
    return instance_;
}

void exit_control::Update() {
    CORV_HOTFIX_HOOK(void, "__exit_control__Update_Void__Delegate", this);
    if (engine::Input::GetKey(engine::KeyCode::Escape)) ShowExit();
}

void exit_control::ShowExit() {
    CORV_HOTFIX_HOOK(void, "__exit_control__ShowExit_Void__Delegate", this);
    if (!toolbox) return;
    const DataBase* db = LoginSession::database();
    // Without a database or a login session the box still opens, with empty strings in place of
    // the missing texts.
    const std::string text = db ? db->GetLanguagePark("game", "quit") : std::string();
    const std::string gameName = LoginSession::instance ? LoginSession::instance->GameName : std::string();
    toolbox->Show("你确定要退出吗？", common::StringFormat::Format(text, gameName), [] { engine::Device::Quit(); },
                  [self = engine::Ref<exit_control>(this)] {
                      if (self) self->OnClickClose();
                  });
}

void exit_control::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__exit_control__OnClickClose_Void__Delegate", this);
    if (toolbox) toolbox->gameObject()->SetActive(false);
}

void exit_control::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__exit_control__OnDestroy_Void__Delegate", this);
    // The font is shared and may outlive this prompt, so its replacement is cleared before the
    // reference is dropped.
    if (font) font->replacement = nullptr;
    font = nullptr;
}
