/*
 * Gathers the client's compile-time numbers and names in one class that cannot be instantiated,
 * plus one run-time accessor. Apart from that accessor, each value is static constexpr, so it is
 * fixed at build time and needs no object, lock or start-up order. The accessor's result depends
 * instead on whether the game constants exist yet and on what they have loaded. The strings are
 * views of literals and stay valid for the whole run. Several values belong together, such as a
 * distance with its square, a set of flag bits or a block of codes, and have to be changed
 * together.
 */
#pragma once
// Fixed values compiled into the client: distances, message codes, careers, settings keys,
// animation state names and tags, model bind points and effect points.
#include <array>
#include <cstdint>
#include <string_view>

// Serves as a plain scope, with members reached as Const::Name. Static constexpr members are
// implicitly inline since C++17, which std::string_view already requires, so none needs a
// definition in the .cpp file, even when it is bound to a reference.
class Const {
public:
    Const() = delete;

    // The game constants' "npcremovedistance" itself (the distance, not its square); its value at
    // creation (15) before the game manager has made its constants.
    static float NpcRemoveSqrDistance();

    static constexpr int32_t MaxAttributeTypeNum = 150;
    static constexpr int32_t MAX_BOARD_CHARS = 130;
    static constexpr int32_t CARDID_LENGTH_15 = 15;
    static constexpr int32_t CARDID_LENGTH_18 = 18;
    static constexpr int32_t CARDNAME_LENGTH_5 = 5;
    static constexpr int32_t SERVER_ID = 1;
    // Unsigned, unlike the lengths above. Comparing it with a signed int converts the signed side,
    // so a length of -1 would become 4294967295 and count as longer than 32.
    static constexpr uint32_t MAX_CLAN_NAME_LENGTH = 32;

    // Plain consecutive numbers, not bits: 3 is SKILL_TYPE_CHEATS_OTHER, not types 1 and 2
    // combined. Compare these with ==, not with a mask.
    static constexpr uint32_t SKILL_TYPE_BREATH = 1;
    static constexpr uint32_t SKILL_TYPE_CHEATS = 2;
    static constexpr uint32_t SKILL_TYPE_CHEATS_OTHER = 3;
    static constexpr uint32_t SKILL_TYPE_CLOAK = 4;
    static constexpr uint32_t SKILL_TYPE_NORMAL = 5;

    // Each type is a single bit, from 1 << 0 to 1 << 10, so one value can carry several: CENTER1 |
    // RB1 is 1 + 8 = 9. A new type needs an unused bit, the next one being 2048.
    static constexpr uint32_t SYSMSG_TYPE_CENTER1 = 1;
    static constexpr uint32_t SYSMSG_TYPE_CENTER2 = 2;
    static constexpr uint32_t SYSMSG_TYPE_CENTER3 = 4;
    static constexpr uint32_t SYSMSG_TYPE_RB1 = 8;
    static constexpr uint32_t SYSMSG_TYPE_RB2 = 16;
    static constexpr uint32_t SYSMSG_TYPE_MSGBOX = 32;
    static constexpr uint32_t SYSMSG_TYPE_RB3 = 64;
    static constexpr uint32_t SYSMSG_TYPE_FUNBAR2 = 128;
    static constexpr uint32_t SYSMSG_TYPE_FUNBAR3 = 256;
    static constexpr uint32_t SYSMSG_TYPE_MSG_DELETE = 512;
    static constexpr uint32_t SYSMSG_TYPE_MIDMSG = 1024;

    static constexpr float OPEN_NPC_DISTANCE = 3.0f;
    // The square of OPEN_NPC_DISTANCE, 3 * 3 = 9, for comparing squared lengths without a square
    // root. Nothing in the code ties the two together, so a change to one has to be made in the
    // other by hand.
    static constexpr float OPEN_NPC_SQRDISTANCE = 9.0f;
    static constexpr float START_TRANSFER_DISTANCE = 90.0f;
    static constexpr float END_TRANSFER_DISTANCE = 10.0f;
    static constexpr float MOVESTOP_DISTANCE = 1.1f;
    // The square of MOVESTOP_DISTANCE, 1.1 * 1.1 = 1.21; change both together.
    static constexpr float MOVESTOP_SQRDISTANCE = 1.21f;
    static constexpr float MINATTACK_SQRDISTANCE = 1.0f;
    // Has no plain counterpart here. As a squared length it stands for 2.1 units, since 2.1 * 2.1
    // = 4.41; in the same way the 0.01 below stands for 0.1 units and the 200 for about 14.1.
    static constexpr float MINATTACKMOVETOFACE_SQRDISTANCE = 4.41f;
    static constexpr float AIMOVEMIN_SQRDISTANCE = 0.01f;
    static constexpr float KILLMONSTER_SQRDISTANCE = 200.0f;
    static constexpr float PICKITEM_DISTANCE = 1.2f;
    // The square of PICKITEM_DISTANCE, 1.2 * 1.2 = 1.44; change both together.
    static constexpr float PICKITEM_SQRDISTANCE = 1.44f;

