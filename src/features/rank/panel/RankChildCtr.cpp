/*
 * Fills one row of a ranking list from one record and answers the tap on it. A typed fill picks
 * the place and the value text, mostly through FillBase; the eight-argument InitChildMessage then
 * writes the guild or the personal layout, depending on the panel's selected group, and
 * InitHeadIconMessage adds head, level and VIP badge. SetIndex has to run before a fill, because
 * the stored RankType decides the place used, the time format and the title. The fills leave
 * thisCid, isHuoBan, playerbagpackId and fightvalue behind, and OperateFunction reads them on a
 * tap.
 */
#include "features/rank/panel/RankChildCtr.h"

#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/ItemServices.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_jct.h"
#include "config/tables/T_base_marry_up.h"
#include "config/tables/T_base_realm.h"
#include "config/tables/T_base_title.h"
#include "config/tables/T_base_title_requirement.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/rank/panel/pad_rank.h"
#include "features/login/HeadControl.h"
#include "features/rank/panel/RankWidgets.h"
#include "features/role/BagTitle.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "net/CServicesPlayer.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using rankpanel::SetSprite;
using rankpanel::SetText;
using rankpanel::Show;

namespace {
// The realm, marriage, fishing, partner and guild-vitality fills have no list of the panel: only
// the scripts fill a row with them, naming the row by its object and handing the record as its
// message bytes. Bytes that are no such record are a logged error and fill nothing.
template <class Msg, void (RankChildCtr::*Fill)(const Msg&)>
void ScriptFill(engine::Ref<engine::GameObject> row, std::vector<std::uint8_t> bytes) {
    // Finds the row's controller from the object the script passed; with none there is nothing to
    // fill, and the bytes are not even parsed.
    RankChildCtr* c = ILH::DoorTarget<RankChildCtr>(row);
    if (!c) return;
    Msg msg;
    // ParseFromArray takes an int length, hence the cast. A parse failure returns before Fill, so
    // the row keeps what it showed and is never half written. Zero bytes are not a failure by
    // themselves: protobuf reads them as a record with default values unless the type has required
    // fields.
    if (!msg.ParseFromArray(bytes.data(), int(bytes.size()))) {
        engine::LogErrorF("RankChildCtr door: the bytes are no {}", msg.GetTypeName());
        return;
    }
    (c->*Fill)(msg);
}
}  // namespace

// Registers the widgets, the tap method and the script fills under string names, which must stay
// as they are for whatever looks them up. The InitChildMessage overloads share one C++ name, so
// their registered names carry the message type as a suffix. Which overload is meant is settled by
// ScriptFill's first template argument, since Fill must take exactly that Msg.
CORV_TYPE(RankChildCtr, engine::Behaviour, Field("PersonalInfo", &RankChildCtr::PersonalInfo),
          Field("GuildInfo", &RankChildCtr::GuildInfo), Field("ClanIcon", &RankChildCtr::ClanIcon),
          Field("clanname", &RankChildCtr::clanname), Field("GuildPersonNum", &RankChildCtr::GuildPersonNum),
          Field("GuildOtherInfo", &RankChildCtr::GuildOtherInfo), Field("nameLab", &RankChildCtr::nameLab),
          Field("camp", &RankChildCtr::camp), Field("job", &RankChildCtr::job),
          Field("jobSprite", &RankChildCtr::jobSprite), Field("other", &RankChildCtr::other),
          Field("TitleIcon", &RankChildCtr::TitleIcon), Field("TitleLabel", &RankChildCtr::TitleLabel),
          Field("icon", &RankChildCtr::icon), Field("level", &RankChildCtr::level), Field("PlayerIconObj", &RankChildCtr::PlayerIconObj),
          Field("VipObj", &RankChildCtr::VipObj), Field("VipSprite", &RankChildCtr::VipSprite),
          Field("backBg", &RankChildCtr::backBg), Field("medal", &RankChildCtr::medal),
          Field("rankTextObj", &RankChildCtr::rankTextObj), Field("rank_text", &RankChildCtr::rank_text),
          Field("border", &RankChildCtr::border), Field("SelectObj", &RankChildCtr::SelectObj),
          Method("OperateFunction", &RankChildCtr::OperateFunction),
          engine::StaticMethod("InitChildMessage_RealmRankMsg",
                               &ScriptFill<Com::Message::RealmRankMsg, &RankChildCtr::InitChildMessage>),
          engine::StaticMethod("InitChildMessageByMarry",
                               &ScriptFill<Com::Message::MarryRankMsg, &RankChildCtr::InitChildMessageByMarry>),
          engine::StaticMethod("InitChildMessage_FishingRankMsg",
                               &ScriptFill<Com::Message::FishingRankMsg, &RankChildCtr::InitChildMessage>),
          engine::StaticMethod("InitHuoBanChildMessage_PartnerRankMsg",
                               &ScriptFill<Com::Message::PartnerRankMsg, &RankChildCtr::InitHuoBanChildMessage>),
          engine::StaticMethod("InitChildMessage_GuildVitalityRankMsg",
                               &ScriptFill<Com::Message::GuildVitalityRankMsg, &RankChildCtr::InitChildMessage>));

