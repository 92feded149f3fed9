#pragma once
// One member slot of a war band: head, coloured name, career icon and a click the owner sets.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class HeadControl;
class UILabel;
class UISprite;
namespace Com::Message {
class WarBandPlayerMsg;
}

class TeamPlayerInfo : public engine::Behaviour {
public:
    engine::Ref<HeadControl> HeadIcon;
    engine::Ref<UILabel> PlayerName;
    engine::Ref<UISprite> CarrSpr;  // may be absent
    engine::Ref<engine::GameObject> PlayerInviteObj;
    std::function<void(TeamPlayerInfo&)> OnClick;

    void Awake() override;
    // Absent: the empty slot with the green "no player" text.
    void SetData(const Com::Message::WarBandPlayerMsg* info);
    void Clear();
    void OnClickIcon(engine::Ref<engine::GameObject> go);
    int32_t Cid() const {
        CORV_HOTFIX_HOOK(int32_t, "__TeamPlayerInfo__Cid_Int32__Delegate", this);
        return cid;
    }
    const std::string& PlayerNameStr() const {
        CORV_HOTFIX_HOOK(const std::string&, "__TeamPlayerInfo__PlayerNameStr_String__Delegate", this);
        return _playerName;
    }

private:
    int32_t cid = 0;
    std::string _playerName;
};