    // Message codes are negative and unique within this class: -1001 to -1008 here, -2001 to -2012
    // in the next block, and -2020 downwards in the last. A new code must not reuse a number, or
    // the two messages could not be told apart by value.
    static constexpr int32_t CHATMSG_1 = -1001;
    static constexpr int32_t CHATMSG_2 = -1002;
    static constexpr int32_t CHATMSG_3 = -1003;
    static constexpr int32_t CHATMSG_4 = -1004;
    static constexpr int32_t CHATMSG_5 = -1005;
    static constexpr int32_t NULL_MSG = -1006;
    static constexpr int32_t NO_SPEAKER = -1007;
    static constexpr int32_t TOO_FAST_BROADCAST = -1008;

    static constexpr int32_t NO_USE_ITEM = -2001;
    static constexpr int32_t NO_SELECT_ITEM = -2002;
    static constexpr int32_t ITEM_IN_CD = -2003;
    static constexpr int32_t ITEM_NO_SPLIT = -2004;
    static constexpr int32_t WAREHOUSE_IS_FULL = -2005;
    static constexpr int32_t ITEM_NO_DELET = -2006;
    static constexpr int32_t NO_WAREHOUSE = -2007;
    static constexpr int32_t NO_TRANS_IN_LEVEL = -2008;
    static constexpr int32_t PACKAGE_IS_FULL = -2009;
    static constexpr int32_t ITEM_NO_SELL = -2010;
    static constexpr int32_t NO_ADD_ITEM_IN_BATCHSELL = -2011;
    static constexpr int32_t OPEN_PREPO_SUCCESS = -2012;

    // This block is numbered with gaps: -2027 to -2039 and -2041 to -2059 are unused in this
    // class, so a code can join its run without renumbering the others.
    static constexpr int32_t JOIN_CLAN_FAIL = -2020;
    static constexpr int32_t CREAT_CLAN_FAIL = -2021;
    static constexpr int32_t CLANNAME_PUT_ERROR = -2022;
    static constexpr int32_t MESG_TOO_LOOG = -2023;
    static constexpr int32_t CHANGGE_NOTICE_FAIL = -2024;
    static constexpr int32_t NO_CLAN_LEADER = -2025;
    static constexpr int32_t NO_FIRE_CLAN_LEADER = -2026;
    static constexpr int32_t JOIN_TEAM_FAIL = -2040;
    static constexpr int32_t HAS_MAST_QUAL = -2060;
    static constexpr int32_t NO_ENOUGH_GOLD = -2061;
    static constexpr int32_t NO_ENOUGH_YB = -2062;
    static constexpr int32_t NO_ENOUGH_BNDYB = -2063;

    static constexpr float Follower_FollowRadius = 2.0f;
    static constexpr float Follower_FollowGap = 0.5f;
    static constexpr float Follower_ChaseGap = 1.0f;
    static constexpr float Follower_ChaseRadius = 5.0f;
    static constexpr float Follower_SearchTargetRadius = 6.0f;
    static constexpr float Follower_AttDist = 4.0f;
    // Squared, going by its name, unlike the radii and gaps above: 5 then means about 2.24 units
    // and must not be compared with the plain 5 of Follower_ChaseRadius. The next two likewise
    // stand for about 7.07 and 12.25 units.
    static constexpr float Follower_MaxFollowSqrDistance = 5.0f;
    static constexpr float Follower_MaxFightSqrDistance = 50.0f;
    static constexpr float Follower_CanShiftSqrDis = 150.0f;
    // Lower end of a range that Follower_MaxIdleTime closes at 20; keep it no larger than that
    // value.
    static constexpr float Follower_MinIdleTime = 15.0f;
    static constexpr float Follower_MaxIdleTime = 20.0f;
    static constexpr float Follower_SurroundRadius = 1.0f;

    // Careers are numbered from 1, so a zero-initialised career field matches none of them.
    static constexpr int32_t Carr_Jian = 1;
    static constexpr int32_t Carr_Cike = 2;
    static constexpr int32_t Carr_Gun = 3;

