/*
 * Keeps one data object per row of a fixed field table and hands them out by field name. The first
 * Get builds the whole set, using a registered factory where there is one and a plain PadData_base
 * otherwise. Get also marks the field as reached, which lets DisposReached replace just the
 * objects that were used, while Dispos and DisposAll rebuild more widely. All of it shares one
 * State, so factories have to be registered before the objects that need them are built.
 */
#include "ui/PadDataManager.h"

#include <map>
#include <vector>

#include "engine/Log.h"
#include "hotfix/Hook.h"

namespace {

// The fields in creation order, with the panel name and menu key each object gets.
constexpr PadDataManager::FieldSpec kFields[] = {
    {"RoleInfoData", "Pad_RoleInfoData", "", "", false},
    {"NewSkillsData", "NewSkillsData", "Pad_NewSkill", "skill", false},
    {"LookInfoData", "Pad_lookInfoData", "", "", false},
    {"BuildEquip", "Pad_BuildEquipData", "Pad_BuildEquip", "strengthen", false},
    {"_fasionShow", "Pad_FasionShowData", "Pad_Fashion", "fashion", false},
    {"_systemSetData", "Pad_SystemSetData", "", "systemSet", false},
    {"_ShengZhuangData", "Pad_ShengZhuangData", "", "", false},
    {"PartnerDataTemp", "NewPartnerData", "", "", false},
    {"_BaBieTaData", "Pad_BaBieTaData", "", "", true},
    {"_activeData", "Pad_ActiveData", "", "", false},
    {"_npcData", "pad_npcdata", "", "", false},
    {"_teamData", "Pad_TeamData", "", "", false},
    {"_strongerData", "Pad_StrongerData", "Pad_Stronger", "Stronger", false},
    {"_missionData", "MissionData", "", "", false},
    {"chatData", "ChatData", "", "", false},
    {"_socialData", "SocialData", "", "", false},
    {"_guildFreightData", "Pad_GuildFreightData", "", "", false},
    {"_campfightData", "Pad_CampFightData", "", "", false},
    {"WelfareData", "Pad_WelFareData", "", "", false},
    {"_firstchargeData", "Pad_FirstChargeData", "", "", false},
    {"_bossData", "Pad_BossData", "Pad_Boss", "boss", false},
    {"_fishData", "Pad_FishData", "", "", false},
    {"_rankData", "RankData", "", "", false},
    {"_redPacketData", "Pad_RedPacketData", "", "", false},
    {"_shopData", "Pad_ShoppingMallData", "Pad_ShoppingMall", "", false},
    {"_logingiftData", "Pad_LoginGiftData", "", "", false},
    {"_shenQiData", "Pad_ShenQiData", "", "shenqi", false},
    {"_emoticonData", "Pad_EmoticonData", "", "", false},
    {"_copymapData", "CopyMapData", "Pad_CopyMapNew", "copymap", false},
    {"_driftingBottleData", "Pad_DriftingBottleData", "", "", false},
    {"_photoData", "Pad_PhotoData", "", "", false},
    {"_achivesData", "AchivesData", "", "", false},
    {"_copyBattleData", "Pad_CopyBattleData", "", "", false},
    {"TransformData", "Pad_TransformData", "Pad_Transform", "transform", false},
    {"PadPrestigeData", "Pad_PrestigeData", "Pad_Prestige", "prestige", false},
    {"PadPetData", "PetData", "Pad_Pet", "pet", false},
    {"PadPvpData", "PvpData", "Pad_Pvp", "pvp", false},
    {"QuestionData", "QuestionData", "", "", false},
    {"HaoliData", "Pad_HaoliData", "Pad_Haoli", "haoli", false},
    {"CollectWordData", "Pad_CollectWordData", "", "", false},
    {"WarLetterData", "Pad_WarLetterData", "", "warletter", false},
    {"TanBaoShopData", "Pad_TanBaoShopData", "", "", false},
    {"ExchangeData", "Pad_ExchangeData", "", "", false},
    {"TanBaoData", "Pad_TanBaoData", "", "tanbao", false},
    {"NewServerData", "Pad_NewServerData", "", "newserver", false},
    {"TreasureData", "Pad_TreasureData", "", "treasure", false},
    {"MountData", "Pad_MountData", "", "mount", false},
    {"HeroTestData", "Pad_HeroTestData", "", "", false},
    {"LuckyBagData", "Pad_LuckyBagData", "", "", false},
    {"AchievementData", "Pad_AchievementData", "", "achievement", false},
    {"ElfPredictData", "Pad_ElfPredictData", "", "", false},
    {"CardData", "Pad_CardData", "Pad_Card", "card", false},
    {"TailData", "Pad_TailData", "", "tail", false},
    {"GloveData", "Pad_GloveData", "", "glove", false},
    {"HolyEquipData", "Pad_HolyEquipData", "Pad_HolyEquip", "holyequip", false},
    {"GiveFlowersData", "FlowersData", "", "", false},
    {"Pad_MarryData", "MarryData", "", "marry", false},
    {"Pad_ChapterData", "Pad_ChapterData", "", "", false},
    {"TransferData", "Pad_TransferData", "Pad_Transfer", "transfer", false},
    {"WingData", "Pad_WingData", "", "wing", false},
    {"PadComposeData", "ComposeData", "", "compose", false},
    {"PadMapData", "MapData", "", "", false},
    {"DailyChargeData", "Pad_DailyChargeData", "", "", false},
    {"BackStageAppData", "BackStageAppData", "", "", false},
    {"PlayCarpsData", "Pad_PlayCrapsData", "", "", false},
    {"_lotteryNormalData", "Pad_LotteryNormalData", "", "", true},};

// objects and reached run parallel to kFields, so a row's position is its index in both. While
// made is false the vectors may still be empty and must not be indexed.
struct State {
    std::map<std::string, PadDataManager::Factory, std::less<>> factories;
    std::vector<std::shared_ptr<PadData_base>> objects;  // by field index
    std::vector<bool> reached;                           // by field index: through Get since made
    bool made = false;
};

// A function-local static is constructed on first use, so a registration that runs during static
// initialisation already finds a usable State.
State& S() {
    static State s;
    return s;
}

// Falls back to a plain PadData_base when the field has no factory or an empty one. Code that
// casts the result of Get to a feature's own type therefore relies on that feature having
// registered.
std::shared_ptr<PadData_base> Make(const PadDataManager::FieldSpec& f) {
    // The map's std::less<> comparator allows this lookup by string_view without building a
    // std::string.
    auto it = S().factories.find(f.field);
    if (it != S().factories.end() && it->second) return it->second(std::string(f.padName), std::string(f.padMemu));
    return std::make_shared<PadData_base>(std::string(f.padName), std::string(f.padMemu));
}

// Replaces the objects in table order, each old one being released by the manager as its successor
// is stored. With keepKept, rows marked keptByDispos survive.
void MakeAll(bool keepKept) {
    State& s = S();
    s.objects.resize(std::size(kFields));
    s.reached.resize(std::size(kFields));
    for (size_t i = 0; i < std::size(kFields); ++i) {
        // The null test matters on the first build: a kept field has no object yet and must be
        // made even when keepKept is true.
        if (keepKept && kFields[i].keptByDispos && s.objects[i]) continue;
        s.objects[i] = Make(kFields[i]);
        s.reached[i] = false;
    }
    // Set only after the loop. A factory must not call Get during the first build, because made is
    // still false and the build would start again from the first row.
    s.made = true;
}

}  // namespace

