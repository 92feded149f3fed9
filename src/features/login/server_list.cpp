/*
 * Fills one row of the server list and enters that server when the row is clicked. UpdateData
 * keeps a copy of the server's record and combines it with the player's logins and the recommended
 * list held in LoginSession; OnClickServer later hands the stored copy to
 * LoginSession::EnterServer.
 */
#include "features/login/server_list.h"

#include <nlohmann/json.hpp>

#include "common/DateTime.h"
#include "common/TimerManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "session/JsonFields.h"
#include "session/LoginSession.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"

CORV_TYPE(server_list, engine::Behaviour, Field("servername", &server_list::servername),
          Field("servername2", &server_list::servername2), Field("corner", &server_list::corner),
          Field("cornericon", &server_list::cornericon), Field("stateIcon", &server_list::stateIcon),
          Field("hasCharacter", &server_list::hasCharacter), Field("characterlvl", &server_list::characterlvl),
          Field("headicon", &server_list::headicon), engine::Method("OnClickServer", &server_list::OnClickServer));

using corv::jsonfields::IntField;
using corv::jsonfields::TextField;

namespace {

// Tolerates an unbound widget and calls SetActive only when the state really changes.
template <class T>
void Show(const engine::Ref<T>& c, bool on) {
    if (!c) return;
    engine::Ref<engine::GameObject> go = c->gameObject();
    if (go && go->activeSelf() != on) go->SetActive(on);
}

template <class T>
void Text(const engine::Ref<T>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Sprite(const engine::Ref<UISprite>& sprite, const std::string& name) {
    if (sprite) sprite->SetSpriteName(name);
}

}  // namespace

server_list::server_list() = default;
server_list::~server_list() = default;

void server_list::UpdateData(const nlohmann::json& record) {
    CORV_HOTFIX_HOOK(void, "__server_list__UpdateData_Object_Void__Delegate", this, &record);
    // A null record leaves the row, and the server a click would enter, as they were.
    if (record.is_null()) return;
    data = std::make_unique<nlohmann::json>(record);
    const std::string site = TextField(record, "siteName");
    const int32_t no = int32_t(IntField(record, "serverno"));
    Text(servername, site);
    Text(servername2, site);
    if (const nlohmann::json* login = LoginSession::userList.Find(no)) {
        Show(hasCharacter, true);
        Text(characterlvl, TextField(*login, "level"));
        // Career 2 and gender 1 give the sprite name head_2_1_q.
        Sprite(headicon, "head_" + TextField(*login, "career") + "_" + std::to_string(IntField(*login, "gender")) + "_q");
    } else {
        Show(hasCharacter, false);
    }
    // An unknown state keeps the icon already shown.
    switch (IntField(record, "severState")) {
        case 0: Sprite(stateIcon, "爆满"); break;
        case 1: Sprite(stateIcon, "流畅"); break;
        case 2: Sprite(stateIcon, "维护"); break;
        case 3:
            Sprite(stateIcon, "维护");
            // Replaces the plain name set above, so it must come after it; servername2 keeps the
            // plain name.
            Text(servername, "[f96657][测试中][-]" + site);
            break;
        case 4: Sprite(stateIcon, "新服"); break;
        default: break;
    }
    Show(corner, true);
    const common::DateTime opened =
        TimerManager::Main().ConvertIntDateTime(double(IntField(record, "openServerDate")));
    // Recommended wins over new, as there is one corner badge. Otherwise a server counts as new
    // for seven days: opened on the 1st at 10:00, it loses the badge on the 8th at 10:00.
    if (LoginSession::RecList.ContainsKey(no)) {
        Show(cornericon, true);
        Sprite(cornericon, "推荐服务器角标");
        Text(corner, "荐");
    } else if (opened.AddDays(7) > common::DateTime::LocalNow()) {
        Show(cornericon, true);
        Sprite(cornericon, "新服务器角标");
        Text(corner, "新");
    } else {
        Show(cornericon, false);
        Show(corner, false);
    }
}

void server_list::OnClickServer() {
    CORV_HOTFIX_HOOK(void, "__server_list__OnClickServer_Void__Delegate", this);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
    // Before the first record arrives, a click only plays the sound.
    if (data) LoginSession::EnterServer(*data);
}