namespace {

// Gives 0 while no character is loaded. The cid is narrowed to 32 bits to compare with the ids in
// the records.
int32_t OwnId() { return PlayerManager::characterInfo ? int32_t(PlayerManager::characterInfo->cid) : 0; }

// The VIP level of a record's extra data (key 1; a later entry wins); 0 without one.
int32_t VipLevel(const Com::Message::BaseRankMsg& data) {
    int32_t vip = 0;
    for (const auto& e : data.extraldatamap())
        if (e.key() == 1) vip = e.value();
    return vip;
}

// The head of a record that carries no shared head of its own: its player, the career given, sex,
// level and head show.
template <class Msg>
Com::Message::BaseRankMsg HeadOf(const Msg& msg, int32_t career) {
    // Builds a temporary head so that records with flat fields can use the same
    // InitHeadIconMessage as those with a basemsg. The career is a parameter because the records
    // spell that field differently: career in playerAttrMsg, carrer in FishingRankMsg. The extra
    // data map stays empty, so VipLevel gives 0 and such rows show no VIP badge.
    Com::Message::BaseRankMsg head;
    head.set_playerid(msg.playerid());
    head.set_career(career);
    head.set_gender(msg.sex());
    head.set_level(msg.level());
    head.set_playercustomheadshow(msg.playercustomheadshow());
    head.set_wearheadshowframid(msg.wearheadshowframid());
    head.set_wearheadshowid(msg.wearheadshowid());
    return head;
}

}  // namespace

void RankChildCtr::SetIndex(int index, ::RankType type) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__SetIndex_Int32_RankType_Void__Delegate", this, index, type);
    // The stripe is chosen on the first call only. A row that is later given another index keeps
    // its background, while its ranking kind is updated every time.
    if (isFirstShow) {
        isFirstShow = false;
        SetBackBg(index);
    }
    // The member has the same name as the enum and hides it inside the class, which is why the
    // enum is written ::RankType throughout.
    RankType = type;
}

void RankChildCtr::SetBackBg(int index) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__SetBackBg_Int32_Void__Delegate", this, index);
    // Odd indexes get the dark strip, even ones the light strip: 1 is dark, 2 is light, 0 is
    // light.
    SetSprite(backBg, index % 2 == 1 ? "底条深（宽）" : "底条浅（宽）");
}

void RankChildCtr::InitRankIndex(int rankIndex) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitRankIndex_Int32_Void__Delegate", this, rankIndex);
    // The first three places show a medal whose sprite is named by the digit, so place 2 uses
    // sprite "2". The number text is hidden, and each branch sets both widgets, so a row can move
    // from place 3 to 4 and back without leftovers.
    if (rankIndex >= 1 && rankIndex <= 3) {
        Show(medal, true);
        SetSprite(medal, std::to_string(rankIndex));
        Show(rankTextObj, false);
        return;
    }
    Show(medal, false);
    Show(rankTextObj, true);
    // Anything below 1 counts as unranked and shows the localized text; place 4 shows "4".
    SetText(rank_text, rankIndex < 1 ? common::GameTexts::Language("newserver", "norank") : std::to_string(rankIndex));
}

