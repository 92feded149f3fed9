/*
 * Forwards calls of the widget helpers to functions that were installed beforehand. The setters
 * store each function in one shared object, and the matching call looks it up there every time, so
 * a later installation takes effect at once. When a function is absent, the style and keyboard
 * calls log a warning, while the head-show lookup just returns nothing. No lock guards the shared
 * object, so installing must not overlap with calls from another thread.
 */
#include "common/WidgetServices.h"

#include "engine/Log.h"
#include "hotfix/Hook.h"

namespace common {
namespace {

struct Installed {
    WidgetServices::LabelStyle changeFontStyle, transfromFont;
    WidgetServices::HeadShowLookup headShow;
    WidgetServices::NumKeyBoard numKeyBoard;
};
// Built on first use, so a setter may run even during static initialisation of another source
// file.
Installed& S() {
    static Installed s;
    return s;
}

}  // namespace

// Replaces the earlier function; passing an empty one brings back the logged fallback.
void WidgetServices::SetChangeFontStyle(LabelStyle f) {
    CORV_HOTFIX_HOOK(void, "__WidgetServices__SetChangeFontStyle_Action_Void__Delegate", nullptr, f);
    S().changeFontStyle = std::move(f);
}
void WidgetServices::SetTransfromFont(LabelStyle f) {
    CORV_HOTFIX_HOOK(void, "__WidgetServices__SetTransfromFont_Action_Void__Delegate", nullptr, f);
    S().transfromFont = std::move(f);
}
void WidgetServices::SetHeadShow(HeadShowLookup f) {
    CORV_HOTFIX_HOOK(void, "__WidgetServices__SetHeadShow_Func_Void__Delegate", nullptr, f);
    S().headShow = std::move(f);
}
void WidgetServices::SetNumKeyBoard(NumKeyBoard f) {
    CORV_HOTFIX_HOOK(void, "__WidgetServices__SetNumKeyBoard_Action_Void__Delegate", nullptr, f);
    S().numKeyBoard = std::move(f);
}

void WidgetServices::ChangeFontStyle(UILabel& lab, std::string_view name) {
    CORV_HOTFIX_HOOK(void, "__WidgetServices__ChangeFontStyle_Object_String_Void__Delegate", nullptr, &lab, name);
    if (S().changeFontStyle) S().changeFontStyle(lab, name);
    else engine::LogWarningF("label style \"{}\" not applied: no style service installed", name);
}

void WidgetServices::TransfromFont(UILabel& lab, std::string_view preset) {
    CORV_HOTFIX_HOOK(void, "__WidgetServices__TransfromFont_Object_String_Void__Delegate", nullptr, &lab, preset);
    if (S().transfromFont) S().transfromFont(lab, preset);
    else engine::LogWarningF("label preset \"{}\" not applied: no style service installed", preset);
}

std::optional<WidgetServices::HeadShowRow> WidgetServices::HeadShow(std::string_view id) {
    CORV_HOTFIX_HOOK(std::optional<WidgetServices::HeadShowRow>,
                     "__WidgetServices__HeadShow_String_HeadShowRow__Delegate", nullptr, id);
    // An empty result does not tell the caller whether the lookup found no row or was not
    // installed.
    if (S().headShow) return S().headShow(id);
    return std::nullopt;
}

void WidgetServices::ShowNumKeyBoard(engine::Ref<UILabel> lab, int min, int max, std::function<void()> action,
                                     int posx, int posy) {
    CORV_HOTFIX_HOOK(void, "__WidgetServices__ShowNumKeyBoard_Object_Int32_Int32_Action_Int32_Int32_Void__Delegate",
                     nullptr, lab, min, max, action, posx, posy);
    // Without a keyboard the action is dropped and does not run, so callers must not count on it.
    if (S().numKeyBoard) S().numKeyBoard(lab, min, max, std::move(action), posx, posy);
    else engine::LogWarning("number keyboard not shown: no tip service installed");
}

}  // namespace common