    static constexpr std::string_view SceneTags_ModelEffect = "ModelEffect";
    static constexpr std::string_view SceneTags_EquipEffect = "EquipEffect";

    // Settings-store keys.
    static constexpr std::string_view ClientLoadedResourcePriorityKey = "ClientLoadedResourcePriority";
    // The text is the key, and here and on the next line it differs from the constant's name.
    // Renaming the constant is harmless, but changing the text leaves values stored under the old
    // key unreachable.
    static constexpr std::string_view ClientPackageResourceLevelKey = "PackageResouceConfig";
    static constexpr std::string_view ClientCheckPackageLevelStatusKey = "ClientCheckPackageStatus";
    static constexpr std::string_view APKToolsVersion = "APKToolsVersion";

    static constexpr std::string_view OTHER_SCENE_CAMERA_NAME = "Main Camera";
    static constexpr std::string_view TARGET_NAME = "MonsterPos";
    static constexpr std::string_view ENEMY_TARGET_NAMETarget = "TargetPos";

    // The size is part of the type. A ninth entry fails to compile until the 8 is raised, while
    // removing an entry without lowering it leaves a 0 at the end of the list.
    static constexpr std::array<int32_t, 8> ShowModelSubtype = {9001, 1801, 13004, 13011, 13009, 4008, 13111, 13018};

    static constexpr std::string_view SUPERTXT_PROFIX = "";
    static constexpr std::string_view SUPERTXT_END = "";
    static constexpr std::string_view SUPERTXT_BR = "\n";

    static constexpr float WabaoArriveDistance = 1.0f;
    static constexpr int32_t PlayerPkMinLevel = 1;
    static constexpr float ModelFlowHideValue = 0.0f;
    // The shown end of the value is 0.964, not 1, so test against this constant rather than a
    // round number.
    static constexpr float ModelFlowShowValue = 0.964f;
    // Reversed from the usual boolean reading: 0 means show and 1 means do not show. Do not
    // convert a "visible" flag straight to this value.
    static constexpr int32_t ModelShelterShow = 0;
    static constexpr int32_t ModelShelterNoShow = 1;
    // At this size neighbouring floats lie 2 apart, because 30000000 is above 2^24 = 16777216. A
    // float amount near the maximum therefore cannot hold an odd number, and adding less than 1
    // changes nothing.
    static constexpr float BloodPoolMax = 30000000.0f;
    static constexpr float CullDistance_Monster = 30.0f;
    static constexpr float CullDistance_Grass = 50.0f;
    static constexpr float CullDistance_Tree = 50.0f;
    static constexpr float CullDistance_Building = 50.0f;
    static constexpr float CullDistance_Terrain = 150.0f;
    static constexpr float CullDistance_TerrainItem = 50.0f;
    // A 32-bit mask written as a signed number: it equals ~0x08800000, so every bit is set except
    // 23 and 27.
    static constexpr int32_t MainCam_cullingMask = -142606337;
    // The same mask with bit 16 cleared as well: -142606337 - 65536 = -142671873. A change to the
    // other bits of MainCam_cullingMask has to be repeated here.
    static constexpr int32_t MainCam_NoParticle = -142671873;
    static constexpr int32_t MoveBuffEffectId = 1;
    static constexpr int32_t BedBuffEffectId = 2;
    static constexpr int32_t ClanDonationId = 1445;

