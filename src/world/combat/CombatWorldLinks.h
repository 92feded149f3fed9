#pragma once
// What combat reads of and tells to the layers above it: the main player's control, the
// monsters' records, the skill pad and the cameras. Their owners set the links at start-up;
// unset, combat acts as if there were no main player, no monster record, no pad and no camera.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "world/combat/MakeUpMgr.h"

class BaseController;
class SkillBtnContainer;
enum class eMonsterType : int32_t;
enum class eSummonFollowType : int32_t;

struct CombatWorldLinks {
    // --- The main player's control (the player layer).
    // The main player's controller, none before it is made.
    static inline std::function<BaseController*()> MainPlayer;
    static inline std::function<bool(const std::string& fighterId)> IsMainPlayerPartner;
    static inline std::function<bool()> MainPlayerAutoGame;
    // Whether the object is a player's control with enough XP for a combo's first step.
    static inline std::function<bool(const BaseController&)> XpValueEnough;
    // A hit or a skill keeps the main player in combat for the given seconds.
    static inline std::function<void(float seconds)> MarkInCombat;
    // The joystick is held: the main player turns to its target as it attacks.
    static inline std::function<void()> LookAtWhileMoving;
    // The buttons the main player's auto-fight presses, last first (none without a player).
    static inline std::function<const std::vector<SkillBtnContainer*>*()> AutoFightList;

    // --- The monsters' records (the world objects).
    // Whether a monster's record lets it be picked as a target (true for any other object).
    static inline std::function<bool(const BaseController&)> MonsterSelectable;
    // A monster's kind, none for any other object or one without a record.
    static inline std::function<std::optional<eMonsterType>(const BaseController&)> MonsterType;
    // Whether the object is a monster's control; its "lv. N name" head line when it has a
    // record ("" without one).
    static inline std::function<bool(const BaseController&, std::string& headLine)> MonsterHeadLine;
    // The boss checks of a monster the main player just targeted (its level gap, the kill
    // allowances of the underground and Shenji floors, the rune land's suit); the boss home sets it.
    static inline std::function<void(const BaseController& monster)> CheckWhenAttackMon;
    // A damage word's hit points reach the record its manager keeps of the fighter (a monster's
    // with its protection points hd, a partner's or a summon's), with or without a controller.
    static inline std::function<void(const std::string& fighterId, int32_t hp, int32_t hd)> RecordHp;
    // The fighter id of a turret's owner; none for any other fighter.
    static inline std::function<std::optional<std::string>(const std::string& fighterId)> TurretOwner;

    // --- The followers' records (the world objects).
    // A partner's normal skill (its record's NormalSkillid), 0 for any other object.
    static inline std::function<int32_t(const BaseController&)> PartnerNormalSkill;
    // A partner's id (its controller's partnerID), 0 for any other object.
    static inline std::function<int32_t(const BaseController&)> PartnerID;
    // A summon's skills in their configured order (its record's SummonSkillIds); empty for any
    // other object.
    static inline std::function<std::vector<int32_t>(const BaseController&)> SummonSkillIds;
    // A summon's follow kind, none for any other object.
    static inline std::function<std::optional<eSummonFollowType>(const BaseController&)> SummonFollowType;
    // Where the server last sent a walking object (its locomotor's end point, world x and z);
    // none without a locomotor.
    static inline std::function<std::optional<engine::Vector2>(const BaseController&)> ServerMoveEndPos;

    // --- The skill pad of the main screen.
    // The pad's update of a sham make-up's skills; empty without a pad.
    static inline std::function<MakeUpMgr::ShamHandler()> PadShamHandler;
    static inline std::function<void(bool active)> PadTransFace;
    static inline std::function<void(bool show)> PadTransformEffect;

    // --- The cameras.
    static inline std::function<void()> ShowCameraDistortion;
    static inline std::function<void()> ShowChongPingEff;
};
