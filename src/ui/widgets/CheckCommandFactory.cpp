/*
 * Builds red-dot commands through two lookups: kCommands turns a kind into a class name, and a map
 * turns that name into a maker. The map is filled by Registration objects, which CORV_RED_COMMAND
 * defines as namespace-scope constants, so it normally fills during static initialisation, before
 * a command is asked for. CreateCommand falls back to Extra_CheckCommond when either lookup fails.
 */
#include "ui/widgets/CheckCommandFactory.h"

#include <map>
#include <set>
#include <string>

#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "ui/CheckRedCommand.h"
#include "ui/DataRedCheckCommonds.h"

// Each name must equal the class name letter for letter, odd spellings such as
// "FistCharge_CheckCommond" included, because CORV_RED_COMMAND registers the class under its own
// spelling. A mismatch still compiles and shows up only as the log line in CreateCommand. The row
// count is part of the array type: change it here and in the header together, since too few rows
// would be filled up with empty ones.
const std::array<CheckCommandFactory::Row, 42> CheckCommandFactory::kCommands = {{
    {AppType::Activity, "Active_CheckCommond"},
    {AppType::CopyMap, "CopyMap_CheckCommond"},
    {AppType::Pvp, "Pvp_CheckCommond"},
    {AppType::Challange, "Challange_CheckCommond"},
    {AppType::Boss, "Boss_CheckCommond"},
    {AppType::Shop, "Shop_CheckCommond"},
    {AppType::FirstCharge, "FistCharge_CheckCommond"},
    {AppType::Transform, "Transfrom_CheckCommond"},
    {AppType::Prestige, "Prestige_CheckCommond"},
    {AppType::Mount, "Mount_CheckCommond"},
    {AppType::Market, "Market_CheckCommond"},
    {AppType::NewWellfare, "Wellfare_CheckCommond"},
    {AppType::SystemSet, "Systemset_CheckCommond"},
    {AppType::Skill, "Skill_CheckCommond"},
    {AppType::FasionShow, "Fasion_CheckCommond"},
    {AppType::Forege, "BuildEquip_CheckCommond"},
    {AppType::Clan, "Clan_CheckCommond"},
    {AppType::Pet, "PetLoft_CheckCommond"},
    {AppType::Bag, "Bag_CheckCommond"},
    {AppType::LoginGift, "LoginGift_CheckCommond"},
    {AppType::Gift, "Gift_CheckCommond"},
    {AppType::WarLetter, "WarLetter_CheckCommond"},
    {AppType::Divine, "Divine_CheckCommond"},
    {AppType::Treasure, "Treasure_CheckCommond"},
    {AppType::NewServer, "NewServer_CheckCommond"},
    {AppType::Achievement, "Achivement_CheckCommond"},
    {AppType::HeroTest, "HeroTest_CheckCommond"},
    {AppType::Mail, "Mail_CheckCommond"},
    {AppType::Marry, "Marry_CheckCommond"},
    {AppType::Shenqi, "ShenQi_CheckCommond"},
    {AppType::Zhuanzhi, "Transfer_CheckCommond"},
    {AppType::Card, "Card_CheckCommond"},
    {AppType::Compose, "Compose_CheckCommond"},
    {AppType::Glove, "Glove_CheckCommond"},
    {AppType::Wing, "Wing_CheckCommond"},
    {AppType::Stronger, "Stronger_CheckCommond"},
    {AppType::ShengZhuang, "ShengZhuang_CheckCommond"},
    {AppType::DailyCharge, "DailyCharge_CheckCommond"},
    {AppType::HolyEquip, "HolyEquip_CheckCommond"},
    {AppType::LotteryNormal, "LotteryNormal_CheckCommond"},
    {AppType::BackStage, "BackStage_CheckCommond"},
    {AppType::SetHeadRed, "CheckAllRed_CheckCommond"},
}};

namespace {
// The map lives inside the function so that it exists at the first Register call, since the order
// in which source files initialise their globals is not fixed. std::less<> allows a search by
// string_view without building a string.
std::map<std::string, CheckCommandFactory::Maker, std::less<>>& Makers() {
    static std::map<std::string, CheckCommandFactory::Maker, std::less<>> makers;
    return makers;
}
}  // namespace

void CheckCommandFactory::Register(std::string_view commandClass, Maker maker) {
    CORV_HOTFIX_HOOK(void, "__CheckCommandFactory__Register_String_Func_Void__Delegate", nullptr, commandClass, maker);
    // emplace does not overwrite: on a duplicate name it reports false and the earlier maker
    // stays.
    if (!Makers().emplace(std::string(commandClass), std::move(maker)).second)
        engine::LogErrorF("red-dot command {} registered twice; the first stays", commandClass);
}

bool CheckCommandFactory::IsRegistered(std::string_view commandClass) {
    CORV_HOTFIX_HOOK(bool, "__CheckCommandFactory__IsRegistered_String_Boolean__Delegate", nullptr, commandClass);
    return Makers().find(commandClass) != Makers().end();
}

std::unique_ptr<CheckRedCommand> CheckCommandFactory::CreateCommand(AppType commandType) {
    CORV_HOTFIX_HOOK(std::unique_ptr<CheckRedCommand>,
                     "__CheckCommandFactory__CreateCommand_AppType_CheckRedCommand__Delegate", nullptr, commandType);
    for (const Row& row : kCommands) {
        if (row.kind != commandType) continue;
        auto it = Makers().find(row.commandClass);
        if (it != Makers().end()) return it->second();
        // Logs each missing class once, however often its kind is pushed. The stored views stay
        // valid because they point at the literals in kCommands.
        static std::set<std::string_view> reported;
        if (reported.insert(row.commandClass).second)
            engine::LogErrorF("red-dot command {} is not built into this client; its kind checks nothing",
                              row.commandClass);
        // The row has been found but its class has not registered, so searching on is pointless;
        // the fallback below answers.
        break;
    }
    return std::make_unique<Extra_CheckCommond>();
}
