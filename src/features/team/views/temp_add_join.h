#pragma once
// A simpler applicant row (name and level); no list of the client makes these rows itself.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
class UISprite;
struct team_join_reqs;
namespace Com::Message {
class ApplyTeamPlayerMsg;
}

class temp_add_join : public engine::Behaviour {
public:
    engine::Ref<UILabel> PlayerName;
    engine::Ref<UISprite> HeadSp;
    // Shows the level.
    engine::Ref<UILabel> PowerValue;
    engine::Ref<engine::GameObject> baffle;

    void SetData(const team_join_reqs& reqsData);
    void SetData(const Com::Message::ApplyTeamPlayerMsg& msg_);
    // The game's own text setter; it hides the engine object's SetName(std::string) on purpose
    // (the two cannot overload: a string argument would match both).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    void SetName(const std::string& txt);
#pragma GCC diagnostic pop
    void Setlevel(const std::string& txt);
    void SetPowerVlue(int value);
    void OnClickSelect();
};