// The common fill behind all records except the partner ones. In group 1 the name is the guild's,
// claninfo1 goes to GuildPersonNum and claninfo2 is the key of the crest, while camp_ and carr_
// are not used. In group 0 it is the other way round: camp and career are shown and both clan
// strings are ignored. For any other group both blocks stay shown and none of the group-specific
// widgets is written.
void RankChildCtr::InitChildMessage(int playerID, int rankIndex, const std::string& name_, int camp_, int carr_,
                                    const std::string& text, const std::string& claninfo1,
                                    const std::string& claninfo2) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_Int32_Int32_String_Int32_Int32_String_String_String_Void__Delegate",
                     this, playerID, rankIndex, name_, camp_, carr_, text, claninfo1, claninfo2);
    gameObject()->SetActive(true);
    // At least three digits, so that a grid sorting by name orders the rows by place.
    // A place below 0 keeps three digits after its sign.
    gameObject()->SetName(rankIndex < 0 ? fmt::format("-{:03d}", -int64_t(rankIndex)) : fmt::format("{:03d}", rankIndex));
    InitRankIndex(rankIndex);
    // The border marks the player's own row. Guild rows without a person pass -1, which the first
    // test keeps out.
    Show(border, playerID >= 0 && playerID == OwnId());
    Show(PersonalInfo, true);
    Show(GuildInfo, true);
    // The group comes from the panel, not from the record, so the same record type can be laid out
    // either way depending on what is selected at the time of the fill.
    const int group = pad_rank::SelectToogleIndex();
    if (group == 1) {
        Show(PersonalInfo, false);
        thisCid = playerID;
        // An id of -1 puts the crest at LeftPos, any other id at RightPos. Guild level rows pass
        // -1 and go left; guild combat rows pass the chairman's id and go right.
        if (ClanIcon) ClanIcon->transform()->SetLocalPosition(playerID == -1 ? LeftPos : RightPos);
        if (name_.empty()) {
            // A nameless entry shows a dash and no crest, but the two guild texts below are still
            // written.
            SetText(clanname, "-");
            Show(ClanIcon, false);
        } else {
            // claninfo2 is a key into the general config, whose VALUE is the sprite name. If the
            // key has no row the crest is hidden, so the sprite of an earlier fill is not shown
            // beside the wrong guild.
            const T_base_general* logo = LoadConfigManager::GetGeneralConfig(claninfo2);
            Show(ClanIcon, logo != nullptr);
            if (logo) SetSprite(ClanIcon, logo->VALUE);
            SetText(clanname, name_);
        }
        SetText(GuildPersonNum, claninfo1);
        SetText(GuildOtherInfo, text);
    } else if (group == 0) {
        Show(GuildInfo, false);
        thisCid = playerID;
        SetSprite(camp, ExtensionMethods::GetCamp(camp_));
        SetText(nameLab, name_);
        // Cleared because the partner fill writes the partner's level into this same label;
        // without it a row used for both would keep that level.
        SetText(job, "");
        // A first choice only: when InitHeadIconMessage runs afterwards with a record, it sets the
        // same sprite again from that record's career.
        SetSprite(jobSprite, "Carr_" + std::to_string(carr_));
        // For this kind the value arrives as a number in text form and is formatted as a time;
        // every other kind shows the text as given. The title lookup below still receives the raw
        // text.
        SetText(other, RankType == ::RankType::HUANJINGJINGSU ? UIUtility::FormatTotalDay(ExtensionMethods::ToInt(text))
                                                               : text);
        ShowRankTitle(rankIndex, text);
    }
}

