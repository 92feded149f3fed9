#pragma once
// One member slot of a war band: head, coloured name, career icon and a click the owner sets.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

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
    int32_t Cid() const { return cid; }
    const std::string& PlayerNameStr() const { return _playerName; }

private:
    int32_t cid = 0;
    std::string _playerName;
};
