/*
 * Draws a player's head as either a portrait sprite or a downloaded picture, with a frame around
 * it. The SetIcon overloads for messages and records pass their fields to the six-value SetIcon,
 * which fills in the own role's values, chooses portrait or picture and sets the frame. A picture
 * comes from the HeadPicture lookup if that has it, otherwise from a download routine. An inactive
 * widget leaves the id in _preLoadPlayerID, and OnEnable starts the download. shownPlayer_ tells a
 * late reply whether its player is still the one on show.
 */
#include "features/login/HeadControl.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_headshow.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/asset/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"
#include "features/login/HeadData.h"
#include "features/pvp/PlayerArena.h"
#include "features/role/RoleInfo.h"
#include "features/social/ChatData.h"
#include "features/social/SocialData.h"
#include "features/team/TeamRecords.h"
#include "hotfix/Hook.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/pvp_records.pb.h"
#include "protocol/proto/rank_records.pb.h"
#include "protocol/proto/war_band_records.pb.h"
#include "session/GameServices.h"
#include "session/LoginSession.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

CORV_TYPE(HeadControl, engine::Behaviour, engine::Field("Icon", &HeadControl::Icon),
          engine::Field("Frame", &HeadControl::Frame), engine::Field("CustomHead", &HeadControl::CustomHead),
          engine::Field("scale", &HeadControl::scale));

namespace {

// Portraits and frames share the head-show table; a row is found by its key alone.
const T_base_headshow* HeadShow(int32_t id) {
    // Keys are strings, so id 12 is looked up as "12". Null means either no table or no such row;
    // SetIcon then builds a sprite name itself and SetFrame hides the frame.
    const auto* table = LoadConfigManager::HeadShowContainer;
    return table ? table->dict.Get(std::to_string(id)) : nullptr;
}

// The action is taken by value so that the coroutine owns it across the waits; a reference could
// dangle by the time it is called.
engine::Routine AfterFrames(int frames, std::function<void()> action) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    if (action) action();
}

void Show(const engine::Ref<UISprite>& s, bool on) {
    if (s) s->gameObject()->SetActive(on);
}

}  // namespace

// The other overloads hand their values to this one. Zero counts as a given value, so their null
// case (false and five zeros) does not turn into the own role's head: it shows the row with key
// "0" or, without one, "head_0_0_c".
void HeadControl::SetIcon(bool isDIY, int64_t playerid, int32_t carrer, int32_t sex, int32_t frameid, int32_t iconid) {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetIcon_Boolean_Int32_Int32_Int32_Int32_Int32_Void__Delegate", this, isDIY,
                     playerid, carrer, sex, frameid, iconid);
    // Any negative value stands for the own role's.
    if (const RoleInfo* role = PlayerManager::characterInfo) {
        if (playerid < 0) playerid = int64_t(role->cid);
        if (carrer < 0) carrer = role->CAREER;
        if (sex < 0) sex = int32_t(role->sex);
    }
    const Pad_SystemSetData& settings = Pad_SystemSetData::Instance();
    // The own frame and portrait come from the settings, not the role, so they are filled in even
    // when no role is loaded.
    if (frameid < 0) frameid = settings.CurHeadFrame;
    if (iconid < 0) iconid = settings.CurHeadIcon;

    // Picture and portrait exclude each other, and both are switched on every call because the
    // widget may have shown the other kind before.
    if (CustomHead) CustomHead->gameObject()->SetActive(isDIY);
    Show(Icon, !isDIY);
    if (isDIY) {
        SetDIYHead(playerid);
    } else {
        // Forgets the awaited player, so a reply still under way for an earlier custom head is not
        // drawn over this portrait.
        shownPlayer_ = -1;
        if (Icon) {
            const T_base_headshow* icon = HeadShow(iconid);
            // Without a table row the name is built from the numbers: career 2 and sex 1 give
            // "head_2_1_c".
            Icon->SetSpriteName(icon ? icon->ICON
                                     : "head_" + std::to_string(carrer) + "_" + std::to_string(sex) + "_c");
        }
    }
    // A fade elsewhere (the main screen's head) may have left the icon see-through.
    if (Icon) Icon->SetAlpha(1.0f);
    SetFrame(frameid);
}