void RankChildCtr::ShowRankTitle(int rankIndex, const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__ShowRankTitle_Int32_String_Void__Delegate", this, rankIndex, text);
    // Both title widgets are hidden before the lookup, so the early return further down leaves the
    // row without a title instead of with the previous one.
    Show(TitleIcon, false);
    Show(TitleLabel, false);
    // The charm rankings earn their title by the charm value, the others by the place.
    const bool charm = RankType == ::RankType::CHARMMAN || RankType == ::RankType::CHARMWOMAN;
    // With place 2 and value text "5200", a charm ranking looks up 5200 and any other ranking
    // looks up 2. This is why the raw value text is passed in along with the place.
    const int titleRank = charm ? ExtensionMethods::ToInt(text) : rankIndex;
    const auto* requirements = LoadConfigManager::MarryRequirementContainer;
    const auto* titles = LoadConfigManager::TitleContainer;
    // 0 stands for no title. A missing table ends the same way, since titleId stays 0 or title
    // stays null.
    const int titleId = requirements ? requirements->GetRankTitleId(int(RankType), titleRank) : 0;
    const T_base_title* title = titles && titleId != 0 ? titles->dict.Get(titleId) : nullptr;
    if (!title) return;
    // Category 2 is a picture and category 1 a styled name; any other category shows nothing. The
    // sprite name is set before MakePixelPerfect, so that the sizing works on the new picture.
    if (title->CATEGORY == 2 && TitleIcon) {
        Show(TitleIcon, true);
        TitleIcon->SetSpriteName(title->ICON);
        TitleIcon->MakePixelPerfect();
    } else if (title->CATEGORY == 1 && TitleLabel) {
        Show(TitleLabel, true);
        BagTitle::SetTitleNameShow(TitleLabel.get(), title);
    }
}

// Writes the head, level, career sprite and VIP badge. isSelf takes precedence over data for the
// head and the level; without either, a blank head with career 0 and level 0 is shown. Guild rows
// pass isShow false with no record, which skips the head and just hides the badge.
void RankChildCtr::InitHeadIconMessage(bool isShow, const Com::Message::BaseRankMsg* data, bool isSelf) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitHeadIconMessage_Boolean_BaseRankMsg_Boolean_Void__Delegate", this, isShow,
                     data, isSelf);
    Show(PlayerIconObj, false);
    if (isShow && icon) {
        if (isSelf)
            icon->SetSelfIcon();
        else if (data)
            icon->SetIcon(data);
        else
            icon->SetIcon(false, 0, 0, 0, 0, 0);
    }
    if (isShow) {
        if (isSelf) {
            // The level comes from the loaded character, not from the record; 0 is shown while
            // there is none.
            SetText(level, std::to_string(PlayerManager::characterInfo ? PlayerManager::characterInfo->level : 0));
        } else if (!data) {
            SetSprite(jobSprite, ExtensionMethods::GetCareerSpriteName(0));
            SetText(level, "0");
            return;
        } else {
            SetSprite(jobSprite, ExtensionMethods::GetCareerSpriteName(data->career()));
            SetText(level, std::to_string(data->level()));
        }
    }
    // Hidden first and shown again only for a VIP level of 1 or more, so a reused row does not
    // keep the badge of the player before.
    Show(VipObj, false);
    if (!data) return;
    const int32_t vip = VipLevel(*data);
    if (vip < 1) return;
    Show(VipObj, true);
    const std::string digits = std::to_string(vip);
    // One sprite per digit, from the left. With three sprites, VIP 12 shows "1" and "2" and hides
    // the third; digits beyond the number of sprites are not drawn.
    for (size_t j = 0; j < VipSprite.size(); ++j) {
        Show(VipSprite[j], false);
        if (j < digits.size()) {
            Show(VipSprite[j], true);
            SetSprite(VipSprite[j], std::string(1, digits[j]));
        }
    }
}

// Shared by the records that carry a basemsg; the caller supplies the place and the value text, as
// these vary by record. The order matters: the text fill comes first, and the head fill then sets
// the career sprite last. withGuild false passes empty guild strings, which makes no difference in
// the personal layout.
template <class Msg>
void RankChildCtr::FillBase(const Msg& msg, int place, const std::string& text, bool withGuild) {
    // Resets the partner mark, so that a tap on a row once filled with a partner asks for the
    // player again.
    isHuoBan = false;
    const auto& b = msg.basemsg();
    InitChildMessage(b.playerid(), place, b.playername(), b.camp(), b.career(), text,
                     withGuild ? b.guildname() : std::string(), withGuild ? b.logo() : std::string());
    InitHeadIconMessage(true, &b, false);
}

