/*
 * Declares the handler classes for the ranking messages, each binding one protobuf type through
 * MessageHandlerOf and overriding action(). The template argument fixes the type of the message
 * that action() forwards, so it must agree with the parameter of the RankData or PvpData method
 * called in the source file. The classes add no state of their own; what differs between them is
 * the message type and the receiver. RankHandlerEntries() exposes the table that maps ids to these
 * classes.
 */
#pragma once
// Handlers of the ranking lists replies and pushes. Each parses its message and hands it to the
// ranking data; the PvP and war-band lists (4381, 4385) go to the PvP data, and the new-server
// charge list (4373) belongs to its own feature (until then its action is the patch slot alone).
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/rank.pb.h"

namespace NetSocket::Handler {

// Class and message names do not always line up: here the message is S_GET_BATTLE_VALUE_RANK. The
// class name is also spelled inside the hook string, the log text and the entry table, so a rename
// has to touch all of them.
class SGetBattleRankHandler : public MessageHandlerOf<Com::Message::S_GET_BATTLE_VALUE_RANK> { public: void action() override; };
class SGetPlayerLevelRankHandler : public MessageHandlerOf<Com::Message::S_GET_PLAYER_LEVEL_RANK> { public: void action() override; };
class SGetJctRankHandler : public MessageHandlerOf<Com::Message::S_GET_JCT_RANK> { public: void action() override; };
class SGetRealmRankHandler : public MessageHandlerOf<Com::Message::S_GET_REALM_RANK> { public: void action() override; };
class SGetFashionRankHandler : public MessageHandlerOf<Com::Message::S_GET_FASHION_RANK> { public: void action() override; };
class SGetMarryRankHandler : public MessageHandlerOf<Com::Message::S_GET_MARRY_RANK> { public: void action() override; };
class SGetEquipRankHandler : public MessageHandlerOf<Com::Message::S_GET_EQUIP_RANK> { public: void action() override; };
class SGetPartnerRankHandler : public MessageHandlerOf<Com::Message::S_GET_PARTNER_RANK> { public: void action() override; };
// One of three guild lists, next to combat and level; each has its own message type and its own
// row fill.
class SGetGuildvitalityRankHandler : public MessageHandlerOf<Com::Message::S_GET_GUILDVITALITY_RANK> { public: void action() override; };
class SGetJinjieRankHandler : public MessageHandlerOf<Com::Message::S_GET_JINJIE_RANK> { public: void action() override; };
// The class name drops the GET that its message type carries, as do the other handlers from here
// through SBianShenRankHandler.
class SGuildCombatRankHandler : public MessageHandlerOf<Com::Message::S_GET_GUILDCOMBAT_RANK> { public: void action() override; };
class SGuildlevelRankHandler : public MessageHandlerOf<Com::Message::S_GET_GUILDLEVEL_RANK> { public: void action() override; };
// Bound to the fishing message, which is a different type from the S_GET_FISHPT_RANK that
// SGetFishPTHandler takes.
class SFishingRankHandler : public MessageHandlerOf<Com::Message::S_GET_FISHING_RANK> { public: void action() override; };
class SHpRankHandler : public MessageHandlerOf<Com::Message::S_GET_HP_RANK> { public: void action() override; };
class SAttackRankHandler : public MessageHandlerOf<Com::Message::S_GET_ATTACK_RANK> { public: void action() override; };
class SDefRankHandler : public MessageHandlerOf<Com::Message::S_GET_DEF_RANK> { public: void action() override; };
class SRedPacketRankHandler : public MessageHandlerOf<Com::Message::S_GET_REDPACKET_RANK> { public: void action() override; };
class SStoneLevelRankHandler : public MessageHandlerOf<Com::Message::S_GET_STONELEVEL_RANK> { public: void action() override; };
class SPointRankHandler : public MessageHandlerOf<Com::Message::S_GET_POINT_RANK> { public: void action() override; };
class SBianShenRankHandler : public MessageHandlerOf<Com::Message::S_GET_BIANSHEN_RANK> { public: void action() override; };
class SGetMountRankHandler : public MessageHandlerOf<Com::Message::S_GET_MOUNT_RANK> { public: void action() override; };
// The one ranking class here without Rank in its name apart from SGetFishPTHandler; its message is
// S_GET_CHARM_RANK.
class SGetCharmHandler : public MessageHandlerOf<Com::Message::S_GET_CHARM_RANK> { public: void action() override; };
class SGetFishPTHandler : public MessageHandlerOf<Com::Message::S_GET_FISHPT_RANK> { public: void action() override; };
class SGetPetRankHandler : public MessageHandlerOf<Com::Message::S_GET_PET_RANK> { public: void action() override; };
// Bound to the achievement message, though the class says Chengjiu.
class SGetChengjiuRankHandler : public MessageHandlerOf<Com::Message::S_GET_ACHIEVEMENT_RANK> { public: void action() override; };
class SGetBattleSpeedRankHandler : public MessageHandlerOf<Com::Message::S_GET_SPEED_RANK> { public: void action() override; };
// Forwards to PvpData, so its message type must suit HandleGetPvpRank.
class SGetPvpRankHandler : public MessageHandlerOf<Com::Message::S_GET_PVP_RANK> { public: void action() override; };
class SGetTailRankHandler : public MessageHandlerOf<Com::Message::S_GET_TAIL_VALUE_RANK> { public: void action() override; };
// Spelled WarBan in the class, WAR_BAND in the message. The hook string and entry table use the
// class spelling, so keep it consistent there.
class SGetWarBanRankPlayerHandler : public MessageHandlerOf<Com::Message::S_GET_WAR_BAND_RANK_PLAYER> { public: void action() override; };
class SGetShengZhuangRankHandler : public MessageHandlerOf<Com::Message::S_GET_SHENGZHUANG_RANK> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> RankHandlerEntries();

}  // namespace NetSocket::Handler
