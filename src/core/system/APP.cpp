/*
 * Runs the application object: it ticks the shared timer manager and sends web service requests as
 * coroutines. A public request method builds a form and starts _POST, which checks the address,
 * adds the player's ids, waits for the reply and passes it to Deliver; _GET follows the same path
 * with the ids in the address. Awake publishes the object as the static instance that Instance and
 * DebugTrace read, and that pointer is cleared when the object goes away.
 */
#include "core/system/APP.h"

#include <nlohmann/json.hpp>

#include "common/DebugTrace.h"
#include "common/TimerManager.h"
#include "core/system/SystemManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/web/WebRequest.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"

CORV_TYPE(APP, engine::Behaviour, Field("m_Debug", &APP::m_Debug));

APP* APP::_instance = nullptr;
std::map<std::string, int32_t> APP::keyPar;
std::map<int32_t, std::string> APP::strPar;
int32_t APP::mPar = 1;

namespace {
// The role record's own `uid` is never filled by any server message, so it would always read 0;
// the services are asked with the account's user id instead.
std::string PlayerUid() {
    return std::to_string(PlayerManager::characterInfo ? PlayerManager::characterInfo->UserId : 0);
}
}  // namespace

// The timer manager is borrowed, so the destructor must not delete it.
APP::APP() : timer(&TimerManager::Main()) {}

APP::~APP() {
    // The comparison keeps an older object from clearing the pointer after a newer one has taken
    // its place in Awake.
    if (_instance == this) _instance = nullptr;
}

void APP::Awake() { _instance = this; }

void APP::Start() {
    timer->GameRunTime = 0;
    timer->DailyGameRunTime = 0;
}

void APP::Update() { timer->update(); }

void APP::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

APP* APP::Instance() { return _instance; }

::DebugTrace* APP::DebugTrace() {
    if (!_instance || !_instance->m_Debug) return nullptr;
    return _instance->m_Debug.operator->();
}

void APP::SetChildTag(const engine::Ref<engine::Transform>& t, const std::string& tag) {
    if (!t) return;
    // The recursion ends at a transform without children, where the loop does not run. Null
    // children are skipped.
    for (int i = 0, n = t->childCount(); i < n; ++i) {
        engine::Ref<engine::Transform> child = t->GetChild(i);
        if (!child) continue;
        child->gameObject()->SetTag(tag);
        SetChildTag(child, tag);
    }
}

std::string APP::PostAddress(const std::string& query, const std::string& url) {
    // The + binds tighter than the ?:, so a given url is used unchanged and the query is appended
    // only to the configured address.
    return !url.empty() ? url : SystemManager::server_config_url + "?" + query;
}

std::string APP::GetAddress(const std::string& query, bool needUid) {
    std::string address = SystemManager::server_config_url + "?sid=" + std::to_string(SystemManager::sid);
    if (needUid) address += "&uid=" + PlayerUid();
    // The query is appended as it is, so it must bring its own "&": sid 3, uid 7 and "&a=1" give
    // "?sid=3&uid=7&a=1".
    return address + query;
}

APP::Form APP::WithIds(Form param, bool needUid, bool needSid) {
    // The ids follow the caller's fields, sid before uid; php_get_card_id therefore sends tp, cid,
    // sid, uid.
    if (needSid) param.emplace_back("sid", std::to_string(SystemManager::sid));
    if (needUid) param.emplace_back("uid", PlayerUid());
    return param;
}

namespace {

// Hands a finished request to its callbacks and releases it.
void Deliver(const std::shared_ptr<engine::WebRequest>& req, bool rcvJSONHandler, const APP::JsonCallback& cb,
             const APP::FailCallback& failCb) {
    // Error and body are copied out first, because the request is not to be read after Dispose.
    const std::string error = req->error();
    const std::string body = req->text();
    req->Dispose();
    if (!error.empty()) {
        if (failCb) failCb(body);
        return;
    }
    // Parsing runs with exceptions off, so bad text yields a discarded value, tested next. Without
    // JSON handling the body is wrapped as a JSON string.
    nlohmann::json node = rcvJSONHandler ? nlohmann::json::parse(body, nullptr, false) : nlohmann::json(body);
    if (node.is_discarded()) {
        engine::LogError("web service: the reply is not JSON");
        return;
    }
    if (!node.is_null()) cb(node);
}

}  // namespace

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's temporaries would dangle after co_await.
engine::Routine APP::_POST(std::string query, Form param, JsonCallback cb, int32_t rcvDataFmt, bool needUid,
                           bool rcvJSONHandler, std::string url, bool needSid, FailCallback failCb) {
    (void)rcvDataFmt;
    if (query.empty() || !cb || (url.empty() && SystemManager::server_config_url.empty())) co_return;
    const std::string address = PostAddress(query, url);
    // The forms carry the player's ids (and a real-name registration an identity-card number):
    // they go over an encrypted channel only, as the login and the real-name form do.
    if (address.rfind("https://", 0) != 0) {
        engine::LogErrorF("web service: refused to post \"{}\" to a non-https address", query);
        if (failCb) failCb({});
        co_return;
    }
    engine::WebForm form;
    for (auto& [name, value] : WithIds(std::move(param), needUid, needSid)) form.AddField(name, value);
    auto req = engine::WebRequest::Post(address, form)->Send();
    co_await req;
    Deliver(req, rcvJSONHandler, cb, failCb);
}

engine::Routine APP::_GET(std::string query, JsonCallback cb, int32_t rcvDataFmt, bool needUid, bool rcvJSONHandler,
                          FailCallback failCb) {
    (void)rcvDataFmt;
    if (!cb || query.empty()) co_return;
    auto req = engine::WebRequest::Get(GetAddress(query, needUid))->Send();
    co_await req;
    Deliver(req, rcvJSONHandler, cb, failCb);
}

void APP::RegFcm(const std::string& cardid, const std::string& cardname, int32_t cid, JsonCallback cb) {
    StartCoroutine(_POST("fcm", {{"cardid", cardid}, {"cardname", cardname}, {"cid", std::to_string(cid)}},
                         std::move(cb)));
}

void APP::_getPaycardInfoByPHP(const Form& param, JsonCallback cb) {
    // An empty form sends nothing, and cb is not called.
    if (param.empty()) return;
    StartCoroutine(_POST("paycard", param, std::move(cb), 0, true, true, {}, true,
                         [this](const std::string& body) { failCb(body); }));
}

void APP::php_get_card_id(int32_t cid, int32_t tp, JsonCallback cb) {
    StartCoroutine(_POST("card", {{"tp", std::to_string(tp)}, {"cid", std::to_string(cid)}}, std::move(cb)));
}

void APP::failCb(const std::string& data) { (void)data; }