void RankChildCtr::InitChildMessage(const Com::Message::BattleValueRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_BattleValueRankMsg_Void__Delegate", this, msg);
    // The same record serves several lists: ZHANLI is placed by rankall, every other kind by rank.
    // This reads the stored RankType, so SetIndex must have run with the right kind.
    const int place = RankType == ::RankType::ZHANLI ? msg.basemsg().rankall() : msg.basemsg().rank();
    FillBase(msg, place, std::to_string(msg.battlevalue()));
}

void RankChildCtr::InitChildMessage(const Com::Message::PlayerLevalRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_PlayerLevalRankMsg_Void__Delegate", this, msg);
    // Placed by rankall whatever the RankType, unlike the battle value fill above.
    FillBase(msg, msg.basemsg().rankall(), std::to_string(msg.playerlevel()));
}

void RankChildCtr::InitChildMessage(const Com::Message::FashionRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_FashionRankMsg_Void__Delegate", this, msg);
    FillBase(msg, msg.basemsg().rank(), std::to_string(msg.battlevalue()));
}

// Takes the same record type as the fashion fill, so it can't be an overload and needs its own
// name.
void RankChildCtr::InitEquipChildMessage(const Com::Message::FashionRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitEquipChildMessage_FashionRankMsg_Void__Delegate", this, msg);
    FillBase(msg, msg.basemsg().rank(), std::to_string(msg.battlevalue()));
}

void RankChildCtr::InitChildMessage(const Com::Message::ShengzhuangMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_ShengzhuangMsg_Void__Delegate", this, msg);
    FillBase(msg, msg.basemsg().rank(), std::to_string(msg.battlevalue()));
}

void RankChildCtr::InitChildMessage(const Com::Message::mountMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_mountMsg_Void__Delegate", this, msg);
    FillBase(msg, msg.basemsg().rank(), std::to_string(msg.battlevalue()));
}

void RankChildCtr::InitChildMessage(const Com::Message::bianshenMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_bianshenMsg_Void__Delegate", this, msg);
    FillBase(msg, msg.basemsg().rank(), std::to_string(msg.battlevalue()));
}

// Not to be confused with the BattleValueRankMsg fill: this one uses rank for every ranking kind.
void RankChildCtr::InitChildMessage(const Com::Message::battleMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_battleMsg_Void__Delegate", this, msg);
    FillBase(msg, msg.basemsg().rank(), std::to_string(msg.battlevalue()));
}

void RankChildCtr::InitChildMessage(const Com::Message::stoneLevelMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_stoneLevelMsg_Void__Delegate", this, msg);
    FillBase(msg, msg.basemsg().rank(), std::to_string(msg.stonelevel()));
}

void RankChildCtr::InitChildMessage(const Com::Message::TailValueRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_TailValueRankMsg_Void__Delegate", this, msg);
    FillBase(msg, msg.basemsg().rank(), std::to_string(msg.tailvalue()));
}

void RankChildCtr::InitChildMessage(const Com::Message::achievementRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_achievementRankMsg_Void__Delegate", this, msg);
    FillBase(msg, msg.basemsg().rank(), std::to_string(msg.achievement()));
}

void RankChildCtr::InitChildMessage(const Com::Message::redPacketRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_redPacketRankMsg_Void__Delegate", this, msg);
    FillBase(msg, msg.basemsg().rank(), std::to_string(msg.packetnum()));
}

void RankChildCtr::InitChildMessage(const Com::Message::CharmRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_CharmRankMsg_Void__Delegate", this, msg);
    FillBase(msg, msg.basemsg().rank(), std::to_string(msg.charm()));
}

void RankChildCtr::InitChildMessage(const Com::Message::FishPtRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_FishPtRankMsg_Void__Delegate", this, msg);
    FillBase(msg, msg.basemsg().rank(), std::to_string(msg.fishpt()));
}

void RankChildCtr::InitChildMessage(const Com::Message::pointRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_pointRankMsg_Void__Delegate", this, msg);
    // The last argument leaves the guild name and crest out of the fill.
    FillBase(msg, msg.basemsg().rank(), std::to_string(msg.point()), false);
}

void RankChildCtr::InitChildMessage(const Com::Message::JinjieRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_JinjieRankMsg_Void__Delegate", this, msg);
    FillBase(msg, msg.basemsg().rank(), std::to_string(msg.level()), false);
}