void HeadControl::SetIcon(const Com::Message::GuildPlayerAppInvMsg* app) {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetIcon_GuildPlayerAppInvMsg_Void__Delegate", this, app);
    if (!app) {
        SetIcon(false, 0, 0, 0, 0, 0);
        return;
    }
    // Here the custom flag is a number, and only 1 selects the picture. The five integers after it
    // convert into one another without complaint, so their order must be kept by hand: player,
    // career, sex, frame, portrait. The frame comes before the portrait.
    SetIcon(app->playercustomheadshow() == 1, app->playerid(), app->career(), app->sex(), app->wearheadshowframid(),
            app->wearheadshowid());
}

void HeadControl::SetIcon(const Com::Message::BasePlayerMsg* data) {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetIcon_BasePlayerMsg_Void__Delegate", this, data);
    if (!data) return SetIcon(false, 0, 0, 0, 0, 0);
    // This message names the field gender where others say sex; both fill the same parameter.
    SetIcon(data->playercustomheadshow() == 1, data->playerid(), data->career(), data->gender(), data->wearheadshowframid(),
            data->wearheadshowid());
}

void HeadControl::SetIcon(const Com::Message::BasePlayerMsg1* data) {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetIcon_BasePlayerMsg1_Void__Delegate", this, data);
    if (!data) return SetIcon(false, 0, 0, 0, 0, 0);
    SetIcon(data->playercustomheadshow() == 1, data->playerid(), data->career(), data->gender(), data->wearheadshowframid(),
            data->wearheadshowid());
}

void HeadControl::SetIcon(const Com::Message::BaseRankMsg* data) {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetIcon_BaseRankMsg_Void__Delegate", this, data);
    if (!data) return SetIcon(false, 0, 0, 0, 0, 0);
    SetIcon(data->playercustomheadshow() == 1, data->playerid(), data->career(), data->gender(), data->wearheadshowframid(),
            data->wearheadshowid());
}

void HeadControl::SetIcon(const Com::Message::WarBandRankMsg* data) {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetIcon_WarBandRankMsg_Void__Delegate", this, data);
    if (!data) return SetIcon(false, 0, 0, 0, 0, 0);
    SetIcon(data->playercustomheadshow() == 1, data->playerid(), data->career(), data->sex(), data->wearheadshowframid(),
            data->wearheadshowid());
}

void HeadControl::SetIcon(const Com::Message::GuildPlayerMsg* data) {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetIcon_GuildPlayerMsg_Void__Delegate", this, data);
    if (!data) return SetIcon(false, 0, 0, 0, 0, 0);
    SetIcon(data->playercustomheadshow() == 1, data->playerid(), data->career(), data->sex(), data->wearheadshowframid(),
            data->wearheadshowid());
}

void HeadControl::SetIcon(const Com::Message::WarBandPlayerMsg* data) {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetIcon_WarBandPlayerMsg_Void__Delegate", this, data);
    if (!data) return SetIcon(false, 0, 0, 0, 0, 0);
    SetIcon(data->playercustomheadshow() == 1, data->playerid(), data->career(), data->sex(), data->wearheadshowframid(),
            data->wearheadshowid());
}

void HeadControl::SetIcon(const Com::Message::WarBandPlayerAppInvMsg* data) {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetIcon_WarBandPlayerAppInvMsg_Void__Delegate", this, data);
    if (!data) return SetIcon(false, 0, 0, 0, 0, 0);
    SetIcon(data->playercustomheadshow() == 1, data->playerid(), data->career(), data->sex(), data->wearheadshowframid(),
            data->wearheadshowid());
}

