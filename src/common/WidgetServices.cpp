#include "common/WidgetServices.h"

#include "engine/Log.h"

namespace common {
namespace {

struct Installed {
    WidgetServices::LabelStyle changeFontStyle, transfromFont;
    WidgetServices::HeadShowLookup headShow;
    WidgetServices::NumKeyBoard numKeyBoard;
};
Installed& S() {
    static Installed s;
    return s;
}

}  // namespace

void WidgetServices::SetChangeFontStyle(LabelStyle f) { S().changeFontStyle = std::move(f); }
void WidgetServices::SetTransfromFont(LabelStyle f) { S().transfromFont = std::move(f); }
void WidgetServices::SetHeadShow(HeadShowLookup f) { S().headShow = std::move(f); }
void WidgetServices::SetNumKeyBoard(NumKeyBoard f) { S().numKeyBoard = std::move(f); }

void WidgetServices::ChangeFontStyle(UILabel& lab, std::string_view name) {
    if (S().changeFontStyle) S().changeFontStyle(lab, name);
    else engine::LogWarningF("label style \"{}\" not applied: no style service installed", name);
}

void WidgetServices::TransfromFont(UILabel& lab, std::string_view preset) {
    if (S().transfromFont) S().transfromFont(lab, preset);
    else engine::LogWarningF("label preset \"{}\" not applied: no style service installed", preset);
}

std::optional<WidgetServices::HeadShowRow> WidgetServices::HeadShow(std::string_view id) {
    if (S().headShow) return S().headShow(id);
    return std::nullopt;
}

void WidgetServices::ShowNumKeyBoard(engine::Ref<UILabel> lab, int min, int max, std::function<void()> action,
                                     int posx, int posy) {
    if (S().numKeyBoard) S().numKeyBoard(lab, min, max, std::move(action), posx, posy);
    else engine::LogWarning("number keyboard not shown: no tip service installed");
}

}  // namespace common