void RankChildCtr::InitChildMessage(const Com::Message::JctRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_JctRankMsg_Void__Delegate", this, msg);
    const auto* table = LoadConfigManager::JctContainer;
    // The record holds only a row id; the shown text comes from the table. A row with STEP 3 and
    // FLOOR 5 reads "3重天5层". With no such row the place, name and head are still filled.
    const T_base_jct* row = table ? table->dict.Get(msg.jctid()) : nullptr;
    if (!row) engine::LogWarningF("rank: no nine-heavens row {}, its value is left empty", msg.jctid());
    FillBase(msg, msg.basemsg().rank(),
             row ? fmt::format("{}重天{}层", row->STEP, row->FLOOR) : std::string());
}

void RankChildCtr::InitChildMessage(const Com::Message::playerAttrMsg& msg, int type) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_playerAttrMsg_Int32_Void__Delegate", this, msg, type);
    isHuoBan = false;
    // Type 1 picks attack, type 2 defence, and every other value falls through to hp. The caller
    // has to pass the type that belongs to the list shown, since the record carries all three.
    const int32_t value = type == 1 ? msg.attack() : type == 2 ? msg.def() : msg.hp();
    InitChildMessage(msg.playerid(), msg.rank(), msg.playername(), 0, msg.career(), std::to_string(value),
                     msg.guildname(), msg.logo());
    // This record has flat fields and no basemsg, so it can't go through FillBase and a head is
    // assembled for the icon fill.
    const Com::Message::BaseRankMsg head = HeadOf(msg, msg.career());
    InitHeadIconMessage(true, &head, false);
}

void RankChildCtr::InitChildMessage(const Com::Message::GuildCombatRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_GuildCombatRankMsg_Void__Delegate", this, msg);
    isHuoBan = false;
    // The chairman's id stands in for the row's player: the border lights up for the chairman, and
    // a tap asks for that person. The guild name takes the name slot and the chairman's name ends
    // up in GuildPersonNum.
    InitChildMessage(msg.chairmanid(), msg.rank(), msg.guildname(), msg.camp(), 0, std::to_string(msg.combat()),
                     msg.chairmanname(), msg.logo());
    InitHeadIconMessage(false, nullptr, false);
}

void RankChildCtr::InitChildMessage(const Com::Message::GuildLevelRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_GuildLevelRankMsg_Void__Delegate", this, msg);
    isHuoBan = false;
    // No person stands behind this row, so it passes -1: the border stays off and the crest takes
    // its left position.
    InitChildMessage(-1, msg.rank(), msg.guildname(), msg.camp(), 0, std::to_string(msg.guildlevel()),
                     msg.chairmanname(), msg.logo());
    InitHeadIconMessage(false, nullptr, false);
}

void RankChildCtr::InitChildMessage(const Com::Message::RealmRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_RealmRankMsg_Void__Delegate", this, msg);
    const auto* table = LoadConfigManager::RealmContainer;
    const T_base_realm* row = table ? table->dict.Get(msg.realmid()) : nullptr;
    if (!row) engine::LogWarningF("rank: no realm row {}, its value is left empty", msg.realmid());
    FillBase(msg, msg.basemsg().rank(), row ? row->NAME : std::string(), false);
}

void RankChildCtr::InitChildMessageByMarry(const Com::Message::MarryRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessageByMarry_MarryRankMsg_Void__Delegate", this, msg);
    const auto* table = LoadConfigManager::MarryUpContainer;
    // This table is keyed by text, so the numeric id is converted first. A row with STAGE 2 and
    // LEVEL 7 gives "2阶7级"; a missing row gives an empty value and a warning.
    const T_base_marry_up* row = table ? table->dict.Get(std::to_string(msg.upid())) : nullptr;
    if (!row) engine::LogWarningF("rank: no marriage stage row {}, its value is left empty", msg.upid());
    FillBase(msg, msg.basemsg().rank(), row ? fmt::format("{}阶{}级", row->STAGE, row->LEVEL) : std::string(), false);
}

