#pragma once
// What the guild home and guild list pages do the same way: the guild data object, language
// texts, the click sound, mid-screen tips, showing objects, the logo of a guild, the row
// backgrounds, tap bindings, and the instancing of list rows that are reused, never destroyed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/tips/TipType.h"
#include "uikit/UIEventListener.h"

class ClanData;
class UILabel;
class UISprite;

namespace clanhome {

ClanData* Clan();
std::string Lang(std::string_view group, std::string_view key);
void Click();
void Tip(const std::string& text, PopTipMsgType type = PopTipMsgType::SYSMSG_TYPE_MIDMSG);
void SetText(const engine::Ref<UILabel>& label, std::string text);
void Show(const engine::Ref<engine::GameObject>& go, bool show);
// The sprite of a general row named logo, kept unchanged without the row.
void SetLogo(const engine::Ref<UISprite>& sprite, const std::string& logo);
// The dark row background on odd indexes, the light one on even ones.
void SetRowBg(const engine::Ref<UISprite>& sprite, int index);
// C#-style trim of leading and trailing white space.
std::string Trim(std::string_view text);
// Makes rows from the template under the parent until count rows exist; new rows have scale 1.
template <class T>
void GrowRows(std::vector<engine::Ref<T>>& rows, size_t count, const engine::Ref<engine::GameObject>& tmpl,
              const engine::Ref<engine::GameObject>& parent);
engine::Ref<engine::GameObject> MakeRow(const engine::Ref<engine::GameObject>& tmpl,
                                        const engine::Ref<engine::GameObject>& parent);

// A tap on go calls fn on self while self exists; a second binding replaces the first.
template <class T>
void Bind(const engine::Ref<engine::GameObject>& go, engine::Ref<T> self, void (T::*fn)()) {
    if (!go) return;
    UIEventListener::Get(go)->onClick = [self, fn](engine::Ref<engine::GameObject>) {
        if (self) (self.get()->*fn)();
    };
}

template <class T>
void GrowRows(std::vector<engine::Ref<T>>& rows, size_t count, const engine::Ref<engine::GameObject>& tmpl,
              const engine::Ref<engine::GameObject>& parent) {
    while (rows.size() < count) {
        engine::Ref<engine::GameObject> go = MakeRow(tmpl, parent);
        engine::Ref<T> row = go ? go->GetComponent<T>() : engine::Ref<T>();
        if (!row) return;  // logged by MakeRow or a template without the row component
        rows.push_back(row);
    }
}

}  // namespace clanhome
