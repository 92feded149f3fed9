/*
 * Shows one day of log entries in a single label: SetLog writes the day, stores its own copy of
 * the lines and has UpdateData join them.
 */
#include "features/guild/panels/template_log_line.h"

#include "engine/object/TypeRegistry.h"
#include "features/guild/panels/ClanPageKit.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

CORV_TYPE(template_log_line, engine::Behaviour, engine::Field("date", &template_log_line::date),
          engine::Field("log", &template_log_line::log));

void template_log_line::SetLog(const std::string& datetime, const std::vector<std::string>& data) {
    CORV_HOTFIX_HOOK(void, "__template_log_line__SetLog_String_List_Void__Delegate", this, datetime, data);
    clanpage::Text(date, datetime);
    _data = data;
    UpdateData();
}

void template_log_line::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__template_log_line__UpdateData_Void__Delegate", this);
    // Without lines the label is left as it was.
    if (_data.empty()) return;
    std::string text;
    // The break goes before every line but the first, so "a" and "b" give "a\nb".
    for (size_t i = 0; i < _data.size(); ++i) text += (i ? "\n" : "") + _data[i];
    clanpage::Text(log, std::move(text));
}
