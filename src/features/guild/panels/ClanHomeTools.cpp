/*
 * Small helpers for guild pages that tolerate absent objects: a null label, sprite, manager or
 * table makes the call do nothing, so pages can call them without testing first. Trim and MakeRow
 * do the real work, cleaning UTF-8 text and cloning list rows.
 */
#include "features/guild/panels/ClanHomeTools.h"

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/guild/ClanData.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"

namespace clanhome {

// The pointer is borrowed from GameDataManager, which keeps ownership; it can be null, so test it
// before use.
ClanData* Clan() {
    return GameDataManager::clanData.get();
}

std::string Lang(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void Click() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void Tip(const std::string& text, PopTipMsgType type) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowPopTipMessage(text, type, TipType::TYPE_NONE, 0);
}

void SetText(const engine::Ref<UILabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}

// The logo is a key into the general table, and the row's VALUE is the sprite name. An unknown key
// leaves the sprite as it was.
void SetLogo(const engine::Ref<UISprite>& sprite, const std::string& logo) {
    const auto* general = LoadConfigManager::generalContainer;
    if (!sprite || !general) return;
    if (const T_base_general* row = general->dict.Get(logo)) sprite->SetSpriteName(row->VALUE);
}

void SetRowBg(const engine::Ref<UISprite>& sprite, int index) {
    // Rows alternate from a light strip: index 0 is light, 1 dark, 2 light.
    if (sprite) sprite->SetSpriteName(index % 2 == 1 ? "底条深（细）" : "底条浅（细）");
}

// Each lambda returns the byte length of one blank at its end of the text, or 0 for none, and the
// loops cut until they get 0. An ideographic space followed by a plain one loses 3 bytes, then 1.
// Text made only of blanks ends up empty, which also returns 0 and stops the loops.
std::string Trim(std::string_view text) {
    // White space as .NET's Trim knows it among the characters a notice holds: ASCII blanks,
    // the no-break space and the ideographic space.
    auto lead = [](std::string_view t) -> size_t {
        if (t.empty()) return 0;
        const unsigned char c = static_cast<unsigned char>(t[0]);
        if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
        if (t.substr(0, 2) == "\xC2\xA0") return 2;
        if (t.substr(0, 3) == "\xE3\x80\x80") return 3;
        return 0;
    };
    auto trail = [](std::string_view t) -> size_t {
        if (t.empty()) return 0;
        const unsigned char c = static_cast<unsigned char>(t.back());
        if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
        // The size test is needed here, unlike in lead: substr clamps a length that is too long,
        // but size() - 2 on a one-byte text would wrap round and make substr throw.
        if (t.size() >= 2 && t.substr(t.size() - 2) == "\xC2\xA0") return 2;
        if (t.size() >= 3 && t.substr(t.size() - 3) == "\xE3\x80\x80") return 3;
        return 0;
    };
    while (size_t n = lead(text)) text.remove_prefix(n);
    while (size_t n = trail(text)) text.remove_suffix(n);
    // The view points into the caller's text, so the result is copied out.
    return std::string(text);
}

// Returns an empty reference when the template or parent is missing or the copy fails, so callers
// must test the row before filling it.
engine::Ref<engine::GameObject> MakeRow(const engine::Ref<engine::GameObject>& tmpl,
                                        const engine::Ref<engine::GameObject>& parent) {
    if (!tmpl || !parent) {
        engine::LogError("guild page: a list row needs its template and its parent");
        return {};
    }
    engine::Ref<engine::GameObject> go = engine::Instantiate(tmpl, parent->transform());
    if (!go) return {};
    go->transform()->SetLocalScale(engine::Vector3{1, 1, 1});
    // Makes the row visible even when its template is kept inactive.
    go->SetActive(true);
    return go;
}

}  // namespace clanhome