void RankChildCtr::InitChildMessage(const Com::Message::FishingRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_FishingRankMsg_Void__Delegate", this, msg);
    isHuoBan = false;
    InitChildMessage(msg.playerid(), msg.rank(), msg.playername(), msg.camp(), msg.carrer(),
                     std::to_string(msg.fishingnum()), msg.guildname(), msg.logo());
    const Com::Message::BaseRankMsg head = HeadOf(msg, msg.carrer());
    InitHeadIconMessage(true, &head, false);
}

void RankChildCtr::InitChildMessage(const Com::Message::GuildVitalityRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitChildMessage_GuildVitalityRankMsg_Void__Delegate", this, msg);
    isHuoBan = false;
    // In the guild layout the vitality goes to GuildPersonNum and the guild level to
    // GuildOtherInfo. Like the guild level list, the row has no person and passes -1.
    InitChildMessage(-1, msg.rank(), msg.guildname(), msg.population(), 0, std::to_string(msg.guildlevel()),
                     std::to_string(msg.vitality()), std::string());
    InitHeadIconMessage(false, nullptr, false);
}

void RankChildCtr::InitHuoBanChildMessage(const Com::Message::PartnerRankMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__InitHuoBanChildMessage_PartnerRankMsg_Void__Delegate", this, msg);
    // The seven-argument fill below does not set this mark itself, so it is set here;
    // OperateFunction needs it to ask for the partner instead of the player.
    isHuoBan = true;
    const auto& b = msg.basemsg();
    InitHuoBanChildMessage(b.playerid(), b.rank(), b.playername(), msg.level(), msg.partnerid(), msg.battlevalue(),
                           msg.partnerbackpackid());
    InitHeadIconMessage(true, &b, false);
}

// Writes the partner row without the common fill, so it has to activate the row, set the place and
// store thisCid on its own. petRank is the partner's battle value, as the caller passes
// battlevalue there: it is both shown and kept as fightvalue.
void RankChildCtr::InitHuoBanChildMessage(int playerID, int rankIndex, const std::string& name_, int petLevel, int petid,
                                          int petRank, int _playerbagpackId) {
    CORV_HOTFIX_HOOK(void,
                     "__RankChildCtr__InitHuoBanChildMessage_Int32_Int32_String_Int32_Int32_Int32_Int32_Void__Delegate",
                     this, playerID, rankIndex, name_, petLevel, petid, petRank, _playerbagpackId);
    (void)petid;  // the partner is asked for by its pack id
    gameObject()->SetActive(true);
    InitRankIndex(rankIndex);
    thisCid = playerID;
    SetText(nameLab, name_);
    SetText(job, std::to_string(petLevel));
    fightvalue = petRank;
    // Kept with fightvalue and thisCid because the partner request on a tap needs all three.
    playerbagpackId = _playerbagpackId;
    SetText(other, std::to_string(petRank));
}

// Tapping one's own row sends no request and does not move the selection marker, but the click
// sound is still played.
void RankChildCtr::OperateFunction() {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__OperateFunction_Void__Delegate", this);
    // A guild-level row carries -1 and asks for it: the server answers that there is nobody.
    if (thisCid != OwnId()) {
        // isHuoBan tells which fill last wrote the row, and so whether the pack id and battle
        // value belong to it.
        if (isHuoBan)
            common::ItemServices::SendGetPartnerInfo(thisCid, playerbagpackId, fightvalue);
        else
            CServicesPlayer::SendSelectBasePlayer(thisCid, 102);
        if (SelectObj) {
            // The marker is put under this row first and then zeroed, because a local position
            // counts from the new parent; the other order could leave it offset.
            SelectObj->SetParent(transform(), false);
            SelectObj->SetLocalPosition({0.0f, 0.0f, 0.0f});
            SelectObj->gameObject()->SetActive(true);
        }
    }
    // The sound callback is optional and is tested before the call, so a host that sets none just
    // stays silent.
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void RankChildCtr::Hide() {
    CORV_HOTFIX_HOOK(void, "__RankChildCtr__Hide_Void__Delegate", this);
    // Only deactivates the object; texts and ids stay. Both the common and the partner fill
    // activate it again at their start, so a hidden row can be reused.
    gameObject()->SetActive(false);
}