// The match is exact and case-sensitive, and an unknown name gives null without logging. The
// returned pointer refers to the constant table, so it stays valid for the whole run.
const PadDataManager::FieldSpec* PadDataManager::Find(std::string_view field) {
    CORV_HOTFIX_HOOK(const PadDataManager::FieldSpec*, "__PadDataManager__Find_String_FieldSpec__Delegate", nullptr,
                     field);
    for (const FieldSpec& f : kFields)
        if (f.field == field) return &f;
    return nullptr;
}

size_t PadDataManager::FieldCount() {
    CORV_HOTFIX_HOOK(size_t, "__PadDataManager__FieldCount_Int32__Delegate", nullptr);
    return std::size(kFields);
}

std::span<const PadDataManager::FieldSpec> PadDataManager::Fields() {
    CORV_HOTFIX_HOOK(std::span<const PadDataManager::FieldSpec>, "__PadDataManager__Fields_List__Delegate", nullptr);
    return kFields;
}

// The manager keeps ownership. Fetch the pointer again after any of the Dispos calls instead of
// storing it, since the object behind it may have been replaced. An unknown field logs an error
// and returns null.
PadData_base* PadDataManager::Get(std::string_view field) {
    CORV_HOTFIX_HOOK(PadData_base*, "__PadDataManager__Get_String_Object__Delegate", nullptr, field);
    if (!S().made) MakeAll(false);
    for (size_t i = 0; i < std::size(kFields); ++i)
        if (kFields[i].field == field) {
            // Marked on every fetch, even a read-only one, because Get can't tell whether the
            // caller will change the object.
            S().reached[i] = true;
            return S().objects[i].get();
        }
    engine::LogError(fmt::format("PadDataManager has no field {}", field));
    return nullptr;
}

// Rebuilds every field except the keptByDispos ones, such as _BaBieTaData. Called before any Get,
// it builds the full set.
void PadDataManager::Dispos() {
    CORV_HOTFIX_HOOK(void, "__PadDataManager__Dispos_Void__Delegate", nullptr);
    MakeAll(true);
}

// Cheaper than Dispos: an object nobody fetched since it was made is left as it is. If only
// _fishData was fetched, only _fishData is made anew. Before the first build there is nothing to
// replace, so it returns without creating anything.
void PadDataManager::DisposReached() {
    CORV_HOTFIX_HOOK(void, "__PadDataManager__DisposReached_Void__Delegate", nullptr);
    State& s = S();
    if (!s.made) return;
    for (size_t i = 0; i < std::size(kFields); ++i) {
        if (!s.reached[i] || kFields[i].keptByDispos) continue;
        s.objects[i] = Make(kFields[i]);
        // Clearing the mark means a second call right after this one replaces nothing until Get
        // hands the field out again.
        s.reached[i] = false;
    }
}

// Also replaces the keptByDispos objects, so no data object held by the manager outlives this
// call.
void PadDataManager::DisposAll() {
    CORV_HOTFIX_HOOK(void, "__PadDataManager__DisposAll_Void__Delegate", nullptr);
    MakeAll(false);
}

// A later registration for the same field replaces the earlier one. The name isn't checked against
// kFields, so a misspelt one is stored but never used, and the field gets a plain PadData_base.
// Objects already built stay as they are until a rebuild.
void PadDataManager::RegisterFactory(std::string_view field, Factory factory) {
    CORV_HOTFIX_HOOK(void, "__PadDataManager__RegisterFactory_String_Func_Void__Delegate", nullptr, field, factory);
    // Runs at start-up from the features' registrations; objects made later use it.
    S().factories[std::string(field)] = std::move(factory);
}
