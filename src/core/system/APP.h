#pragma once
// The application object on the root of the start scene: ticks the application's timer
// manager once per frame, converts positions between world and server grid units, and makes
// the client's requests to the game's web services (form posts and GETs with JSON replies).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "session/GameGrid.h"

class DebugTrace;
class TimerManager;

namespace engine {
class Transform;
}

// The grid conversions (GetGamePos and the others) come from GameGrid.
class APP : public engine::Behaviour, public GameGrid {
public:
    using Json = nlohmann::json;
    // Form fields in the order they are sent.
    using Form = std::vector<std::pair<std::string, std::string>>;
    using JsonCallback = std::function<void(const Json&)>;
    using FailCallback = std::function<void(const std::string& body)>;

    static constexpr int32_t ClassArray = 0;
    static constexpr int32_t ClassDictionary = 1;

    APP();
    ~APP() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The application's timer manager (TimerManager::Main), kept for the object's life.
    TimerManager* timer = nullptr;
    engine::Ref<::DebugTrace> m_Debug;

    static std::map<std::string, int32_t> keyPar;
    static std::map<int32_t, std::string> strPar;
    static int32_t mPar;

    static APP* Instance();
    static ::DebugTrace* DebugTrace();
    // Tags every descendant of t (not t itself), depth first.
    static void SetChildTag(const engine::Ref<engine::Transform>& t, const std::string& tag);

    // Web services at SystemManager::server_config_url.
    engine::Routine _POST(std::string query, Form param, JsonCallback cb, int32_t rcvDataFmt = 0, bool needUid = true,
                          bool rcvJSONHandler = true, std::string url = {}, bool needSid = true,
                          FailCallback failCb = {});
    engine::Routine _GET(std::string query, JsonCallback cb, int32_t rcvDataFmt = 0, bool needUid = true,
                         bool rcvJSONHandler = true, FailCallback failCb = {});
    void RegFcm(const std::string& cardid, const std::string& cardname, int32_t cid, JsonCallback cb);
    void _getPaycardInfoByPHP(const Form& param, JsonCallback cb);
    void php_get_card_id(int32_t cid, int32_t tp, JsonCallback cb);
    void failCb(const std::string& data);

    // The address a post goes to (url, else server_config_url + "?" + query) and the one of a
    // GET; exposed for the tests of the address rules.
    static std::string PostAddress(const std::string& query, const std::string& url);
    static std::string GetAddress(const std::string& query, bool needUid);
    static Form WithIds(Form param, bool needUid, bool needSid);

private:
    static APP* _instance;
};