void HeadControl::SetIcon(const team_join_reqs* data) {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetIcon_team_join_reqs_Void__Delegate", this, data);
    if (!data) return SetIcon(false, 0, 0, 0, 0, 0);
    // The casts match the record's own number types to the parameters. The flag needs no
    // comparison with 1 here, unlike in the messages above.
    SetIcon(data->IsCustom, int64_t(data->cid), int32_t(data->carr), int32_t(data->sex), data->FrameID, data->HeadID);
}

void HeadControl::SetIcon(const PlayerArena* data) {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetIcon_PlayerArena_Void__Delegate", this, data);
    if (!data) return SetIcon(false, 0, 0, 0, 0, 0);
    SetIcon(data->IsCustomHead, data->PlayerId, data->Carrer, data->Sex, data->HeadFrameID, data->HeadID);
}

void HeadControl::SetIcon(const ChatMessage* data) {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetIcon_ChatMessage_Void__Delegate", this, data);
    if (!data) return SetIcon(false, 0, 0, 0, 0, 0);
    SetIcon(data->IsCustom, int32_t(uint32_t(uint64_t(data->SenderId))), data->Carr, data->Sex, data->HeadFrameID,
            data->HeadID);
}

void HeadControl::SetIcon(const msg_buddy* data) {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetIcon_msg_buddy_Void__Delegate", this, data);
    if (!data) return SetIcon(false, 0, 0, 0, 0, 0);
    SetIcon(data->havecustomhead, int64_t(data->fcid), int32_t(data->carr), int32_t(data->sex), data->headframe,
            data->headicon);
}

void HeadControl::SetIcon(const team_teammate* data) {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetIcon_team_teammate_Void__Delegate", this, data);
    if (!data) return SetIcon(false, 0, 0, 0, 0, 0);
    SetIcon(data->havecustomhead, int64_t(data->cid), int32_t(data->carr), int32_t(data->sex), data->headframe,
            data->headicon);
}

void HeadControl::SetIcon(const team_info* data) {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetIcon_team_info_Void__Delegate", this, data);
    if (!data) return SetIcon(false, 0, 0, 0, 0, 0);
    SetIcon(data->IsCustom, int64_t(data->PlayerId), int32_t(data->lcarr), int32_t(data->lsex), data->FrameID,
            data->HeadID);
}

void HeadControl::SetFrame(int32_t frameid) {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetFrame_Int32_Void__Delegate", this, frameid);
    if (!Frame) return;
    const T_base_headshow* frame = HeadShow(frameid);
    if (!frame) {
        // An unknown id clears the sprite as well as hiding it, so the previous player's frame
        // does not linger on the widget.
        Frame->SetSpriteName(std::string());
        Show(Frame, false);
        return;
    }
    // An earlier call with an unknown id, or SetNullIcon, may have hidden the frame.
    Show(Frame, true);
    Frame->SetSpriteName(frame->ICON);
    // POS is read as "x,y,z". For "10,-5,0" the commas at 2 and 5 move start to 3, 6 and then 8,
    // past the length of 7, which ends the loop with three parts.
    std::vector<float> parts;
    size_t start = 0;
    // The test includes the end position so that a trailing comma yields an empty part and is
    // rejected. With a plain less-than, "1,2,3," would pass as three numbers. An empty POS also
    // ends in that rejection.
    while (start <= frame->POS.size()) {
        // When no comma is left, find gives npos; min turns it into the length. Otherwise comma +
        // 1 would wrap to 0 and the loop would start over.
        const size_t comma = std::min(frame->POS.find(',', start), frame->POS.size());
        const std::string part = frame->POS.substr(start, comma - start);
        char* end = nullptr;
        const float v = std::strtof(part.c_str(), &end);
        // strtof stops at the first character it cannot use, so "10px" leaves end short of the
        // part's end and is refused. The sprite is already set by then; only the position keeps
        // its old value.
        if (part.empty() || end != part.c_str() + part.size()) return;  // not a number: stays put
        parts.push_back(v);
        start = comma + 1;
    }
    // Any other count, such as two numbers, also leaves the frame where it was.
    if (parts.size() == 3) Frame->gameObject()->transform()->SetLocalPosition({parts[0], parts[1], parts[2]});
}