    // Animation states.
    static constexpr std::string_view St_Born = "born";
    static constexpr std::string_view St_Idle = "idle";
    static constexpr std::string_view St_FunnyIdle = "funnyidle";
    static constexpr std::string_view St_Chuangong = "chuangong";
    static constexpr std::string_view St_Run = "run";
    static constexpr std::string_view St_Fly = "fly";
    // The text is "death", not the "dead" the constant's name suggests, so use the constant
    // instead of typing the string.
    static constexpr std::string_view St_Dead = "death";
    static constexpr std::string_view St_Relive = "relive";
    static constexpr std::string_view St_Jump = "jump";
    static constexpr std::string_view St_UnderAttack = "underattack";
    // Holds the same text as Tag_Attack below, so the string alone does not tell whether a state
    // or a tag is meant.
    static constexpr std::string_view St_Attack = "attack";
    static constexpr std::string_view St_NoActionAttack = "noactionattack";
    static constexpr std::string_view St_ChongzhuangAttack = "chongzhuangattack";
    static constexpr std::string_view St_AddTagAttack = "addtagattack";
    static constexpr std::string_view St_Dizziness = "dizziness";
    // The only state name here with a capital letter. String comparison is case-sensitive, so
    // "frozen" would not match it.
    static constexpr std::string_view St_Frozen = "Frozen";
    static constexpr std::string_view St_Petrifaction = "petrifaction";
    static constexpr std::string_view St_Fishing = "fishing";
    static constexpr std::string_view St_Talk = "talk";
    static constexpr std::string_view St_Paxing = "paxing";
    static constexpr std::string_view St_Zhuangsi = "zhuangsi";
    static constexpr std::string_view St_SkillWarning = "skillwarning";
    static constexpr std::string_view St_Zhongdu = "zhongdu";
    static constexpr std::string_view St_Youyong = "youyong";
    static constexpr std::string_view St_TeleportAttack = "teleportattack";
    static constexpr std::string_view St_InvisibleAttack = "invisibleattack";
    static constexpr std::string_view St_Sleep = "sleep";
    static constexpr std::string_view St_Avatarattack = "avatarattack";
    static constexpr std::string_view St_Sit = "sit";
    static constexpr std::string_view St_Sleep_ShengDian = "sleep_shengdian";

    // State tags.
    static constexpr std::string_view Tag_Attack = "attack";
    static constexpr std::string_view Tag_CanAttackMove = "canattackmove";
    static constexpr std::string_view Tag_CanPassThrough = "passtrough";
    static constexpr std::string_view Tag_CanPassThroughObs = "passtroughobs";
    static constexpr std::string_view Tag_UnBreak = "unbreak";
    static constexpr std::string_view Tag_ForbidRecover = "forbidrecover";
    static constexpr std::string_view Tag_ForbidSkill = "forbidskill";
    static constexpr std::string_view Tag_ForbidAttack = "forbidattack";
    static constexpr std::string_view Tag_ForbidMove = "forbidmode";
    // The only tag here with capitals; a lower-cased copy would be a different string.
    static constexpr std::string_view Tag_CanAttackRotate = "canAttackRotate";

    // Model bind points.
    static constexpr std::string_view EquipRightHand = "addon_righthand";
    static constexpr std::string_view EquipLeftHand = "addon_lefthand";
    static constexpr std::string_view WingBindPoint = "addon_wing";
    static constexpr std::string_view EquipBack = "addon_back";
    static constexpr std::string_view EquipChest = "addon_chest";
    static constexpr std::string_view NameBindPoint = "name";
    static constexpr std::string_view EquipHead = "addon_head";
    static constexpr std::string_view EquipToufa = "addon_toufa";
    static constexpr std::string_view MountBindPoint = "horse";
    static constexpr std::string_view EquipRoot = "addon_root";
    static constexpr std::string_view EquipCloth = "cloth";
    static constexpr std::string_view EquipTail = "addon_tail";
    // Same text as EquipQunzi below, so both constants name one bind point and cannot serve as two
    // separate keys in a map.
    static constexpr std::string_view EquipGown = "addon_qunzi";
    static constexpr std::string_view GlvoeLeft = "gloveleft";
    static constexpr std::string_view GlvoeRight = "gloveright";
    static constexpr std::string_view EquipQunzi = "addon_qunzi";
    static constexpr std::string_view HorseMan = "horse_man";
    static constexpr std::string_view HorseWomen = "horse_women";
    static constexpr std::string_view EquipWarSoul = "addon_warsoul";

    // Effect points.
    static constexpr std::string_view EffectRoot = "effect_root";
    static constexpr std::string_view EffectRootNoHide = "effect_rootnohide";
    static constexpr std::string_view EffectChest = "effect_chest";
    static constexpr std::string_view EffectChestNoHide = "effect_chestnohide";
    static constexpr std::string_view EffectLeftHand = "effect_lefthand";
    static constexpr std::string_view EffectRightHand = "effect_righthand";
    static constexpr std::string_view EffectLeftfoot = "effect_leftfoot";
    static constexpr std::string_view EffectRightfoot = "effect_rightfoot";
    static constexpr std::string_view EffectHead = "effect_head";
    static constexpr std::string_view EffectShoulderRight = "effect_rightshoulder";
    static constexpr std::string_view EffectShoulderLeft = "effect_leftshoulder";
    // The only effect point without the "effect_" prefix, so a search by that prefix would miss
    // it.
    static constexpr std::string_view EffectWeaponShoot = "shedian";

    static constexpr std::string_view ObstacleCollider = "obstacleCollider";
    static constexpr std::string_view clanDonation = "guildContributionIcon";
};
