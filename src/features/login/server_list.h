#pragma once
// One entry of the server choice: the server's name, state and corner mark, and the account's
// role there; a tap enters the server.
#include <nlohmann/json_fwd.hpp>
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
class UISprite;

class server_list : public engine::Behaviour {
public:
    server_list();
    ~server_list() override;

    engine::Ref<UILabel> servername, servername2, corner, characterlvl;
    engine::Ref<UISprite> cornericon, stateIcon, hasCharacter, headicon;
    // The server record shown (none before the first UpdateData).
    std::unique_ptr<nlohmann::json> data;

    void UpdateData(const nlohmann::json& record);
    void OnClickServer();
};