// Returns true only once the picture is on the widget. Each failure returns before the texture is
// set, so CustomHead keeps what it had.
bool HeadControl::ShowPicture(const std::vector<uint8_t>& bytes, int64_t playerid) {
    CORV_HOTFIX_HOOK(bool, "__HeadControl__ShowPicture_List_Int64_Boolean__Delegate", this, bytes, playerid);
    if (!CustomHead) return false;
    constexpr int d = HeadData::HeadDiameter;
    auto picture = std::make_shared<engine::Texture2D>("customhead", d, d);
    // The byte count is tested first, so an oversized array never reaches the decoder.
    if (bytes.size() > HeadData::kMaxPictureBytes || !picture->LoadImage(bytes)) {
        engine::LogError("HeadControl: the head picture of " + std::to_string(playerid) + " is no picture");
        return false;
    }
    // The byte limit says little about the dimensions, since a small compressed file can decode to
    // a huge image. The edges are known only after loading.
    if (picture->width() > HeadData::kMaxPictureEdge || picture->height() > HeadData::kMaxPictureEdge) {
        engine::LogErrorF("HeadControl: the head picture of {} is too large ({}x{})", playerid, picture->width(),
                          picture->height());
        return false;
    }
    CustomHead->SetMainTexture(picture);
    int w = 0, h = 0;
    // Works from the loaded picture's real size, not from the d by d the texture was created with.
    HeadData::FitPicture(int(picture->width()), int(picture->height()), d, w, h);
    CustomHead->SetDimensions(w, h);
    return true;
}

void HeadControl::SetDIYHead(int64_t playerid) {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetDIYHead_Int32_Void__Delegate", this, playerid);
    // Set before any of the three ways out, because DownloadHead compares its reply with this
    // value.
    shownPlayer_ = playerid;
    // The lookup itself may be unset; that is treated like a player without a stored picture.
    if (const std::vector<uint8_t>* bytes = HeadPicture ? HeadPicture(playerid) : nullptr) {
        ShowPicture(*bytes, playerid);
        return;
    }
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(DownloadHead(playerid));
        return;
    }
    engine::LogDebug("_preLoadPlayerID: " + std::to_string(playerid));
    // Only one id can wait. If the hidden widget is given player 7 and then 9, OnEnable fetches 9
    // alone.
    _preLoadPlayerID = playerid;
}

void HeadControl::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__HeadControl__OnEnable_Void__Delegate", this);
    // The cleared state is -1, so zero and below mean that nothing waits.
    if (_preLoadPlayerID <= 0) return;
    const int64_t id = _preLoadPlayerID;
    // Cleared before the start, so the next enabling does not repeat the download.
    _preLoadPlayerID = -1;
    StartCoroutine(DownloadHead(id));
}

engine::Routine HeadControl::DownloadHead(int64_t playerid) {
    // A player id holds the server in its quotient and the server's own uid in its remainder. If
    // CrossNumber() were 1000000, id 3000042 would give server 3 and uid 42, while id 42 has
    // quotient 0 and takes the session's server.
    const int64_t cross = BaseAttrInfo::CrossNumber();
    const int32_t server = playerid / cross == 0 ? LoginSession::sid : int32_t(playerid / cross);
    const int64_t uid = playerid % cross;
    const std::string url = HeadData::GetDownloadUrl(server);
    // No address for this server ends the routine quietly; nothing is drawn or stored.
    if (url.empty()) co_return;
    const nlohmann::json entry = LoginSession::GetServerData(server);
    // value() throws on JSON that is not an object, so a server without an entry is caught first.
    // A missing entry or key gives an empty site, which is still sent.
    const std::string site = entry.is_object() ? entry.value("gameSite", std::string()) : std::string();
    engine::WebForm form;
    form.AddField("uid", std::to_string(uid));
    form.AddField("gameSite", site);
    engine::LogDebug("start download head: uid: " + std::to_string(playerid) + " gamesite: " + site + " downurl: " + url);
    auto req = engine::WebRequest::Post(url, form);
    // Has to be set before Send. It is the same limit that ShowPicture applies to the bytes.
    req->SetMaxResponseBytes(HeadData::kMaxPictureBytes);
    req->Send();
    co_await req;
    // The error and the body are copied out first, because the request is disposed of before
    // either is used.
    const std::string error = req->error();
    std::vector<uint8_t> body(req->bytes().begin(), req->bytes().end());
    req->Dispose();
    if (!error.empty()) {
        engine::LogError("Download Error:  " + error);
        co_return;
    }
    engine::LogInfoF("downloadsize: {}", body.size());
    // A reply for a player this widget no longer shows, or one a widget without a picture cannot
    // draw, is cached but not drawn: every other head of the player reads it from the store.
    const bool current = shownPlayer_ == playerid && CustomHead;
    // A picture that could not be shown is not stored either.
    if (current && !ShowPicture(body, playerid)) co_return;
    if (!current) {
        // Nothing draws this texture; it only tests that the bytes decode, so that a reply which
        // is no picture stays out of the store.
        auto probe = std::make_shared<engine::Texture2D>("customhead", HeadData::HeadDiameter, HeadData::HeadDiameter);
        if (!probe->LoadImage(body)) co_return;
    }
    if (current && CustomHead && CustomHead->mainTexture())
        engine::LogInfoF("texsize: {}，{}", CustomHead->mainTexture()->width(), CustomHead->mainTexture()->height());
    // Stored under the full player id, not the uid sent to the server, as SetDIYHead looks
    // pictures up by the full id. The move empties body, so this must stay the last use of it.
    if (GameDataManager::headData) GameDataManager::headData->AddHead(playerid, std::move(body));
}

void HeadControl::SetSelfIcon() {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetSelfIcon_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    // The five -1 values ask SetIcon to fill in the own data. Without a role the flag is false, so
    // no download is tried for player -1.
    SetIcon(role && role->HaveCustomHead, -1, -1, -1, -1, -1);
}

// Turns the widget into an empty slot. The next SetIcon undoes this, as it sets the visibility of
// picture, portrait and frame anew.
void HeadControl::SetNullIcon() {
    CORV_HOTFIX_HOOK(void, "__HeadControl__SetNullIcon_Void__Delegate", this);
    if (CustomHead) CustomHead->gameObject()->SetActive(false);
    Show(Frame, false);
    Show(Icon, true);
    // The name is Chinese for "plus button". It is a lookup key, so it must stay exactly as
    // written.
    if (Icon) Icon->SetSpriteName("加号按钮");
}

void HeadControl::Awake() {
    CORV_HOTFIX_HOOK(void, "__HeadControl__Awake_Void__Delegate", this);
    // Replaces whatever scale the transform had; x and y follow the field while z stays 1.
    gameObject()->transform()->SetLocalScale({scale, scale, 1.0f});
}

void HeadControl::DelayAction(int framTimes, std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__HeadControl__DelayAction_Int32_Action_Void__Delegate", this, framTimes, action);
    // Zero or less runs the action before this call returns; 2 runs it after two frames.
    if (framTimes <= 0) {
        if (action) action();
        return;
    }
    // On the game manager, so the action outlives this widget.
    engine::Behaviour* runner = GameServices::Instance();
    if (!runner) runner = &engine::SharedRoutineRunner();
    // The action may run after this widget is gone, so what it captures must not depend on the
    // widget still existing.
    runner->StartCoroutine(AfterFrames(framTimes, std::move(action)));
}
