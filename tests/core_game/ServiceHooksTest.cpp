// The whole program's service hooks: after the start-up scene has loaded, every hook that the
// lower layers declare is set, except those on the one list of hooks awaiting an owner. The
// hooks are found in the headers the way they are declared (std::function statics, also
// through an alias; function pointers; the members of `struct Links` tables), so a new hook
// joins the check without anyone adding it here.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/ConfigDiff.h"
#include "config/LoadConfigHelper.h"
#include "config/LoadConfigManager.h"
#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/game/StartupServices.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "core/system/SystemManager.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/scene/SceneManager.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/activity/panels/ActivityPanelLinks.h"
#include "features/haoli/CardData.h"
#include "features/haoli/HaoliLinks.h"
#include "features/newserver/NewServerLinks.h"
#include "features/social/FlowersData.h"
#include "features/social/template_mainchat.h"
#include "features/mainui/UIFollowTarget.h"
#include "features/mainui/MobileInfo.h"
#include "features/mainui/HpReserveTip.h"
#include "features/mainui/TitleShow.h"
#include "world/ai/monster/MonsterAI.h"
#include "world/combat/SkillMgr.h"
#include "features/mainui/ToolTimeTips.h"
#include "features/mainui/tempTipIcon.h"
#include "world/effects/headwords/HeadTexInfo.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "features/bag/BagHandlers.h"
#include "features/bag/BagUseLinks.h"
#include "features/tutorial/DMissionData.h"
#include "features/role/AchivesData.h"
#include "features/guild/ClanData.h"
#include "features/welfare/Pad_WelFareData.h"
#include "features/welfare/AwardData.h"
#include "features/welfare/OlAwardData.h"
#include "features/welfare/Pad_LoginGiftData.h"
#include "features/welfare/WelfareRole.h"
#include "features/welfare/WelfareHallHandlers.h"
#include "features/role/RoleInfo.h"
#include "features/role/Pad_LookInfo.h"
#include "features/role/RoleLinks.h"
#include "features/role/Pad_TransferData.h"
#include "hotfix/GeneralPadManager.h"
#include "features/login/HeadControl.h"
#include "features/login/HeadData.h"
#include "hotfix/HFManager.h"
#include "items/GuiBagItem.h"
#include "net/CServicesPlayer.h"
#include "features/lottery/Pad_CollectWordData.h"
#include "features/campwar/Pad_CampFightData.h"
#include "features/lottery/Pad_TanBaoData.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "net/NetworkManager.h"
#include "features/login/SUserRequestDataNew.h"
#include "net/UpkeepHandlers.h"
#include "platform/PlatformSdkManager.h"
#include "platform/PushMesManager.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "resources/ResourceHooks.h"
#include "common/RewardCell.h"
#include "ui/PadHost.h"
#include "world/player/DropItemController.h"
#include "features/activity/LotteryData.h"
#include "items/ItemLinks.h"
#include "ui/tips/TipServices.h"
#include "features/bag/BagPacks.h"
#include "features/equip/BuildEquipHooks.h"
#include "features/holyequip/Pad_HolyEquipData.h"
#include "features/artifact/Pad_ShenQiData.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "features/fashion/Pad_Fashion.h"
#include "features/wing/Pad_WingData.h"
#include "features/card/Pad_CardData.h"
#include "features/glove/Pad_GloveData.h"
#include "ui/utility/UIUtilityHost.h"
#include "world/combat/CServicesBattle.h"
#include "world/combat/CombatWorldLinks.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/AutoCullingManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/entity/controller/CommonStates.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/Health.h"
#include "ui/CheckRedCalls.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckRedManager.h"
#include "ui/widgets/UiSceneManagerBase.h"
#include "world/objects/Mount.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/objects/NpcManager.h"
#include "features/activity/TimedInstanceHandlers.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/panels/copymap_card.h"
#include "features/instance/panels/tempAchivement.h"
#include "features/instance/BattleResultHandlers.h"
#include "features/marry/ChairManager.h"
#include "features/marry/MarryData.h"
#include "features/instance/InstanceHandlers.h"
#include "features/pet/BoxItem.h"
#include "features/pet/ToolTipGetPet.h"
#include "features/pvp/CorpsBattleHandlers.h"
#include "features/pvp/PvpData.h"
#include "features/boss/views/BossGraveManagerComponent.h"
#include "features/boss/BossLinks.h"
#include "world/objects/RemotePlayerController.h"
#include "features/activity/SmallEventHandlers.h"
#include "features/fish/FishHandlers.h"
#include "features/minigame/MiniGameLinks.h"
#include "world/objects/MonsterManager.h"
#include "world/objects/SummonManager.h"
#include "world/objects/PartnerManager.h"
#include "world/objects/ViewHandlers.h"
#include "world/ai/AImgr.h"
#include "world/ai/MonsterAIManager.h"
#include "world/combat/SkillMgrAutoPlay.h"
#include "world/combat/CombatDropHandlers.h"
#include "world/scene/MapHandlers.h"
#include "world/combat/DamageProcess.h"
#include "features/guild/GuildTaskHandlers.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/tail/Pad_TailData.h"
#include "features/transform/Pad_TransformData.h"
#include "features/stronger/BeStrongRed.h"
#include "features/stronger/Pad_StrongerData.h"
#include "features/stronger/StrongShengqi.h"
#include "features/shop/ShopHandlers.h"
#include "features/task/MissionData.h"
#include "features/team/Pad_TeamData.h"
#include "features/social/ChatData.h"
#include "features/team/CServicesTeam.h"
#include "features/team/TeamHandlers.h"
#include "world/player/DropItemManager.h"
#include "world/player/FreeLookCam.h"
#include "world/player/AutoGameManager.h"
#include "features/npc/pad_npc.h"
#include "features/trial/Pad_BaBieTaData.h"
#include "features/trial/Pad_HeroTestData.h"
#include "features/trial/Pad_WarLetterData.h"
#include "features/trial/views/NineContent.h"
#include "features/photo/Pad_PhotoData.h"
#include "world/entity/controller/PhotoModeLinks.h"
#include "world/player/KeyBordInput.h"
#include "world/player/Locomotor.h"
#include "world/player/PlayController.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/SkillHandlers.h"
#include "world/scene/Astar.h"
#include "world/scene/DynamicSceneCollider.h"
#include "world/scene/MapLinks.h"
#include "world/scene/MapWorldLinks.h"
#include "world/scene/SceneHandlers.h"
#include "world/scene/TaskTrigger.h"
#include "world/scene/TerrainLevelItemManager.h"
#include "world/scene/TerrainWorldManager.h"
#include "world/player/WorldManager.h"
#include "world/scene/MapManager.h"
#include "world/scene/ui/Pad_Map.h"
#include "features/pet/PetData.h"
#include "features/role/PlayerFunData.h"
#include "features/role/Pad_PrestigeData.h"
#include "world/effects/audio/AudioManager.h"
#include "world/effects/particles/ParticleEntityManager.h"
#include "resources/update/UpdateManager.h"
#include "world/combat/SkillBuffHooks.h"
#include "world/combat/UIToolDeathTip.h"
#include "world/combat/WarningsManager.h"
#include "world/scene/WeatherManger.h"
#include "features/role/RoleDailyHandlers.h"
#include "features/role/RoleHandlers.h"
#include "resources/update/UpdateStep_CheckVersionNum.h"
#include "resources/update/UpdateStep_CompareAndLoadFiles.h"
#include "resources/update/UpdateStep_GetIp.h"
#include "features/tutorial/TutorialHooks.h"
#include "features/team/TeamLinks.h"
#include "features/social/OperatePadCtr.h"
#include "features/social/SocialData.h"
#include "features/social/ChatData.h"
#include "features/social/SocialHandlers.h"

namespace {

namespace fs = std::filesystem;

// Checks the start-up wiring from two sides that meet on keys of the form header:name.
// DeclaredHooks reads the headers as text and derives the keys from the declarations; HookChecks
// is a table kept by hand from the same keys to a test of the live value, and one test demands
// that the two agree. Most other tests load the UpdateStep scene, run a few frames and then look
// at the hooks, the awaiting list or the property receivers. The hooks are static, so they mean
// something only after that load. The last test, on script slot names, needs no scene.
fs::path SourceDir() {
    // The variable lets a runner with another working directory name the source root. If it is
    // unset, getenv gives null and the dot makes the current directory the root. The callers
    // append src or assets/scenes, so the root has to be the directory that holds both.
    const char* src = std::getenv("CORV_SOURCE_DIR");
    return fs::path(src ? src : ".");
}

// Returns the file's bytes as they are. A file that cannot be opened gives an empty string and no
// error, so a header that cannot be read simply declares nothing in the scan, and its rows in
// HookChecks then show up as no longer declared.
std::string Read(const fs::path& p) {
    // Binary mode leaves line ends untouched on each platform. A carriage return that comes
    // through this way is turned into a space by the scanner further down.
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every hook declared under src/ (the toolkit's own callbacks belong to their users), as
// "header:name" with the header relative to src/.
std::set<std::string> DeclaredHooks() {
    // The base of the relative names that become the first half of a hook's key. The iterator
    // below throws if this directory does not exist, so a wrong source root ends the test with an
    // exception and not with an empty result.
    const fs::path src = SourceDir() / "src";
    // Texts are read first and kept by relative name, because the scan goes over them more than
    // once: aliases are gathered from all of them, then the blocks and interfaces, and only then
    // are hooks matched. A hook may use an alias or an interface that another header declares.
    std::map<std::string, std::string> headers;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        // The extension is compared exactly, so a hook has to be declared in a file ending in .h
        // to be found. Directories are filtered out here too, since the recursive iterator yields
        // them as entries.
        if (!e.is_regular_file() || e.path().extension() != ".h") continue;
        // The generic form has forward slashes on every platform. The prefixes tested next and the
        // keys written out in HookChecks rely on that: world/scene/Astar.h would not match its row
        // if it came out with backslashes.
        const std::string rel = fs::relative(e.path(), src).generic_string();
        // The slash belongs to the prefix, so ui/PadHost.h stays in the scan while a header under
        // uikit/ is left out.
        if (rel.starts_with("engine/") || rel.starts_with("uikit/")) continue;
        headers[rel] = Read(e.path());
    }
    // Statements with comments dropped and white space folded.
    auto statements = [](const std::string& text) {
        // The first pass builds a single line. The patterns below use a dot for arbitrary text,
        // and in this regex grammar a dot does not match a line break, so a declaration spread
        // over several lines would otherwise be missed.
        std::string flat;
        for (size_t i = 0; i < text.size(); ++i) {
            // Line comments are the one comment form recognised here. At the last character,
            // compare looks at the single character that is left and finds it unequal, so there is
            // no read past the end.
            if (text.compare(i, 2, "//") == 0) {
                // The index moves to the line break itself and the loop's increment then steps
                // over it. For "int a; // x", a line break and "int b;", the result is "int a;",
                // two spaces and "int b;".
                i = text.find('\n', i);
                // A comment on a last line without a line break ends the text. Leaving the loop is
                // necessary: npos plus the loop's increment wraps to 0, and the scan would start
                // again from the beginning without end.
                if (i == std::string::npos) break;
                // The space stands for the comment and its line break, so that the word before the
                // comment and the first word of the next line do not run together.
                flat += ' ';
                continue;
            }
            const char c = text[i];
            // Each white space character becomes one space and runs are not shortened, which is
            // why the patterns ask for one or more blanks between words and not for exactly one.
            flat += (c == '\n' || c == '\t' || c == '\r') ? ' ' : c;
        }
        // The second pass cuts the line at semicolons and braces. "struct Links {
        // std::function<void()> a; };" gives four pieces: "struct Links {", "
        // std::function<void()> a;", " }" and ";".
        std::vector<std::string> out;
        std::string cur;
        for (char c : flat) {
            // The cut knows nothing of strings, parentheses or preprocessor lines. An include line
            // has no end mark of its own, so it stays in front of the first statement after it;
            // most patterns therefore search for a word boundary and are not tied to the start of
            // the piece.
            if (c == ';' || c == '{' || c == '}') {
                // The end mark stays on the piece. The patterns are anchored on it at their end,
                // and the block parser below reads the last character to tell an opening, a
                // closing and a plain statement apart.
                out.push_back(cur + c);
                cur.clear();
            } else {
                // An access label ends in a colon, which is not a cut, so "public:" stays glued to
                // the statement after it. The access pattern takes it off again before the members
                // are matched.
                cur += c;
            }
        }
        // Text after the last end mark, such as a closing #endif, is still in cur at this point
        // and is dropped. It cannot hold a complete declaration, since that would have ended in
        // one of the three marks.
        return out;
    };
    // Finds "using Fn = std::function<void(int)>;" and captures Fn. The middle part is greedy and
    // runs to the last closing angle bracket before the semicolon, so nested template arguments
    // such as std::function<void(std::vector<int>)> are covered.
    const std::regex alias(R"(\busing\s+(\w+)\s*=\s*std::function<.*>\s*;$)");
    // Aliases are kept by bare name, without header or namespace. A static of type Fn in one
    // header therefore counts as a hook if some scanned header makes Fn an alias of std::function.
    std::set<std::string> aliases;
    // This has to finish over the whole set of headers before a static is matched, because the
    // map's order is alphabetical and says nothing about which header includes which.
    for (const auto& [rel, text] : headers)
        for (const std::string& st : statements(text)) {
            std::smatch m;
            // A regex search and not a full match, since the piece may start with an include line
            // or a brace-less macro that was glued to it.
            if (std::regex_search(st, m, alias)) aliases.insert(m[1]);
        }
    // The panel host's link hook: an object of two calls (by text, by link-table row).
    aliases.insert("PadLinkHook");
    // Captures the name of a static std::function, with or without inline and a null or brace
    // initialiser. The end may be a brace because the cut falls there: "static inline
    // std::function<int()> Level{};" arrives as "static inline std::function<int()> Level{". A
    // static function that returns a std::function has a parenthesis after its name and does not
    // match.
    const std::regex fnStatic(R"(\b(?:static\s+inline|inline\s+static|static)\s+std::function<.*>\s+(\w+)\s*(?:=\s*nullptr\s*|\{\s*\}?\s*)?[;{]$)");
    // Matches a static of a one-word type, for example "static Fn Level;", and captures both the
    // type and the name. By itself it would also accept "static int count;", so its user has to
    // look the first capture up in the aliases.
    const std::regex aliasStatic(R"(\b(?:static\s+inline|inline\s+static|static)\s+(\w+)\s+(\w+)\s*(?:=\s*nullptr\s*)?;$)");
    // Recognises a static function pointer: "static bool (*Ready)() = nullptr;" gives Ready. The
    // return type may be made of words, colons, angle brackets, references, pointers and blanks; a
    // comma in it, as in a map of two types, is outside the pattern.
    const std::regex pointer(R"(\bstatic\s+(?:inline\s+)?[\w:<>&*\s]+?\(\s*\*\s*(\w+)\s*\)\s*\([^;]*\)\s*(?:=\s*nullptr\s*)?;$)");
    // A plain std::function member, as the link tables hold them. Unlike the patterns above it is
    // tied to the start of the piece, so a static one does not match, and neither would a member
    // with an access label still in front of it. The accepted forms are no initialiser or =
    // nullptr.
    const std::regex member(R"(^\s*std::function<.*>\s+(\w+)\s*(?:=\s*nullptr\s*)?;$)");
    // Tells a type's opening brace from others and captures struct or class and the name. A base
    // list or final may stand between the name and the brace: "class A final : public B {" gives
    // class and A.
    const std::regex opens(R"(\b(struct|class)\s+(\w+)\s*(?:final\s*)?(?::[^{]*)?\{$)");
    // A struct of calls read through a static accessor of its own type (`static Links& links();`,
    // `static TipServices& Get();`): each of its std::function members is a hook.
    const std::regex accessor(R"(\bstatic\s+(?:const\s+)?(\w+)\s*&\s*(\w+)\s*\(\s*\)\s*;$)");
    // A setter that keeps the call handed to it: `static void SetX(Fn f);`, Fn a std::function,
    // an alias of one or a struct of them.
    const std::regex setter(R"(\bstatic\s+void\s+(Set\w+)\s*\(\s*(std::function<.*>|\w+)\s+\w+\s*(?:,.*)?\)\s*;$)");
    // A static pointer to an interface that start-up points at the interface's implementation.
    const std::regex ifacePointer(R"(\bstatic\s+(?:inline\s+)?(\w+)\s*\*\s*(\w+)\s*(?:=\s*nullptr\s*)?;$)");
    // Takes one or more access labels off the front of a statement. "public: std::function<void()>
    // a;" becomes the same declaration with one blank before it, which the member pattern then
    // accepts. A base list such as ": public B" is untouched, because it does not stand at the
    // front.
    const std::regex access(R"(^\s*(?:(?:public|protected|private)\s*:\s*)+)");
    // One declared type: its kind, its name and its own statements (nested blocks left out).
    struct Block {
        // isType stays false for the file level, namespaces, function bodies and initialiser
        // braces. isStruct is true only for the keyword struct, and only a struct can later be
        // read as a table of links; a class that holds std::function members is not.
        bool isStruct = false, isType = false;
        // The bare name without its enclosing types or namespaces, and empty when the block is not
        // a type. It is compared with the type names captured by the accessor, setter and pointer
        // patterns.
        std::string name;
        // Statements directly in the block, in source order, each with its end mark. The opening
        // line of a nested block is one of them, which is how a static with a brace initialiser is
        // still seen as a declaration of its surrounding class.
        std::vector<std::string> body;
    };
    // Kept until the headers have been parsed completely, because whether a static pointer is a
    // hook depends on the interfaces, and these may come from a header later in the order.
    std::map<std::string, std::vector<Block>> blocks;  // by header
    // Held by bare name across the headers, like the aliases. The pattern for static pointers
    // accepts "static Foo* instance;" for whatever Foo is, and this set separates a seam to an
    // interface from an ordinary singleton pointer.
    std::set<std::string> interfaces;                  // classes of pure virtual calls only
    for (const auto& [rel, text] : headers) {
        // The stack of open blocks starts with an unnamed one for the file level. It is not popped
        // below, so there is a current block for each statement, and closed blocks move over to
        // done, inner ones before the ones around them.
        std::vector<Block> open{Block{}}, done;
        for (const std::string& raw : statements(text)) {
            // Done once here for the whole statement, so the patterns that follow see the same
            // text whether a declaration is the first after a label or not.
            const std::string st = std::regex_replace(raw, access, " ");
            std::smatch m;
            // The last character decides: an opening brace starts a block, a closing one ends it,
            // and the rest belongs to the current block.
            if (!st.empty() && st.back() == '{') {
                // The opening line is recorded in the enclosing block before the new one is
                // pushed. In the other order a line like "static std::function<void()> A{" would
                // land in the braces of its own initialiser and be lost as a member of the class.
                open.back().body.push_back(st);
                Block b;
                // A parenthesis rules a type out. A function with an elaborated parameter, "void
                // f(struct A a) {", has the word struct in it, and a type's opening line normally
                // has no parenthesis.
                if (std::regex_search(st, m, opens) && st.find('(') == std::string::npos) {
                    b.isType = true;
                    // Both keywords open a type, but they are told apart here because link tables
                    // are recognised among structs alone.
                    b.isStruct = m[1] == "struct";
                    b.name = m[2];
                }
                // Blocks that are no types are pushed as well, so that a closing brace takes off
                // its own opening brace. Skipping namespaces or function bodies would let their
                // end close the class around them.
                open.push_back(std::move(b));
            } else if (!st.empty() && st.back() == '}') {
                // A closing brace at file level has nothing to close. Leaving the base block in
                // place keeps open.back() and, after the loop, open.front() valid even when
                // conditional compilation makes a header's braces uneven as plain text.
                if (open.size() > 1) {
                    // The block is moved out before it is popped. Whatever text stood between the
                    // last semicolon and this brace, for example a last enumerator, is not
                    // recorded, since no hook declaration can end that way.
                    done.push_back(std::move(open.back()));
                    open.pop_back();
                }
            } else {
                // A plain statement goes to the innermost open block. A declaration in a nested
                // struct is therefore credited to that struct and not to the class around it,
                // which is what keeps the tables apart from the statics of their owners.
                open.back().body.push_back(st);
            }
        }
        // Looks for interfaces among the closed blocks of this header. The file level block is not
        // in done yet and would not count, as it is no type.
        for (const Block& b : done) {
            if (!b.isType) continue;
            // pure records that at least one pure virtual call was found, other that something
            // else was. An empty class has neither and so does not count as an interface.
            bool pure = false, other = false;
            for (const std::string& st : b.body) {
                if (st.find_first_not_of(' ') == std::string::npos) continue;
                // A pure virtual call sets one flag; a defaulted virtual destructor is let through
                // without setting either. A field, a using line, a constructor or a method with a
                // body sets the other flag, and so does a destructor written with braces, since
                // its piece ends in an opening brace.
                if (std::regex_search(st, std::regex(R"(^\s*virtual\b.*=\s*0\s*;$)"))) pure = true;
                else if (!std::regex_search(st, std::regex(R"(^\s*virtual\s+~\w+\(\)\s*=\s*default\s*;$)"))) other = true;
            }
            // An example: "virtual ~A() = default;" with "virtual int Get() = 0;" makes A an
            // interface, while the same class with an added "int n;" is not one, and a static
            // pointer to it would not be taken for a hook.
            if (pure && !other) interfaces.insert(b.name);
        }
        // The list is moved, so it has to come after the interface loop that reads it.
        blocks[rel] = std::move(done);
        // The file level block is added last, so statics declared outside a type or namespace are
        // looked at too. It has an empty name and is not a struct, which makes it go through the
        // patterns for statics and not through the one for tables.
        blocks[rel].push_back(std::move(open.front()));
    }
    // A set, so two declarations that give the same key count once. The key holds the header and
    // the name but not the class: two tables in one header that are both read through links()
    // share one name space of members, as CardDataLinks and CardMailLinks do in CardData.h.
    std::set<std::string> hooks;
    // From here on aliases and interfaces are complete and are only read. What is gathered inside
    // this loop, the accessors and the structs of calls, holds for a single header.
    for (const auto& [rel, list] : blocks) {
        // A table and its accessor have to be declared in the same header to be joined, since this
        // map starts empty for each one. An accessor here is a declaration that ends in a
        // semicolon; one with its body in the header is not matched by the pattern.
        std::map<std::string, std::string> accessors;  // type -> accessor
        // Needed for setters that take a struct of calls. Like the accessors it is filled per
        // header, so the struct and the setter that receives it have to stand in the same one.
        std::set<std::string> callStructs;             // structs holding std::function members
        // A pass of its own before hooks are matched. Blocks are listed inner first, so a nested
        // table comes before the class that declares its accessor, and a single pass would reach
        // the table without knowing that it is one.
        for (const Block& b : list)
            for (const std::string& st : b.body) {
                std::smatch m;
                // Other static functions that return a reference, such as a singleton's Instance,
                // end up here too. They do no harm: the entry matters only for a struct of that
                // name, and there only members of type std::function are turned into hooks.
                if (std::regex_search(st, m, accessor)) accessors[m[1]] = m[2];
                // The kind is checked first, so a class with such members is left out here as it
                // is for the tables.
                if (b.isStruct && std::regex_search(st, member)) callStructs.insert(b.name);
            }
        // The second pass decides for each block how it is read: as a table, where plain members
        // count, or as something else, where statics and setters do.
        for (const Block& b : list) {
            // A struct named Links is a table even if no accessor was found; a struct with another
            // name needs one. TipServices, for instance, qualifies through its accessor Get,
            // RewardCell's table through services.
            const bool table = b.isStruct && (b.name == "Links" || accessors.count(b.name));
            // Makes the middle of the key. Links gives "links()." whatever its accessor is called,
            // and another table gives the accessor's own name: "ui/tips/TipServices.h" with Get
            // and the member useItem becomes "ui/tips/TipServices.h:Get().useItem". For a block
            // that is no table the prefix is empty and not used.
            const std::string prefix = b.name == "Links" ? "links()." : table ? accessors[b.name] + "()." : "";
            for (const std::string& st : b.body) {
                std::smatch m;
                if (table) {
                    // The members of a table are the hooks, so a new std::function in a link
                    // struct joins the declared set as soon as it is written, and the comparison
                    // test then asks for its row.
                    if (std::regex_search(st, m, member)) hooks.insert(rel + ":" + prefix + m[1].str());
                    // A table's statements do not go on to the patterns below. In particular its
                    // own accessor or a static in it does not become a hook.
                    continue;
                }
                // The branches are tried in order and the first that applies takes the statement.
                // The three loose patterns carry a lookup in their condition, so "static int
                // count;" falls through to the end and adds nothing. The key is header and name
                // alone: PlayController.h:CameraYaw comes from PlayerHooks and
                // PlayController.h:TerrainTask from PlotHooks, with no trace of the class.
                if (std::regex_search(st, m, fnStatic)) hooks.insert(rel + ":" + m[1].str());
                else if (std::regex_search(st, m, aliasStatic) && aliases.count(m[1])) hooks.insert(rel + ":" + m[2].str());
                else if (std::regex_search(st, m, pointer)) hooks.insert(rel + ":" + m[1].str());
                else if (std::regex_search(st, m, ifacePointer) && interfaces.count(m[1])) hooks.insert(rel + ":" + m[2].str());
                else if (std::regex_search(st, m, setter)) {
                    // The parameter's type as written: either a full std::function or one word.
                    // The pattern wants a parameter by value with a name, so a setter that takes a
                    // const reference is not matched.
                    const std::string type = m[2];
                    // Decides whether the setter really receives a call. "static void SetX(Fn f);"
                    // counts if Fn is an alias, "static void SetCount(int n);" does not. The key
                    // of a setter ends in "()", which sets it apart from a std::function that
                    // merely has a name starting with Set, such as SetRemoteTeam in
                    // Pad_TeamData.h.
                    const bool fn = type.starts_with("std::function") || aliases.count(type);
                    // A struct with an accessor is checked member by member.
                    if (fn || (callStructs.count(type) && !accessors.count(type))) hooks.insert(rel + ":" + m[1].str() + "()");
                }
            }
        }
    }
    // The keys come out sorted, so the messages of the comparison test are grouped by header.
    return hooks;
}

// A setter keeps its call where no test can read it back, so it counts as set when code under
// src/ outside the setter's own file calls it by its qualified name.
bool Installed(const std::string& qualified, const std::string& ownFile) {
    // A local static: the source tree is read on the first call and kept for the rest of the
    // process. About fifteen rows of HookChecks end here and are evaluated together, and reading
    // the files again for each of them would repeat the same work.
    static std::map<std::string, std::string> sources = [] {
        std::map<std::string, std::string> out;
        // Implementation files alone are looked at. A setter called from an inline function in a
        // header is not seen as installed.
        for (const auto& e : fs::recursive_directory_iterator(SourceDir() / "src"))
            if (e.is_regular_file() && e.path().extension() == ".cpp")
                out[fs::relative(e.path(), SourceDir() / "src").generic_string()] = Read(e.path());
        // The names are relative to src with forward slashes, the same form in which the rows of
        // HookChecks give a setter's own file.
        return out;
    }();
    // For GameTexts::SetLanguage the pattern asks for that name, optional blanks and an opening
    // parenthesis. The boundary in front allows a namespace before it but not a longer class name,
    // and the parenthesis keeps a longer method name from matching. The name goes in unescaped,
    // which works because it consists of word characters and colons.
    const std::regex call("\\b" + qualified + "\\s*\\(");
    // The setter's own file is passed over because its definition, "void GameTexts::SetLanguage(",
    // looks the same as a call. Without that exception a setter would count as installed by merely
    // existing.
    for (const auto& [rel, text] : sources)
        if (rel != ownFile && std::regex_search(text, call)) return true;
    // Reached when no other file names the setter with its class. A call written without the
    // class, for example from inside it or after a using declaration, is not recognised, so a
    // setter's installation has to spell the qualified name.
    return false;
}

// Whether each hook is set now.
// The update driver binds the steps' events when it runs the update; a scene with the update
// switched off hands over to the script load at once and binds none.
bool UpdateSwitchedOff() {
    // The instance comes from the loaded scene. Without one the answer is no, and the update
    // events are then expected to be bound.
    UpdateManager* um = UpdateManager::Instance();
    // The rows for the update steps' events use this as an alternative: such a row passes if its
    // event is bound or if the scene runs without the update. With EnableUpdateResource on, the
    // binding itself is demanded.
    return um && !um->EnableUpdateResource;
}

// The hand-kept half of the comparison: a key in the form DeclaredHooks produces and a function
// that tells whether that hook is filled at the moment of the call. A new hook needs a row here
// with its header path relative to src, the accessor's prefix if it sits in a table, and "()" at
// the end if it is a setter. A renamed or moved hook needs its key changed along with the code.
const std::map<std::string, std::function<bool()>>& HookChecks() {
    using NetSocket::NetworkManager;
    using NetSocket::Handler::Upkeep;
    // Built once, but the rows read the hooks only when called, so it makes no difference whether
    // the table is first used before or after the scene is loaded. A std::function is tested by
    // its conversion to bool, a function pointer or interface pointer against null, and a setter
    // through Installed with its qualified name and own file. A map keeps the first row for a key,
    // so a second row with the same key has no effect.
    static const std::map<std::string, std::function<bool()>> checks = {
        {"net/NetworkManager.h:links().userName", [] { return bool(NetworkManager::links().userName); }},
        {"features/tutorial/TutorialHooks.h:Get().stopAutoPlay", [] { return bool(TutorialHooks::Get().stopAutoPlay); }},
        {"features/tutorial/TutorialHooks.h:Get().resumeAutoPlay", [] { return bool(TutorialHooks::Get().resumeAutoPlay); }},
        {"features/tutorial/TutorialHooks.h:Get().pushAutoGameCommand", [] { return bool(TutorialHooks::Get().pushAutoGameCommand); }},
        {"features/tutorial/TutorialHooks.h:Get().mainPlayerUseSkill", [] { return bool(TutorialHooks::Get().mainPlayerUseSkill); }},
        {"features/tutorial/TutorialHooks.h:Get().fillMainPlayerXp", [] { return bool(TutorialHooks::Get().fillMainPlayerXp); }},
        {"features/tutorial/TutorialHooks.h:Get().playNewSkill", [] { return bool(TutorialHooks::Get().playNewSkill); }},
        {"features/tutorial/TutorialHooks.h:Get().showMainMisArrow", [] { return bool(TutorialHooks::Get().showMainMisArrow); }},
        {"features/tutorial/TutorialHooks.h:Get().resetRightSkillPanel", [] { return bool(TutorialHooks::Get().resetRightSkillPanel); }},
        {"features/tutorial/TutorialHooks.h:Get().normalAttack", [] { return bool(TutorialHooks::Get().normalAttack); }},
        {"features/tutorial/TutorialHooks.h:Get().showHeadTexts", [] { return bool(TutorialHooks::Get().showHeadTexts); }},
        {"features/tutorial/TutorialHooks.h:Get().comboResume", [] { return bool(TutorialHooks::Get().comboResume); }},
        {"features/tutorial/TutorialHooks.h:Get().exceptOver", [] { return bool(TutorialHooks::Get().exceptOver); }},
        {"features/tutorial/TutorialHooks.h:Get().guidePvp", [] { return bool(TutorialHooks::Get().guidePvp); }},
        {"features/tutorial/TutorialHooks.h:Get().playGuideSound", [] { return bool(TutorialHooks::Get().playGuideSound); }},
        {"features/tutorial/TutorialHooks.h:Get().invokeSkillButton", [] { return bool(TutorialHooks::Get().invokeSkillButton); }},
        {"features/tutorial/TutorialHooks.h:Get().bagItemName", [] { return bool(TutorialHooks::Get().bagItemName); }},
        {"features/tutorial/TutorialHooks.h:Get().runLowMemoryTips", [] { return bool(TutorialHooks::Get().runLowMemoryTips); }},
        {"net/NetworkManager.h:links().roleId", [] { return bool(NetworkManager::links().roleId); }},
        {"features/lottery/Pad_RedPacketData.h:links().roleLevel", [] { return bool(RedPacketLinks::links().roleLevel); }},
        {"features/lottery/Pad_RedPacketData.h:links().combpt", [] { return bool(RedPacketLinks::links().combpt); }},
        {"features/lottery/Pad_RedPacketData.h:links().todayPayDiamond", [] { return bool(RedPacketLinks::links().todayPayDiamond); }},
        {"features/lottery/Pad_RedPacketData.h:links().costDiamond", [] { return bool(RedPacketLinks::links().costDiamond); }},
        {"features/lottery/Pad_RedPacketData.h:links().activeValue", [] { return bool(RedPacketLinks::links().activeValue); }},
        {"features/lottery/Pad_RedPacketData.h:links().selfIsClanLeader", [] { return bool(RedPacketLinks::links().selfIsClanLeader); }},
        {"features/lottery/Pad_RedPacketData.h:links().chairmanName", [] { return bool(RedPacketLinks::links().chairmanName); }},
        {"features/lottery/Pad_RedPacketData.h:links().sendRedPacketInfo", [] { return bool(RedPacketLinks::links().sendRedPacketInfo); }},
        {"features/lottery/Pad_CollectWordData.h:links().bagItems", [] { return bool(CollectWordLinks::links().bagItems); }},
        {"features/lottery/Pad_TanBaoData.h:links().roleLevel", [] { return bool(TanBaoLinks::links().roleLevel); }},
        {"features/campwar/Pad_CampFightData.h:links().guideEnter", [] { return bool(Pad_CampFightData::links().guideEnter); }},
        {"features/campwar/Pad_CampFightData.h:links().guideRefresh", [] { return bool(Pad_CampFightData::links().guideRefresh); }},
        {"features/campwar/Pad_CampFightData.h:links().guideActOver", [] { return bool(Pad_CampFightData::links().guideActOver); }},
        {"net/NetworkManager.h:links().connectionFlag", [] { return bool(NetworkManager::links().connectionFlag); }},
        {"net/NetworkManager.h:links().setLogined", [] { return bool(NetworkManager::links().setLogined); }},
        {"net/NetworkManager.h:links().changeGameStep", [] { return bool(NetworkManager::links().changeGameStep); }},
        {"net/NetworkManager.h:links().showLoginFailTip", [] { return bool(NetworkManager::links().showLoginFailTip); }},
        {"net/NetworkManager.h:links().initSystemSet", [] { return bool(NetworkManager::links().initSystemSet); }},
        {"net/NetworkManager.h:links().releaseBlockConfigID", [] { return bool(NetworkManager::links().releaseBlockConfigID); }},
        {"net/NetworkManager.h:links().watchUserRequest", [] { return bool(NetworkManager::links().watchUserRequest); }},
        {"features/login/SUserRequestDataNew.h:links().userRequestAnswered",
         [] { return bool(NetSocket::Handler::SUserRequestDataNew::links().userRequestAnswered); }},
        {"net/NetworkManager.h:links().languageText", [] { return bool(NetworkManager::links().languageText); }},
        {"net/NetworkManager.h:links().quitApplication", [] { return bool(NetworkManager::links().quitApplication); }},
        {"net/UpkeepHandlers.h:ErrorCodeText", [] { return bool(NetSocket::Handler::SExceptionMsgHandler::ErrorCodeText); }},
        {"features/tutorial/DMissionData.h:Current", [] { return bool(DMissionData::Current); }},
        {"net/UpkeepHandlers.h:links().autoSellOn", [] { return bool(Upkeep::links().autoSellOn); }},
        {"net/UpkeepHandlers.h:links().checkSell", [] { return bool(Upkeep::links().checkSell); }},
        {"net/UpkeepHandlers.h:links().showServerGameError", [] { return bool(Upkeep::links().showServerGameError); }},
        {"net/UpkeepHandlers.h:links().showLoginTip", [] { return bool(Upkeep::links().showLoginTip); }},
        {"net/UpkeepHandlers.h:links().showRoleBuilderTip", [] { return bool(Upkeep::links().showRoleBuilderTip); }},
        {"net/UpkeepHandlers.h:links().replyBlocked", [] { return bool(Upkeep::links().replyBlocked); }},
        {"net/UpkeepHandlers.h:links().clientInLevel", [] { return bool(Upkeep::links().clientInLevel); }},
        {"net/UpkeepHandlers.h:links().copyMapFinished", [] { return bool(Upkeep::links().copyMapFinished); }},
        {"net/UpkeepHandlers.h:links().pvpOver", [] { return bool(Upkeep::links().pvpOver); }},
        {"net/UpkeepHandlers.h:links().stopAutoGameOnDead", [] { return bool(Upkeep::links().stopAutoGameOnDead); }},
        {"net/UpkeepHandlers.h:links().mainPlayerValid", [] { return bool(Upkeep::links().mainPlayerValid); }},
        {"net/UpkeepHandlers.h:links().sendQuitMap", [] { return bool(Upkeep::links().sendQuitMap); }},
        {"net/UpkeepHandlers.h:links().sendPlayerRevival", [] { return bool(Upkeep::links().sendPlayerRevival); }},
        {"net/UpkeepHandlers.h:links().crossServerMaps", [] { return bool(Upkeep::links().crossServerMaps); }},
        {"net/UpkeepHandlers.h:links().serverCurrentMapId", [] { return bool(Upkeep::links().serverCurrentMapId); }},
        {"net/UpkeepHandlers.h:links().clearApplicationPause", [] { return bool(Upkeep::links().clearApplicationPause); }},
        {"net/UpkeepHandlers.h:links().doAct1", [] { return bool(Upkeep::links().doAct1); }},
        {"net/UpkeepHandlers.h:links().doAct2", [] { return bool(Upkeep::links().doAct2); }},
        {"net/UpkeepHandlers.h:links().doActBid", [] { return bool(Upkeep::links().doActBid); }},
        {"ui/PadHost.h:PlayUISound", [] { return bool(PadHost::PlayUISound); }},
        {"ui/PadHost.h:SetLinkClickOverAc", [] { return bool(PadHost::SetLinkClickOverAc); }},
        {"ui/PadHost.h:FishRodID", [] { return bool(PadHost::FishRodID); }},
        {"ui/PadHost.h:RoleShaderInstanceIds", [] { return bool(PadHost::RoleShaderInstanceIds); }},
        {"ui/PadHost.h:ReadPlayer", [] { return bool(PadHost::ReadPlayer); }},
        {"world/effects/audio/AudioManager.h:IsLoading", [] { return bool(Audio::AudioManager::IsLoading); }},
        {"world/effects/particles/ParticleEntityManager.h:SettingsParticleLevel", [] { return bool(ParticleEntityManager::SettingsParticleLevel); }},
        {"world/effects/particles/ParticleEntityManager.h:SettingsMaxParticleNum", [] { return bool(ParticleEntityManager::SettingsMaxParticleNum); }},
        {"world/effects/particles/ParticleEntityManager.h:ShowStateParticle", [] { return bool(ParticleEntityManager::ShowStateParticle); }},
        {"world/effects/particles/ParticleEntityManager.h:WireBullet", [] { return bool(ParticleEntityManager::WireBullet); }},
        {"world/effects/particles/ParticleEntityManager.h:WirePoisonArray", [] { return bool(ParticleEntityManager::WirePoisonArray); }},
        {"world/effects/particles/ParticleEntityManager.h:SkillTargetsPosition", [] { return bool(ParticleEntityManager::SkillTargetsPosition); }},
        {"world/effects/particles/ParticleEntityManager.h:SourceOf", [] { return bool(ParticleEntityManager::SourceOf); }},
        {"ui/PadHost.h:CheckInInstance", [] { return bool(PadHost::CheckInInstance); }},
        {"ui/PadHost.h:ShowJoyStick", [] { return bool(PadHost::ShowJoyStick); }},
        {"ui/PadHost.h:Linkfun", [] { return bool(PadHost::Linkfun); }},
        {"ui/PadHost.h:ControlBloom_Panel", [] { return bool(PadHost::ControlBloom_Panel); }},
        {"ui/PadHost.h:SetMainCameraCullingMask", [] { return bool(PadHost::SetMainCameraCullingMask); }},
        {"ui/PadHost.h:HeadTextSetHideShow", [] { return bool(PadHost::HeadTextSetHideShow); }},
        {"ui/PadHost.h:HeadTextChangeAlpha", [] { return bool(PadHost::HeadTextChangeAlpha); }},
        {"ui/PadHost.h:SetHpHudRectAlpha", [] { return bool(PadHost::SetHpHudRectAlpha); }},
        {"ui/PadHost.h:PauseTimeline", [] { return bool(PadHost::PauseTimeline); }},
        {"ui/PadHost.h:HeadsDisplayChangeAlpha", [] { return bool(PadHost::HeadsDisplayChangeAlpha); }},
        {"ui/PadHost.h:SetMainCameraMask", [] { return bool(PadHost::SetMainCameraMask); }},
        {"ui/PadHost.h:OpenCloseProtectFromWall", [] { return bool(PadHost::OpenCloseProtectFromWall); }},
        {"ui/PadHost.h:CurrentGuideAllowedPanels", [] { return bool(PadHost::CurrentGuideAllowedPanels); }},
        {"ui/PadHost.h:GetCheckDivineRed", [] { return bool(PadHost::GetCheckDivineRed); }},
        {"ui/PadHost.h:CheckOpenCondition", [] { return bool(PadHost::CheckOpenCondition); }},
        {"ui/PadHost.h:GetSplitData", [] { return bool(PadHost::GetSplitData); }},
        {"ui/PadHost.h:CreateShadow", [] { return bool(PadHost::CreateShadow); }},
        {"ui/PadHost.h:SpawnUIEffect", [] { return bool(PadHost::SpawnUIEffect); }},
        {"ui/PadHost.h:DestroyEffect", [] { return bool(PadHost::DestroyEffect); }},
        {"ui/PadHost.h:EquipGloveModelID", [] { return bool(PadHost::EquipGloveModelID); }},
        {"ui/PadHost.h:GetPreloadUI", [] { return bool(PadHost::GetPreloadUI); }},
        {"ui/utility/UIUtilityHost.h:CreateRoleTime", [] { return bool(UIUtilityHost::CreateRoleTime); }},
        {"ui/utility/UIUtilityHost.h:RoleEnergy", [] { return bool(UIUtilityHost::RoleEnergy); }},
        {"ui/utility/UIUtilityHost.h:ShengYuanNum", [] { return bool(UIUtilityHost::ShengYuanNum); }},
        {"ui/utility/UIUtilityHost.h:GetBagItem", [] { return bool(UIUtilityHost::GetBagItem); }},
        {"ui/utility/UIUtilityHost.h:TailModel", [] { return bool(UIUtilityHost::TailModel); }},
        {"ui/utility/UIUtilityHost.h:GloveModel", [] { return bool(UIUtilityHost::GloveModel); }},
        {"config/LoadConfigManager.h:onGeneralLoaded", [] { return bool(LoadConfigManager::onGeneralLoaded); }},
        {"config/LoadConfigHelper.h:RemotePlayerForgeData", [] { return bool(LoadConfigHelper::RemotePlayerForgeData); }},
        {"config/LoadConfigHelper.h:EquipRightModelID", [] { return bool(LoadConfigHelper::EquipRightModelID); }},
        {"config/LoadConfigManager.h:currentPlayer", [] { return bool(LoadConfigManager::currentPlayer); }},
        {"config/LoadConfigManager.h:configServer", [] { return bool(LoadConfigManager::configServer); }},
        {"platform/PlatformSdkManager.h:links().sdkChangeAccount", [] { return bool(PlatformSdkManager::links().sdkChangeAccount); }},
        {"platform/PlatformSdkManager.h:links().enterServer", [] { return bool(PlatformSdkManager::links().enterServer); }},
        {"platform/PushMesManager.h:links().assetIp", [] { return bool(PushMesManager::links().assetIp); }},
        {"platform/settings/Pad_SystemSetData.h:links().offlineSellEqp", [] { return bool(Pad_SystemSetData::links().offlineSellEqp); }},
        {"platform/settings/Pad_SystemSetData.h:links().setHaveCustomHead", [] { return bool(Pad_SystemSetData::links().setHaveCustomHead); }},
        {"platform/settings/Pad_SystemSetData.h:links().removeCustomHeadPicture", [] { return bool(Pad_SystemSetData::links().removeCustomHeadPicture); }},
        {"platform/settings/Pad_SystemSetData.h:links().role", [] { return bool(Pad_SystemSetData::links().role); }},
        {"platform/settings/Pad_SystemSetData.h:links().itemCount", [] { return bool(Pad_SystemSetData::links().itemCount); }},
        {"platform/settings/Pad_SystemSetData.h:links().useItem", [] { return bool(Pad_SystemSetData::links().useItem); }},
        {"platform/settings/Pad_SystemSetData.h:links().autoPlayAnger", [] { return bool(Pad_SystemSetData::links().autoPlayAnger); }},
        {"platform/settings/Pad_SystemSetData.h:links().cameraDistance", [] { return bool(Pad_SystemSetData::links().cameraDistance); }},
        {"platform/settings/Pad_SystemSetData.h:links().refreshHeads", [] { return bool(Pad_SystemSetData::links().refreshHeads); }},
        {"platform/settings/Pad_SystemSetData.h:links().controller", [] { return bool(Pad_SystemSetData::links().controller); }},
        {"platform/settings/Pad_SystemSetData.h:links().bag", [] { return bool(Pad_SystemSetData::links().bag); }},
        {"platform/settings/Pad_SystemSetData.h:links().sellItems", [] { return bool(Pad_SystemSetData::links().sellItems); }},
        {"platform/PlatformSdkManager.h:links().userName", [] { return bool(PlatformSdkManager::links().userName); }},
        {"platform/PlatformSdkManager.h:links().serverNumber", [] { return bool(PlatformSdkManager::links().serverNumber); }},
        {"platform/PlatformSdkManager.h:links().mainRoleId", [] { return bool(PlatformSdkManager::links().mainRoleId); }},
        {"platform/PlatformSdkManager.h:links().mapLoaded", [] { return bool(PlatformSdkManager::links().mapLoaded); }},
        {"platform/PlatformSdkManager.h:links().openTextLink", [] { return bool(PlatformSdkManager::links().openTextLink); }},
        {"platform/PlatformSdkManager.h:links().loadingBusy", [] { return bool(PlatformSdkManager::links().loadingBusy); }},
        {"platform/PlatformSdkManager.h:links().releaseMapCache", [] { return bool(PlatformSdkManager::links().releaseMapCache); }},
        {"platform/PlatformSdkManager.h:links().paymentEnded", [] { return bool(PlatformSdkManager::links().paymentEnded); }},
        {"world/combat/CServicesBattle.h:OnReleaseSkillSent", [] { return CServicesBattle::OnReleaseSkillSent != nullptr; }},
        {"world/objects/ViewHandlers.h:delayedHitMove", [] { return bool(NetSocket::Handler::SSynPath::delayedHitMove); }},
        {"world/objects/ViewHandlers.h:TeamListHpShow", [] { return bool(NetSocket::Handler::SSynAroundDataHandler::TeamListHpShow); }},
        {"world/entity/CharacterGene.h:PlaySkillEffect", [] { return bool(CharacterGene::PlaySkillEffect); }},
        {"world/entity/CharacterGene.h:SetUiRenderQueue", [] { return bool(CharacterGene::SetUiRenderQueue); }},
        {"world/entity/CharacterGene.h:LookValues", [] { return bool(CharacterGene::LookValues); }},
        {"world/entity/AnimatorStateHelp.h:PlayPersistSoundWithName", [] { return bool(AnimatorHelp::AnimatorStateHelp::PlayPersistSoundWithName); }},
        {"world/entity/AnimatorStateHelp.h:StopPersistAudio", [] { return bool(AnimatorHelp::AnimatorStateHelp::StopPersistAudio); }},
        {"world/entity/AnimatorStateHelp.h:SwimSoundName", [] { return bool(AnimatorHelp::AnimatorStateHelp::SwimSoundName); }},
        {"world/entity/controller/EquipModelMgr.h:GetMainPlayerLookSources", [] { return bool(EquipModelMgr::GetMainPlayerLookSources); }},
        {"world/entity/controller/EquipModelMgr.h:GetRemoteLookRecord", [] { return bool(EquipModelMgr::GetRemoteLookRecord); }},
        {"world/entity/controller/EquipModelMgr.h:SetRemoteUsePets", [] { return bool(EquipModelMgr::SetRemoteUsePets); }},
        {"world/entity/controller/EquipModelMgr.h:CurPetHelpType", [] { return bool(EquipModelMgr::CurPetHelpType); }},
        {"world/entity/controller/EquipModelMgr.h:RemoteHelpPets", [] { return bool(EquipModelMgr::RemoteHelpPets); }},
        {"world/entity/controller/EquipModelMgr.h:MainShowPets", [] { return bool(EquipModelMgr::MainShowPets); }},
        {"world/entity/controller/EquipModelMgr.h:PetGrade", [] { return bool(EquipModelMgr::PetGrade); }},
        {"features/pet/PetData.h:RefreshMainEquips", [] { return bool(PetData::RefreshMainEquips); }},
        {"features/role/Pad_PrestigeData.h:FindAchievement", [] { return bool(Pad_PrestigeData::FindAchievement); }},
        {"features/role/RoleHandlers.h:PetLevelRed",
         [] { return bool(NetSocket::Handler::SSynPropertyHandler::PetLevelRed); }},
        {"world/entity/controller/EquipModelMgr.h:ChangeFollowPet", [] { return bool(EquipModelMgr::ChangeFollowPet); }},
        {"world/entity/controller/EquipModelMgr.h:ChangeStarEquip", [] { return bool(EquipModelMgr::ChangeStarEquip); }},
        {"world/entity/controller/EquipModelMgr.h:RefreshFollowPetEquip", [] { return bool(EquipModelMgr::RefreshFollowPetEquip); }},
        {"world/entity/controller/EquipModelMgr.h:GetOtherPlayersDisplay", [] { return bool(EquipModelMgr::GetOtherPlayersDisplay); }},
        {"world/entity/controller/EquipModelMgr.h:OnMainLookRefreshed", [] { return bool(EquipModelMgr::OnMainLookRefreshed); }},
        {"world/entity/controller/CommonStates.h:PlaySkillEffect", [] { return bool(StateHooks::PlaySkillEffect); }},
        {"world/entity/controller/CommonStates.h:PlayCameraCurve", [] { return bool(StateHooks::PlayCameraCurve); }},
        {"world/entity/controller/CommonStates.h:VehicleForbid", [] { return bool(StateHooks::VehicleForbid); }},
        {"world/entity/controller/CommonStates.h:PlayHandSpeed", [] { return bool(StateHooks::PlayHandSpeed); }},
        {"world/entity/controller/CommonStates.h:ShiftTo", [] { return bool(StateHooks::ShiftTo); }},
        {"world/entity/controller/CommonStates.h:ShiftToFacing", [] { return bool(StateHooks::ShiftToFacing); }},
        {"world/entity/controller/CommonStates.h:IsShifting", [] { return bool(StateHooks::IsShifting); }},
        {"world/entity/controller/CommonStates.h:MainPlayer", [] { return bool(StateHooks::MainPlayer); }},
        {"world/entity/controller/CommonStates.h:PushMainPlayer", [] { return bool(StateHooks::PushMainPlayer); }},
        {"world/entity/controller/CommonStates.h:StopSimulateTimeScaleCur", [] { return bool(StateHooks::StopSimulateTimeScaleCur); }},
        {"world/entity/controller/CommonStates.h:StopMakeUp", [] { return bool(StateHooks::StopMakeUp); }},
        {"world/entity/controller/CommonStates.h:CameraStayFollow", [] { return bool(StateHooks::CameraStayFollow); }},
        {"world/entity/controller/CommonStates.h:BuffStateChecks", [] { return bool(StateHooks::BuffStateChecks); }},
        {"world/entity/controller/CommonStates.h:CrawlStep", [] { return bool(StateHooks::CrawlStep); }},
        {"world/entity/controller/AutoCullingManager.h:MainPlayerPosition", [] { return bool(CullingHooks::MainPlayerPosition); }},
        {"world/entity/controller/AutoCullingManager.h:ShieldTimeLineMove", [] { return bool(CullingHooks::ShieldTimeLineMove); }},
        {"world/entity/controller/AutoCullingManager.h:NpcRemoveSqrDistance", [] { return bool(CullingHooks::NpcRemoveSqrDistance); }},
        {"world/entity/controller/BaseController.h:AddStateParticle", [] { return bool(WorldObjectHooks::AddStateParticle); }},
        {"world/entity/controller/BaseController.h:IsChangingMap", [] { return bool(WorldObjectHooks::IsChangingMap); }},
        {"world/entity/controller/BaseController.h:IsNoMountMap", [] { return bool(WorldObjectHooks::IsNoMountMap); }},
        {"world/entity/controller/BaseController.h:TimelineForbidSkill", [] { return bool(WorldObjectHooks::TimelineForbidSkill); }},
        {"world/entity/controller/BaseController.h:MainPlayerCollecting", [] { return bool(WorldObjectHooks::MainPlayerCollecting); }},
        {"world/entity/controller/BaseController.h:SendMountOperation", [] { return bool(WorldObjectHooks::SendMountOperation); }},
        {"world/entity/controller/BaseController.h:LoadShader", [] { return bool(WorldObjectHooks::LoadShader); }},
        {"world/entity/controller/BaseController.h:SendSynPath", [] { return bool(WorldObjectHooks::SendSynPath); }},
        {"world/entity/controller/BaseController.h:RaycastPos", [] { return bool(WorldObjectHooks::RaycastPos); }},
        {"world/entity/controller/BaseController.h:IsBlock", [] { return bool(WorldObjectHooks::IsBlock); }},
        {"world/entity/controller/BaseController.h:Fighters", [] { return bool(WorldObjectHooks::Fighters); }},
        {"world/entity/controller/BaseController.h:RefreshShownPlayers",
         [] { return bool(WorldObjectHooks::RefreshShownPlayers); }},
        {"world/entity/controller/BaseController.h:GetRecipient", [] { return bool(WorldObjectHooks::GetRecipient); }},
        {"world/entity/controller/BaseController.h:Consts", [] { return bool(WorldObjectHooks::Consts); }},
        {"world/entity/controller/BaseController.h:AddSkillBuff", [] { return bool(WorldObjectHooks::AddSkillBuff); }},
        {"world/entity/controller/BaseController.h:RemoveSkillBuff", [] { return bool(WorldObjectHooks::RemoveSkillBuff); }},
        {"world/entity/controller/BaseController.h:RemoveAllBuff", [] { return bool(WorldObjectHooks::RemoveAllBuff); }},
        {"world/entity/controller/BaseController.h:MakeUpControlFlow",
         [] { return bool(WorldObjectHooks::MakeUpControlFlow); }},
        {"world/entity/controller/BaseController.h:HeadEntry", [] { return bool(WorldObjectHooks::HeadEntry); }},
        {"world/entity/controller/BaseController.h:UpdateNameFollowObj", [] { return bool(WorldObjectHooks::UpdateNameFollowObj); }},
        {"world/entity/controller/BaseController.h:CreateShadow", [] { return bool(WorldObjectHooks::CreateShadow); }},
        {"world/entity/controller/BaseController.h:GetEffectBindPoint", [] { return bool(WorldObjectHooks::GetEffectBindPoint); }},
        {"world/entity/controller/BaseController.h:CheckSwimmingArea", [] { return bool(WorldObjectHooks::CheckSwimmingArea); }},
        {"world/entity/controller/BaseController.h:UpdateSwimmingArea", [] { return bool(WorldObjectHooks::UpdateSwimmingArea); }},
        {"world/entity/controller/BaseController.h:MainScreenSwim", [] { return bool(WorldObjectHooks::MainScreenSwim); }},
        {"world/entity/controller/BaseController.h:RemovePlotBuff", [] { return bool(WorldObjectHooks::RemovePlotBuff); }},
        {"world/entity/controller/BaseController.h:FishCatchIn", [] { return bool(WorldObjectHooks::FishCatchIn); }},
        {"world/entity/controller/BaseController.h:SetAIRun", [] { return bool(WorldObjectHooks::SetAIRun); }},
        {"world/entity/controller/BaseController.h:MakeFollowerAI", [] { return bool(WorldObjectHooks::MakeFollowerAI); }},
        {"world/entity/controller/BaseController.h:HidePets", [] { return bool(WorldObjectHooks::HidePets); }},
        {"world/entity/controller/BaseController.h:ScriptLinkPartner", [] { return bool(WorldObjectHooks::ScriptLinkPartner); }},
        {"world/entity/controller/BaseController.h:PlayCacheSound", [] { return bool(WorldObjectHooks::PlayCacheSound); }},
        {"world/entity/controller/BaseController.h:StopAutoMove", [] { return bool(WorldObjectHooks::StopAutoMove); }},
        {"world/entity/controller/BaseController.h:RemoveSelectRoot", [] { return bool(WorldObjectHooks::RemoveSelectRoot); }},
        {"world/entity/controller/BaseController.h:RemoveHeadEntries", [] { return bool(WorldObjectHooks::RemoveHeadEntries); }},
        {"world/entity/controller/BaseController.h:RemoveModelHeadEntries", [] { return bool(WorldObjectHooks::RemoveModelHeadEntries); }},
        {"world/entity/controller/BaseController.h:HeadDisplayExists", [] { return bool(WorldObjectHooks::HeadDisplayExists); }},
        {"world/entity/controller/BaseController.h:PlaySkillEffect", [] { return bool(WorldObjectHooks::PlaySkillEffect); }},
        {"world/entity/controller/BaseController.h:SetMainAngle", [] { return bool(WorldObjectHooks::SetMainAngle); }},
        {"world/entity/PlayerManager.h:StartCombatServices", [] { return bool(PlayerManagerHooks::StartCombatServices); }},
        {"world/entity/PlayerManager.h:ClearCombatServices", [] { return bool(PlayerManagerHooks::ClearCombatServices); }},
        {"world/entity/PlayerManager.h:StartMonsterAI", [] { return bool(PlayerManagerHooks::StartMonsterAI); }},
        {"world/entity/PlayerManager.h:ClearMonsterAI", [] { return bool(PlayerManagerHooks::ClearMonsterAI); }},
        {"world/entity/PlayerManager.h:FrameServices", [] { return bool(PlayerManagerHooks::FrameServices); }},
        {"world/entity/PlayerManager.h:StepCombat", [] { return bool(PlayerManagerHooks::StepCombat); }},
        {"world/entity/PlayerManager.h:SelectRootGuid", [] { return bool(PlayerManagerHooks::SelectRootGuid); }},
        {"world/entity/PlayerManager.h:IsCombatStats", [] { return bool(PlayerManagerHooks::IsCombatStats); }},
        {"world/entity/PlayerManager.h:AfterFrame", [] { return bool(PlayerManagerHooks::AfterFrame); }},
        {"world/entity/PlayerManager.h:MainCamera", [] { return bool(PlayerManagerHooks::MainCamera); }},
        {"world/entity/PlayerManager.h:FindMonster", [] { return bool(PlayerManager::FindMonster); }},
        {"world/entity/PlayerManager.h:UpdateAlliance", [] { return bool(PlayerManagerHooks::UpdateAlliance); }},
        {"world/entity/controller/FighterRegistryHooks.h:IsTeamMate", [] { return bool(FighterRegistryHooks::IsTeamMate); }},
        {"world/entity/controller/FighterRegistryHooks.h:IsInCrossServer", [] { return bool(FighterRegistryHooks::IsInCrossServer); }},
        {"world/entity/controller/FighterRegistryHooks.h:ServerId", [] { return bool(FighterRegistryHooks::ServerId); }},
        {"world/entity/controller/FighterRegistryHooks.h:RemoteTitles", [] { return bool(FighterRegistryHooks::RemoteTitles); }},
        {"world/entity/controller/FighterRegistryHooks.h:RemoteShowBuffs", [] { return bool(FighterRegistryHooks::RemoteShowBuffs); }},
        {"world/entity/controller/FighterRegistryHooks.h:IsRemotePlayerInView", [] { return bool(FighterRegistryHooks::IsRemotePlayerInView); }},
        {"world/entity/controller/FighterRegistryHooks.h:UpdateHeadDisplay", [] { return bool(FighterRegistryHooks::UpdateHeadDisplay); }},
        {"world/entity/controller/FighterRegistryHooks.h:UpdateHeadBuffs", [] { return bool(FighterRegistryHooks::UpdateHeadBuffs); }},
        {"world/entity/controller/FighterRegistryHooks.h:UpdateSchool", [] { return bool(FighterRegistryHooks::UpdateSchool); }},
        {"world/entity/controller/FighterRegistryHooks.h:UpdateTitles", [] { return bool(FighterRegistryHooks::UpdateTitles); }},
        {"world/entity/controller/FighterRegistryHooks.h:UpdateEmoticon", [] { return bool(FighterRegistryHooks::UpdateEmoticon); }},
        {"world/entity/controller/FighterRegistryHooks.h:RemotePlayerDie", [] { return bool(FighterRegistryHooks::RemotePlayerDie); }},
        {"world/entity/controller/FighterRegistryHooks.h:MajorDead", [] { return bool(FighterRegistryHooks::MajorDead); }},
        {"world/entity/controller/FighterRegistryHooks.h:MiniMapUpdatePos", [] { return bool(FighterRegistryHooks::MiniMapUpdatePos); }},
        {"world/entity/controller/FighterRegistryHooks.h:MagicWeapon", [] { return bool(FighterRegistryHooks::MagicWeapon); }},
        {"world/entity/controller/BaseController.h:MakeLocomotor", [] { return bool(WorldObjectHooks::MakeLocomotor); }},
        {"world/entity/controller/BaseController.h:MakeMount", [] { return bool(WorldObjectHooks::MakeMount); }},
        {"world/entity/controller/BaseController.h:MakeFishMgr", [] { return bool(WorldObjectHooks::MakeFishMgr); }},
        {"world/entity/controller/BaseController.h:MakeBedMgr", [] { return bool(WorldObjectHooks::MakeBedMgr); }},
        {"world/entity/controller/BaseController.h:MakeBuffMgr", [] { return bool(WorldObjectHooks::MakeBuffMgr); }},
        {"world/entity/controller/BaseController.h:MakePetsManager", [] { return bool(WorldObjectHooks::MakePetsManager); }},
        {"world/entity/BaseAttrInfo.h:ServerIdOffset", [] { return BaseAttrInfo::ServerIdOffset != nullptr; }},
        {"world/entity/BaseAttrInfo.h:CrossNum", [] { return BaseAttrInfo::CrossNum != nullptr; }},
        {"world/entity/controller/BaseController.h:ModelHeadEntries", [] { return bool(WorldObjectHooks::ModelHeadEntries); }},
        {"world/entity/controller/AttributeInfo.h:MonsterShield", [] { return bool(AttributeInfo::MonsterShield); }},
        {"world/entity/controller/BaseController.h:ShowNpcPlate", [] { return bool(WorldObjectHooks::ShowNpcPlate); }},
        {"world/entity/controller/BaseController.h:HideNpcPlate", [] { return bool(WorldObjectHooks::HideNpcPlate); }},
        {"world/effects/headwords/HeadsDisplay.h:MainPlayerTarget", [] { return HeadsDisplay::MainPlayerTarget != nullptr; }},
        {"world/effects/headwords/HeadsDisplay.h:MainPlayerReady", [] { return HeadsDisplay::MainPlayerReady != nullptr; }},
        {"world/effects/headwords/HeadsDisplay.h:OwnServerName", [] { return HeadsDisplay::OwnServerName != nullptr; }},
        {"world/effects/headwords/HeadsDisplay.h:SiteNameOf", [] { return HeadsDisplay::SiteNameOf != nullptr; }},
        {"world/effects/headwords/HeadTexInfo.h:MainScreenBuffIds", [] { return HeadTexInfo::MainScreenBuffIds != nullptr; }},
        {"features/mainui/TitleShow.h:Amounts", [] { return bool(TitleShow::Amounts); }},
        {"features/mainui/MobileInfo.h:Latency", [] { return bool(MobileInfo::Latency); }},
        {"features/mainui/ToolTimeTips.h:CurrentPower", [] { return bool(ToolTimeTips::CurrentPower); }},
        {"features/mainui/HpReserveTip.h:BagCount", [] { return bool(HpReserveTip::BagCount); }},
        {"features/mainui/HpReserveTip.h:Reserve", [] { return bool(HpReserveTip::Reserve); }},
        {"world/combat/SkillMgr.h:MonsterTargetHead", [] { return bool(SkillMgr::MonsterTargetHead); }},
        {"world/combat/SkillMgr.h:HeadSpeak", [] { return bool(SkillMgr::HeadSpeak); }},
        {"world/ai/monster/MonsterAI.h:HeadSpeak", [] { return bool(MonsterAI::HeadSpeak); }},
        {"features/mainui/ToolTimeTips.h:IsChangingMap", [] { return bool(ToolTimeTips::IsChangingMap); }},
        {"features/mainui/ToolTimeTips.h:ClosePetTip", [] { return bool(ToolTimeTips::ClosePetTip); }},
        {"features/mainui/tempTipIcon.h:ShowTeamInvite", [] { return bool(tempTipIcon::ShowTeamInvite); }},
        {"features/mainui/tempTipIcon.h:ShowGuildInvite", [] { return bool(tempTipIcon::ShowGuildInvite); }},
        {"features/mainui/tempTipIcon.h:RemoveTipIcon", [] { return bool(tempTipIcon::RemoveTipIcon); }},
        {"features/team/Pad_TeamData.h:PlayerBattleType", [] { return bool(Pad_TeamData::PlayerBattleType); }},
        {"hotfix/HFManager.h:AfterScripts", [] { return bool(HFManager::AfterScripts); }},
        {"hotfix/HFManager.h:AfterPreload", [] { return bool(HFManager::AfterPreload); }},
        {"features/role/RoleLinks.h:links().onLevelSet", [] { return bool(RoleLinks::links().onLevelSet); }},
        {"features/role/RoleLinks.h:links().makeEnterInstanceWait", [] { return bool(RoleLinks::links().makeEnterInstanceWait); }},
        {"features/social/template_mainchat.h:PlayerText", [] { return bool(template_mainchat::PlayerText); }},
        {"features/role/RoleLinks.h:links().setLevelTime", [] { return bool(RoleLinks::links().setLevelTime); }},
        {"features/newserver/NewServerLinks.h:links().showNewServerEntry",
         [] { return bool(NewServerLinks::links().showNewServerEntry); }},
        {"features/newserver/NewServerLinks.h:links().setZeroBuyEnd", [] { return bool(NewServerLinks::links().setZeroBuyEnd); }},
        {"features/role/RoleLinks.h:links().onValuesSet", [] { return bool(RoleLinks::links().onValuesSet); }},
        {"features/role/RoleLinks.h:links().showUpGradeEffect", [] { return bool(RoleLinks::links().showUpGradeEffect); }},
        {"features/role/RoleLinks.h:links().shakeCamera", [] { return bool(RoleLinks::links().shakeCamera); }},
        {"features/role/RoleLinks.h:links().bagRefreshWhenLevelUp", [] { return bool(RoleLinks::links().bagRefreshWhenLevelUp); }},
        {"features/role/RoleLinks.h:links().bagCheckHighQuality", [] { return bool(RoleLinks::links().bagCheckHighQuality); }},
        {"features/role/RoleLinks.h:links().offerTreasureMap", [] { return bool(RoleLinks::links().offerTreasureMap); }},
        {"features/role/RoleLinks.h:links().sendEquipmentDevelop", [] { return bool(RoleLinks::links().sendEquipmentDevelop); }},
        {"features/role/RoleLinks.h:links().sendEquipmentUpLevel", [] { return bool(RoleLinks::links().sendEquipmentUpLevel); }},
        {"features/role/RoleLinks.h:links().sendPlayerInfoPoint", [] { return bool(RoleLinks::links().sendPlayerInfoPoint); }},
        {"features/role/RoleLinks.h:links().refreshDailyData", [] { return bool(RoleLinks::links().refreshDailyData); }},
        {"features/role/RoleLinks.h:links().updateMainHeadDisplay", [] { return bool(RoleLinks::links().updateMainHeadDisplay); }},
        {"features/role/RoleLinks.h:links().isCurmapCutSceneMap", [] { return bool(RoleLinks::links().isCurmapCutSceneMap); }},
        {"features/role/RoleLinks.h:links().currentMapId", [] { return bool(RoleLinks::links().currentMapId); }},
        {"features/role/RoleLinks.h:links().refreshPlayerAttributes", [] { return bool(RoleLinks::links().refreshPlayerAttributes); }},
        {"features/role/RoleLinks.h:links().checkTutorial", [] { return bool(RoleLinks::links().checkTutorial); }},
        {"features/role/RoleLinks.h:links().redCardLeftTime", [] { return bool(RoleLinks::links().redCardLeftTime); }},
        {"features/role/RoleLinks.h:links().checkAppTip", [] { return bool(RoleLinks::links().checkAppTip); }},
        {"features/role/RoleLinks.h:links().checkAutoFish", [] { return bool(RoleLinks::links().checkAutoFish); }},
        // rolejob: the job change panel and the player view.
        {"features/role/RoleLinks.h:links().transferInstanceID", [] { return bool(RoleLinks::links().transferInstanceID); }},
        {"features/role/RoleLinks.h:links().sendEnterInstance", [] { return bool(RoleLinks::links().sendEnterInstance); }},
        {"features/role/RoleLinks.h:links().chatSendMsg", [] { return bool(RoleLinks::links().chatSendMsg); }},
        {"features/role/Pad_LookInfo.h:ReturnToFriendPanel", [] { return bool(Pad_LookInfo::ReturnToFriendPanel); }},
        {"features/role/RoleLinks.h:links().equipPosBySvrPos", [] { return bool(RoleLinks::links().equipPosBySvrPos); }},
        {"features/role/RoleLinks.h:links().equipByIndex", [] { return bool(RoleLinks::links().equipByIndex); }},
        {"features/team/Pad_TeamData.h:SetLookPlayerId", [] { return bool(Pad_TeamData::SetLookPlayerId); }},
        {"features/team/Pad_TeamData.h:FighterInView", [] { return bool(Pad_TeamData::FighterInView); }},
        {"features/team/Pad_TeamData.h:OwnFighterId", [] { return bool(Pad_TeamData::OwnFighterId); }},
        {"features/team/Pad_TeamData.h:OwnPlayerId", [] { return bool(Pad_TeamData::OwnPlayerId); }},
        {"features/team/Pad_TeamData.h:RemotePlayerPosition", [] { return bool(Pad_TeamData::RemotePlayerPosition); }},
        {"features/team/Pad_TeamData.h:MainPlayerPosition", [] { return bool(Pad_TeamData::MainPlayerPosition); }},
        {"features/team/Pad_TeamData.h:SetRemoteTeam", [] { return bool(Pad_TeamData::SetRemoteTeam); }},
        {"features/team/Pad_TeamData.h:StopMainPlayerForTeam", [] { return bool(Pad_TeamData::StopMainPlayerForTeam); }},
        {"features/team/Pad_TeamData.h:MoveMainPlayerTo", [] { return bool(Pad_TeamData::MoveMainPlayerTo); }},
        {"features/team/Pad_TeamData.h:StopMainPlayerMove", [] { return bool(Pad_TeamData::StopMainPlayerMove); }},
        {"features/team/Pad_TeamData.h:CurrentMapId", [] { return bool(Pad_TeamData::CurrentMapId); }},
        {"features/team/Pad_TeamData.h:TransferToMap", [] { return bool(Pad_TeamData::TransferToMap); }},
        {"features/team/Pad_TeamData.h:SetEmployCount", [] { return bool(Pad_TeamData::SetEmployCount); }},
        {"features/team/Pad_TeamData.h:SetTeamListHpShow", [] { return bool(Pad_TeamData::SetTeamListHpShow); }},
        {"features/team/Pad_TeamData.h:IsMarried", [] { return bool(Pad_TeamData::IsMarried); }},
        {"features/team/Pad_TeamData.h:GetMarryMateId", [] { return bool(Pad_TeamData::GetMarryMateId); }},
        {"features/team/Pad_TeamData.h:CheckIsFriend", [] { return bool(Pad_TeamData::CheckIsFriend); }},
        {"features/team/Pad_TeamData.h:SendRelationAddFriend", [] { return bool(Pad_TeamData::SendRelationAddFriend); }},
        {"features/team/Pad_TeamData.h:ClearTeamChat", [] { return bool(Pad_TeamData::ClearTeamChat); }},
        {"features/social/ChatData.h:ShowHorn", [] { return bool(ChatData::ShowHorn); }},
        {"features/social/SocialData.h:RefreshInviteFriends", [] { return bool(SocialData::RefreshInviteFriends); }},
        {"features/social/SocialData.h:ShowOtherChat", [] { return bool(SocialData::ShowOtherChat); }},
        {"features/team/Pad_TeamData.h:ActiveIsOpen", [] { return bool(Pad_TeamData::ActiveIsOpen); }},
        {"features/team/Pad_TeamData.h:SendDailyMate", [] { return bool(Pad_TeamData::SendDailyMate); }},
        {"features/team/Pad_TeamData.h:CurrentSelectSrcId", [] { return bool(Pad_TeamData::CurrentSelectSrcId); }},
        {"features/team/Pad_TeamData.h:GetWingModel", [] { return bool(Pad_TeamData::GetWingModel); }},
        {"features/team/Pad_TeamData.h:GetTailModel", [] { return bool(Pad_TeamData::GetTailModel); }},
        {"features/team/Pad_TeamData.h:GetEquipRightModelID", [] { return bool(Pad_TeamData::GetEquipRightModelID); }},
        {"features/team/CServicesTeam.h:SetIsFollower", [] { return bool(CServicesTeam::SetIsFollower); }},
        {"features/team/TeamHandlers.h:CampWarAfterLeave", [] { return bool(NetSocket::Handler::SLeaveTeamHandler::CampWarAfterLeave); }},
        {"features/social/OperatePadCtr.h:ShowHead", [] { return bool(OperatePadCtr::ShowHead); }},
        {"core/system/SystemManager.h:LowMemoryTips", [] { return bool(SystemManager::LowMemoryTips); }},
        {"session/LoginSession.h:links().enterServer", [] { return bool(LoginSession::links().enterServer); }},
        {"core/data/GameDataManager.h:links().renew", [] { return bool(GameDataManager::links().renew); }},
        {"core/data/GameDataManager.h:links().dropRoleCaches", [] { return bool(GameDataManager::links().dropRoleCaches); }},
        {"ui/DataRedCheckCommonds.h:GameDataObject", [] { return bool(DataRedCheckCommond::GameDataObject); }},
        {"ui/DataRedCheckCommonds.h:SendGetOpenActRankData", [] { return bool(NewServer_CheckCommond::SendGetOpenActRankData); }},
        {"ui/CheckRedCalls.h:CheckAllSingleRed", [] { return bool(BackstageRedHost::CheckAllSingleRed); }},
        {"ui/widgets/UiSceneManagerBase.h:LoadUIScene", [] { return bool(UiSceneManagerBase::LoadUIScene); }},
        {"ui/widgets/UiSceneManagerBase.h:UnloadUIScene", [] { return bool(UiSceneManagerBase::UnloadUIScene); }},
        {"ui/widgets/CheckRedManager.h:ExceptionsWarning", [] { return bool(CheckRedManager::ExceptionsWarning); }},
        {"features/activity/TimedInstanceHandlers.h:enterMszc", [] { return bool(TimedInstanceLinks::enterMszc); }},
        {"features/activity/TimedInstanceHandlers.h:synMszcStep", [] { return bool(TimedInstanceLinks::synMszcStep); }},
        {"world/scene/MapWorldLinks.h:MainCamera", [] { return bool(MapWorldLinks::MainCamera); }},
        {"world/player/AutoGameManager.h:PlotTalk", [] { return bool(AutoGameCommand::PlotTalk); }},
        {"world/player/AutoGameManager.h:CopyMapTalk", [] { return bool(AutoGameCommand::CopyMapTalk); }},
        {"world/player/AutoGameManager.h:LineTalkReward", [] { return bool(AutoGameCommand::LineTalkReward); }},
        {"world/player/DropItemController.h:HeadNames().hasDisplay", [] { return bool(DropItemController::HeadNames().hasDisplay); }},
        {"world/player/DropItemController.h:HeadNames().add", [] { return bool(DropItemController::HeadNames().add); }},
        {"world/player/DropItemController.h:HeadNames().remove", [] { return bool(DropItemController::HeadNames().remove); }},
        {"world/player/DropItemController.h:HeadNames().setNameSize", [] { return bool(DropItemController::HeadNames().setNameSize); }},
        {"world/entity/controller/EquipModelMgr.h:MainWeaponLoaded", [] { return bool(EquipModelMgr::MainWeaponLoaded); }},
        {"ui/PadHost.h:MapAllowsRedCheck", [] { return bool(PadHost::MapAllowsRedCheck); }},
        {"ui/PadHost.h:TutorialIsMissionTip", [] { return bool(PadHost::TutorialIsMissionTip); }},
        {"ui/tips/TipServices.h:Get().showBatchUse", [] { return bool(TipServices::Get().showBatchUse); }},
        {"ui/tips/TipServices.h:Get().huanCaiDecompose", [] { return bool(TipServices::Get().huanCaiDecompose); }},
        {"ui/tips/TipServices.h:Get().fuYinChaiFen", [] { return bool(TipServices::Get().fuYinChaiFen); }},
        {"features/activity/LotteryData.h:StorageChanged", [] { return bool(LotteryData::StorageChanged); }},
        {"world/scene/MapWorldLinks.h:HasMainPlayer", [] { return bool(MapWorldLinks::HasMainPlayer); }},
        {"world/scene/MapWorldLinks.h:MainPlayerCanSendSynPos", [] { return bool(MapWorldLinks::MainPlayerCanSendSynPos); }},
        {"world/scene/MapWorldLinks.h:MainPlayerPosition", [] { return bool(MapWorldLinks::MainPlayerPosition); }},
        {"world/scene/MapWorldLinks.h:MainVehiclePosition", [] { return bool(MapWorldLinks::MainVehiclePosition); }},
        {"world/scene/MapWorldLinks.h:MainPlayerMoving", [] { return bool(MapWorldLinks::MainPlayerMoving); }},
        {"world/scene/MapWorldLinks.h:MainPlayerWalk", [] { return bool(MapWorldLinks::MainPlayerWalk); }},
        {"world/scene/MapWorldLinks.h:MainPlayerYaw", [] { return bool(MapWorldLinks::MainPlayerYaw); }},
        {"world/scene/MapWorldLinks.h:MainPlayerHasParts", [] { return bool(MapWorldLinks::MainPlayerHasParts); }},
        {"world/scene/MapWorldLinks.h:FollowerState", [] { return bool(MapWorldLinks::FollowerState); }},
        {"world/scene/MapWorldLinks.h:IsFollower", [] { return bool(MapWorldLinks::IsFollower); }},
        {"world/scene/MapWorldLinks.h:RemovePlotBuff", [] { return bool(MapWorldLinks::RemovePlotBuff); }},
        {"world/scene/MapWorldLinks.h:MainPlayerMapShadow", [] { return bool(MapWorldLinks::MainPlayerMapShadow); }},
        {"world/scene/MapWorldLinks.h:MainCameraTo2DMap", [] { return bool(MapWorldLinks::MainCameraTo2DMap); }},
        {"world/scene/MapWorldLinks.h:DragPos", [] { return bool(MapWorldLinks::DragPos); }},
        {"world/scene/MapWorldLinks.h:SendSynPos", [] { return bool(MapWorldLinks::SendSynPos); }},
        {"world/scene/MapWorldLinks.h:InRange", [] { return bool(MapWorldLinks::InRange); }},
        {"world/scene/MapWorldLinks.h:NearPos", [] { return bool(MapWorldLinks::NearPos); }},
        {"world/scene/MapWorldLinks.h:LookAt", [] { return bool(MapWorldLinks::LookAt); }},
        {"world/scene/MapWorldLinks.h:SetInFishArea", [] { return bool(MapWorldLinks::SetInFishArea); }},
        {"world/scene/MapWorldLinks.h:ShowHiddenMount", [] { return bool(MapWorldLinks::ShowHiddenMount); }},
        {"world/scene/MapWorldLinks.h:SetJoystickMoving", [] { return bool(MapWorldLinks::SetJoystickMoving); }},
        {"world/scene/MapWorldLinks.h:AllowWorldClicks", [] { return bool(MapWorldLinks::AllowWorldClicks); }},
        {"world/scene/MapWorldLinks.h:RefreshEquips", [] { return bool(MapWorldLinks::RefreshEquips); }},
        {"world/scene/MapWorldLinks.h:MonsterPlaces", [] { return bool(MapWorldLinks::MonsterPlaces); }},
        {"world/scene/MapWorldLinks.h:ClearChairs", [] { return bool(MapWorldLinks::ClearChairs); }},
        {"world/scene/MapWorldLinks.h:FighterPlaces", [] { return bool(MapWorldLinks::FighterPlaces); }},
        {"world/scene/MapWorldLinks.h:AddDeliveryHead", [] { return bool(MapWorldLinks::AddDeliveryHead); }},
        {"world/scene/MapWorldLinks.h:RemoveDeliveryHead", [] { return bool(MapWorldLinks::RemoveDeliveryHead); }},
        {"world/scene/MapWorldLinks.h:ShowHeads", [] { return bool(MapWorldLinks::ShowHeads); }},
        {"world/scene/MapWorldLinks.h:HasBloom", [] { return bool(MapWorldLinks::HasBloom); }},
        {"world/scene/MapWorldLinks.h:SetBloom", [] { return bool(MapWorldLinks::SetBloom); }},
        {"world/scene/MapWorldLinks.h:LoadSceneCameraEffect", [] { return bool(MapWorldLinks::LoadSceneCameraEffect); }},
        {"features/welfare/WelfareHallHandlers.h:offlineBed", [] { return bool(WelfareHallLinks::offlineBed); }},
        {"features/welfare/Pad_WelFareData.h:RoleOfflineTimes", [] { return bool(Pad_WelFareData::RoleOfflineTimes); }},
        {"features/welfare/WelfareRole.h:Read", [] { return bool(WelfareRole::Read); }},
        {"features/welfare/WelfareRole.h:Write", [] { return bool(WelfareRole::Write); }},
        {"features/welfare/AwardData.h:Current", [] { return bool(AwardData::Current); }},
        {"features/welfare/AwardData.h:InstanceLogs", [] { return bool(AwardData::InstanceLogs); }},
        {"features/welfare/AwardData.h:NoModeTypes", [] { return bool(AwardData::NoModeTypes); }},
        {"features/welfare/OlAwardData.h:Current", [] { return bool(OlAwardData::Current); }},
        {"features/welfare/OlAwardData.h:FirstUndoData", [] { return bool(OlAwardData::FirstUndoData); }},
        {"features/welfare/Pad_LoginGiftData.h:ReadShenQi", [] { return bool(Pad_LoginGiftData::ReadShenQi); }},
        {"features/welfare/Pad_LoginGiftData.h:SetShenQiRow", [] { return bool(Pad_LoginGiftData::SetShenQiRow); }},
        {"world/scene/MapLinks.h:sendGetMonsterDeadTime", [] { return bool(MapLinks::sendGetMonsterDeadTime); }},
        {"features/activity/TimedInstanceHandlers.h:enterMszcWaitRoom", [] { return bool(TimedInstanceLinks::enterMszcWaitRoom); }},
        {"features/activity/TimedInstanceHandlers.h:changePkMode", [] { return bool(TimedInstanceLinks::changePkMode); }},
        {"features/pvp/CorpsBattleHandlers.h:transferCorpsBattle", [] { return bool(CorpsBattleLinks::transferCorpsBattle); }},
        {"features/pvp/CorpsBattleHandlers.h:synCorpsRank", [] { return bool(CorpsBattleLinks::synCorpsRank); }},
        {"features/pvp/CorpsBattleHandlers.h:refreshCorpsRank", [] { return bool(CorpsBattleLinks::refreshCorpsRank); }},
        {"features/pvp/PvpData.h:links().storeGuildShop", [] { return bool(PvpData::links().storeGuildShop); }},
        {"features/boss/views/BossGraveManagerComponent.h:MainPlayerPos", [] { return bool(BossGraveManagerComponent::MainPlayerPos); }},
        {"features/boss/BossLinks.h:links().role", [] { return bool(BossLinks::links().role); }},
        {"features/boss/BossLinks.h:links().sid", [] { return bool(BossLinks::links().sid); }},
        {"features/boss/BossLinks.h:links().GetTimesToType", [] { return bool(BossLinks::links().GetTimesToType); }},
        {"features/boss/BossLinks.h:links().ServerCurrentMapID", [] { return bool(BossLinks::links().ServerCurrentMapID); }},
        {"features/boss/BossLinks.h:links().EnterFuyinCopy", [] { return bool(BossLinks::links().EnterFuyinCopy); }},
        {"features/boss/BossLinks.h:links().IsSuitFiveAtt", [] { return bool(BossLinks::links().IsSuitFiveAtt); }},
        {"features/boss/BossLinks.h:links().SetPublicSaleInfo", [] { return bool(BossLinks::links().SetPublicSaleInfo); }},
        {"features/boss/BossLinks.h:links().SetSaleItemInfo", [] { return bool(BossLinks::links().SetSaleItemInfo); }},
        {"features/pvp/PvpData.h:links().changePkMode", [] { return bool(PvpData::links().changePkMode); }},
        {"features/pvp/PvpData.h:links().ownsPet", [] { return bool(PvpData::links().ownsPet); }},
        {"features/pvp/PvpData.h:links().pvpResultPageShown", [] { return bool(PvpData::links().pvpResultPageShown); }},
        {"features/haoli/HaoliLinks.h:links().giftPackFlags", [] { return bool(HaoliLinks::links().giftPackFlags); }},
        {"features/haoli/HaoliLinks.h:links().playCrapsRed", [] { return bool(HaoliLinks::links().playCrapsRed); }},
        {"features/haoli/HaoliLinks.h:links().eggBallMoveOnce", [] { return bool(HaoliLinks::links().eggBallMoveOnce); }},
        {"features/haoli/HaoliLinks.h:links().newServerRankMsg", [] { return bool(HaoliLinks::links().newServerRankMsg); }},
        {"features/haoli/HaoliLinks.h:links().firstChargeCaption", [] { return bool(HaoliLinks::links().firstChargeCaption); }},
        {"features/activity/Pad_ActiveData.h:AwardStatus", [] { return bool(Pad_ActiveData::AwardStatus); }},
        {"features/activity/panels/ActivityPanelLinks.h:links().calendarRow",
         [] { return bool(ActivityPanelLinks::links().calendarRow); }},
        {"features/haoli/CardData.h:Current", [] { return bool(CardData::Current); }},
        {"features/haoli/CardData.h:links().postPaycard", [] { return bool(CardDataLinks::links().postPaycard); }},
        {"features/haoli/CardData.h:links().postCard", [] { return bool(CardDataLinks::links().postCard); }},
        {"features/haoli/CardData.h:links().canMail", [] { return bool(CardMailLinks::links().canMail); }},
        {"features/haoli/CardData.h:links().awardOf", [] { return bool(CardMailLinks::links().awardOf); }},
        {"features/haoli/CardData.h:links().addCardMail", [] { return bool(CardMailLinks::links().addCardMail); }},
        {"features/haoli/CardData.h:hooks().RefreshActivityInfo",
         [] { return bool(LGUINewKfActivityDataHooks::hooks().RefreshActivityInfo); }},
        {"features/haoli/CardData.h:hooks().SetInvestInfo", [] { return bool(LGUINewKfActivityDataHooks::hooks().SetInvestInfo); }},
        {"features/haoli/CardData.h:hooks().SetInvestNumber",
         [] { return bool(LGUINewKfActivityDataHooks::hooks().SetInvestNumber); }},
        {"features/haoli/CardData.h:hooks().SetBuySjTzBtnState",
         [] { return bool(LGUINewKfActivityDataHooks::hooks().SetBuySjTzBtnState); }},
        {"features/haoli/CardData.h:hooks()._setShowData", [] { return bool(LGUINewKfActivityDataHooks::hooks()._setShowData); }},
        {"features/haoli/CardData.h:hooks().hideRadio", [] { return bool(LGUINewKfActivityDataHooks::hooks().hideRadio); }},
        {"features/haoli/CardData.h:hooks().OpenRemind", [] { return bool(LGUINewKfActivityDataHooks::hooks().OpenRemind); }},
        {"features/haoli/CardData.h:hooks().OpenRemindOne", [] { return bool(LGUINewKfActivityDataHooks::hooks().OpenRemindOne); }},
        {"features/haoli/CardData.h:hooks().OnGetAwardRes", [] { return bool(LGUINewKfActivityDataHooks::hooks().OnGetAwardRes); }},
        {"features/haoli/CardData.h:hooks().setUpLvlAwdList", [] { return bool(LGUINewKfActivityDataHooks::hooks().setUpLvlAwdList); }},
        {"features/minigame/MiniGameLinks.h:links().stopMajorAI", [] { return bool(MiniGameLinks::links().stopMajorAI); }},
        {"features/instance/InstanceHandlers.h:reliveBoss", [] { return bool(InstanceLinks::reliveBoss); }},
        {"features/instance/InstanceHandlers.h:gridScale", [] { return bool(InstanceLinks::gridScale); }},
        {"world/scene/TerrainLevelItemManager.h:graphicLevel", [] { return bool(TerrainLevelItemManager::graphicLevel); }},
        {"world/scene/TerrainLevelItemManager.h:modelSpawner", [] { return bool(TerrainLevelItemManager::modelSpawner); }},
        {"world/scene/TerrainLevelItemManager.h:modelDestroyer", [] { return bool(TerrainLevelItemManager::modelDestroyer); }},
        {"world/scene/SceneHandlers.h:actionBack", [] { return bool(NetSocket::Handler::SMapTransferHandler::actionBack); }},
        {"world/scene/SceneHandlers.h:QuitMapAc", [] { return bool(NetSocket::Handler::SQuitMapHandler::QuitMapAc); }},
        {"world/scene/SceneHandlers.h:LeaveCampWarAc", [] { return bool(NetSocket::Handler::SQuitMapHandler::LeaveCampWarAc); }},
        {"world/scene/SceneHandlers.h:StopMainAI", [] { return bool(NetSocket::Handler::SQuitMapHandler::StopMainAI); }},
        {"world/scene/MapManager.h:AddBedData", [] { return bool(MapManager::AddBedData); }},
        {"world/scene/MapManager.h:PickAllDrops", [] { return bool(MapManager::PickAllDrops); }},
        {"world/scene/MapManager.h:ClearDrops", [] { return bool(MapManager::ClearDrops); }},
        {"features/guild/ClanData.h:CurrentMapId", [] { return bool(ClanData::CurrentMapId); }},
        {"features/guild/ClanData.h:StopAutoPlay", [] { return bool(ClanData::StopAutoPlay); }},
        {"features/guild/ClanData.h:RedNameColor", [] { return bool(ClanData::RedNameColor); }},
        {"features/guild/ClanData.h:SetRemotePlayerClanLine", [] { return bool(ClanData::SetRemotePlayerClanLine); }},
        {"features/guild/ClanData.h:MarryMorningReset", [] { return bool(ClanData::MarryMorningReset); }},
        {"features/instance/BattleResultHandlers.h:KeepMarryResult",
         [] { return bool(NetSocket::Handler::SBattleResultHandler::KeepMarryResult); }},
        {"features/marry/MarryData.h:UpdateHeadMarry", [] { return bool(MarryData::UpdateHeadMarry); }},
        {"features/marry/ChairManager.h:FindRemotePlayer", [] { return bool(ChairManager::FindRemotePlayer); }},
        {"features/marry/ChairManager.h:RemoteFightIdByCid", [] { return bool(ChairManager::RemoteFightIdByCid); }},
        {"features/marry/ChairManager.h:RemotePlayerParent", [] { return bool(ChairManager::RemotePlayerParent); }},
        {"world/scene/MapManager.h:StopAutoPlay", [] { return bool(MapManager::StopAutoPlay); }},
        {"world/scene/MapManager.h:AutoPlayRunning", [] { return bool(MapManager::AutoPlayRunning); }},
        {"world/scene/MapManager.h:CrossMapMoveTo", [] { return bool(MapManager::CrossMapMoveTo); }},
        {"world/scene/MapManager.h:MiniMapChangeMap", [] { return bool(MapManager::MiniMapChangeMap); }},
        {"world/scene/MapManager.h:DropMainTargets", [] { return bool(MapManager::DropMainTargets); }},
        {"world/scene/ui/Pad_Map.h:AutoMoveTo", [] { return bool(Pad_Map::AutoMoveTo); }},
        {"world/scene/ui/Pad_Map.h:MiniMapIconTemplates", [] { return bool(Pad_Map::MiniMapIconTemplates); }},
        {"features/role/PlayerFunData.h:Current", [] { return bool(PlayerFunData::Current); }},
        {"features/role/PlayerFunData.h:PlaceBeds", [] { return bool(PlayerFunData::PlaceBeds); }},
        {"features/role/PlayerFunData.h:RemoveBedPlayer", [] { return bool(PlayerFunData::RemoveBedPlayer); }},
        {"world/scene/TerrainWorldManager.h:effectSpawner", [] { return bool(TerrainWorldManager::effectSpawner); }},
        {"world/scene/TerrainWorldManager.h:effectDestroyer", [] { return bool(TerrainWorldManager::effectDestroyer); }},
        {"world/scene/TerrainWorldManager.h:DirLight", [] { return bool(TerrainWorldManager::DirLight); }},
        {"world/player/WorldManager.h:MapObjectManagers", [] { return bool(WorldManager::MapObjectManagers); }},
        {"world/scene/WeatherManger.h:CameraRig", [] { return bool(WeatherEffect::CameraRig); }},
        {"world/player/PlayController.h:MonsterCount", [] { return bool(PlayerHooks::MonsterCount); }},
        {"world/player/PlayController.h:UseSkill", [] { return bool(PlayerHooks::UseSkill); }},
        {"world/skills/SkillHandlers.h:changeSkillCd", [] { return bool(SkillHandlerLinks::changeSkillCd); }},
        {"world/skills/SkillHandlers.h:petSkillRes", [] { return bool(SkillHandlerLinks::petSkillRes); }},
        {"world/skills/SkillHandlers.h:mountSkillRes", [] { return bool(SkillHandlerLinks::mountSkillRes); }},
        {"world/skills/NewSkillsData.h:SkillEffectText", [] { return bool(NewSkillsData::SkillEffectText); }},
        {"world/player/PlayController.h:CameraYaw", [] { return bool(PlayerHooks::CameraYaw); }},
        {"world/player/PlayController.h:ShowDeathTip", [] { return bool(PlayerHooks::ShowDeathTip); }},
        {"world/player/PlayController.h:SkillBuffId", [] { return bool(PlayerHooks::SkillBuffId); }},
        {"world/player/PlayController.h:ComboHeadWords", [] { return bool(PlayerHooks::ComboHeadWords); }},
        {"world/player/PlayController.h:AddAllComboSet", [] { return bool(PlayerHooks::AddAllComboSet); }},
        {"world/player/PlayController.h:TailUplvlModel", [] { return bool(PlayerHooks::TailUplvlModel); }},
        {"world/player/PlayController.h:SystemChatLine", [] { return bool(PlayerHooks::SystemChatLine); }},
        {"world/player/PlayController.h:NoteTransformDeath", [] { return bool(PlayerHooks::NoteTransformDeath); }},
        {"world/player/PlayController.h:LoadingScreenBusy", [] { return bool(PlayerHooks::LoadingScreenBusy); }},
        {"world/combat/CombatDropHandlers.h:links().systemChatLine", [] { return bool(NetSocket::Handler::CombatDrops::links().systemChatLine); }},
        {"features/social/SocialHandlers.h:GetHelpPetAtt", [] { return bool(NetSocket::Handler::SWorldNoticeInfoHandler::GetHelpPetAtt); }},
        {"features/social/SocialHandlers.h:HandleMonsterAIAction", [] { return bool(NetSocket::Handler::SWorldNoticeInfoHandler::HandleMonsterAIAction); }},
        {"features/social/ChatData.h:ShowHorn", [] { return bool(ChatData::ShowHorn); }},
        {"features/tail/Pad_TailData.h:UpdateMainPlayerTail", [] { return bool(Pad_TailData::UpdateMainPlayerTail); }},
        {"features/tail/Pad_TailData.h:UpdateRemotePlayerTail", [] { return bool(Pad_TailData::UpdateRemotePlayerTail); }},
        {"features/transform/Pad_TransformData.h:UpdateTransFace", [] { return bool(Pad_TransformData::UpdateTransFace); }},
        {"features/transform/Pad_TransformData.h:UpdateTransformFamiliar",
         [] { return bool(Pad_TransformData::UpdateTransformFamiliar); }},
        {"features/stronger/BeStrongRed.h:CheckStrongLimit", [] { return bool(BeStrongRed::CheckStrongLimit); }},
        {"features/stronger/Pad_StrongerData.h:RoleId", [] { return bool(Pad_StrongerData::RoleId); }},
        {"features/stronger/StrongShengqi.h:OwnsArtifact", [] { return bool(StrongShengqi::OwnsArtifact); }},
        {"features/trial/Pad_BaBieTaData.h:SendBbtInsInfo", [] { return bool(Pad_BaBieTaData::SendBbtInsInfo); }},
        {"features/trial/Pad_HeroTestData.h:ShowSweepResults", [] { return bool(Pad_HeroTestData::ShowSweepResults); }},
        {"features/trial/Pad_WarLetterData.h:RoleValues", [] { return bool(Pad_WarLetterData::RoleValues); }},
        {"features/trial/views/NineContent.h:SweepTimes", [] { return bool(NineContent::SweepTimes); }},
        {"world/combat/SkillBuffHooks.h:MainScreenBuffRow", [] { return bool(SkillBuffHooks::MainScreenBuffRow); }},
        {"world/combat/SkillBuffHooks.h:HeadDisplaysChanged", [] { return bool(SkillBuffHooks::HeadDisplaysChanged); }},
        {"world/combat/SkillBuffHooks.h:RemotePlayerBuff", [] { return bool(SkillBuffHooks::RemotePlayerBuff); }},
        {"world/combat/SkillBuffHooks.h:ShowHeadBuff", [] { return bool(SkillBuffHooks::ShowHeadBuff); }},
        {"world/combat/SkillBuffHooks.h:RemoveHeadTexts", [] { return bool(SkillBuffHooks::RemoveHeadTexts); }},
        {"world/combat/WarningsManager.h:CameraYaw", [] { return bool(WarningsManager::CameraYaw); }},
        {"world/combat/UIToolDeathTip.h:ShowJoyStick", [] { return bool(UIToolDeathTip::ShowJoyStick); }},
        {"features/role/RoleHandlers.h:PlayCampEffect", [] { return bool(NetSocket::Handler::SSelectCampHandler::PlayCampEffect); }},
        {"net/CServicesPlayer.h:CurrentMapId", [] { return bool(CServicesPlayer::CurrentMapId); }},
        {"net/CServicesPlayer.h:AddShowPlayerInfoAct", [] { return bool(CServicesPlayer::AddShowPlayerInfoAct); }},
        {"features/role/RoleLinks.h:links().setMainVipName", [] { return bool(RoleLinks::links().setMainVipName); }},
        {"features/role/RoleLinks.h:links().redrawMainHeadDisplay", [] { return bool(RoleLinks::links().redrawMainHeadDisplay); }},
        {"features/role/RoleLinks.h:links().setMainPlayerTitles", [] { return bool(RoleLinks::links().setMainPlayerTitles); }},
        {"world/player/KeyBordInput.h:LoadTimeline", [] { return bool(KeyBordInput::LoadTimeline); }},
        {"world/player/PlayController.h:TerrainTask", [] { return bool(PlotHooks::TerrainTask); }},
        {"world/player/PlayController.h:DefaultPet", [] { return bool(PlotHooks::DefaultPet); }},
        {"world/player/PlayController.h:PetHeadSpeak", [] { return bool(PlotHooks::PetHeadSpeak); }},
        {"world/player/PlayController.h:GloveHidesSelfEffect", [] { return bool(PlotHooks::GloveHidesSelfEffect); }},
        {"world/player/PlayController.h:RemoveAllMakeUpBuff", [] { return bool(PlotHooks::RemoveAllMakeUpBuff); }},
        {"world/player/FreeLookCam.h:GetCameraCurve", [] { return bool(FreeLookCam::GetCameraCurve); }},
        {"world/player/FreeLookCam.h:NormalViewToNpcDialog", [] { return bool(FreeLookCam::NormalViewToNpcDialog); }},
        {"world/player/FreeLookCam.h:IsDragComboSkill", [] { return bool(FreeLookCam::IsDragComboSkill); }},
        {"features/npc/pad_npc.h:GetCanEnterWarLetterInstance", [] { return bool(pad_npc::GetCanEnterWarLetterInstance); }},
        {"features/npc/pad_npc.h:PlaysTaskTimeline", [] { return bool(pad_npc::PlaysTaskTimeline); }},
        {"features/npc/pad_npc.h:ResumeTimeline", [] { return bool(pad_npc::ResumeTimeline); }},
        {"features/photo/Pad_PhotoData.h:SetWenYi", [] { return bool(Pad_PhotoData::SetWenYi); }},
        {"world/entity/controller/PhotoModeLinks.h:GetState", [] { return bool(PhotoModeLinks::GetState); }},
        {"world/player/AutoGameManager.h:NpcTalk", [] { return bool(AutoGameCommand::NpcTalk); }},
        {"world/player/Locomotor.h:PickNearDrop", [] { return bool(Locomotor::PickNearDrop); }},
        {"world/player/DropItemManager.h:MonsterPlace", [] { return bool(DropItemManager::MonsterPlace); }},
        {"world/ai/AImgr.h:World", [] { return AImgr::World != nullptr; }},
        {"world/ai/MonsterAIManager.h:Registrar", [] { return bool(MonsterAIManager::Registrar); }},
        {"world/combat/SkillMgrAutoPlay.h:links().autoFight", [] { return bool(SkillMgrAutoPlay::links().autoFight); }},
        {"world/combat/SkillMgrAutoPlay.h:links().targetKill", [] { return bool(SkillMgrAutoPlay::links().targetKill); }},
        {"world/combat/SkillMgrAutoPlay.h:links().setTargetKill",
         [] { return bool(SkillMgrAutoPlay::links().setTargetKill); }},
        {"world/combat/SkillMgrAutoPlay.h:links().changeKillTarget",
         [] { return bool(SkillMgrAutoPlay::links().changeKillTarget); }},
        {"world/combat/CombatDropHandlers.h:links().killDrop", [] { return bool(NetSocket::Handler::CombatDrops::links().killDrop); }},
        {"world/combat/CombatDropHandlers.h:links().fetchReward", [] { return bool(NetSocket::Handler::CombatDrops::links().fetchReward); }},
        {"world/combat/CombatDropHandlers.h:links().removeDrop", [] { return bool(NetSocket::Handler::CombatDrops::links().removeDrop); }},
        {"world/combat/CombatDropHandlers.h:links().relive", [] { return bool(NetSocket::Handler::CombatDrops::links().relive); }},
        {"world/combat/CombatDropHandlers.h:links().monsterRelive", [] { return bool(NetSocket::Handler::CombatDrops::links().monsterRelive); }},
        {"world/combat/CombatDropHandlers.h:links().monsterDead", [] { return bool(NetSocket::Handler::CombatDrops::links().monsterDead); }},
        {"world/combat/CombatDropHandlers.h:links().fightBossReport", [] { return bool(NetSocket::Handler::CombatDrops::links().fightBossReport); }},
        {"world/scene/MapHandlers.h:MapToMapExitBattle", [] { return bool(NetSocket::Handler::SEnterMap::MapToMapExitBattle); }},
        {"world/scene/MapHandlers.h:MapToMapDigongBoss", [] { return bool(NetSocket::Handler::SEnterMap::MapToMapDigongBoss); }},
        {"world/entity/PlayerManager.h:bagPacks", [] { return bool(PlayerManager::bagPacks); }},
        {"world/combat/CombatDropHandlers.h:links().somebodyRevival", [] { return bool(NetSocket::Handler::CombatDrops::links().somebodyRevival); }},
        {"world/objects/SummonManager.h:ShowOtherSummons", [] { return bool(SummonController::ShowOtherSummons); }},
        {"world/objects/PartnerManager.h:ShowOtherPartners", [] { return bool(PartnerController::ShowOtherPartners); }},
        {"world/objects/SummonManager.h:CurEquipTransformID", [] { return bool(SummonController::CurEquipTransformID); }},
        {"world/objects/MonsterController.h:LeaveViewHeads", [] { return bool(MonsterController::LeaveViewHeads); }},
        {"world/objects/MonsterController.h:DeathHeads", [] { return bool(MonsterController::DeathHeads); }},
        {"world/objects/MonsterController.h:BuffHeads", [] { return bool(MonsterController::BuffHeads); }},
        {"world/objects/MonsterController.h:FadeHeads", [] { return bool(MonsterController::FadeHeads); }},
        {"world/objects/MonsterManager.h:GetBossReviveTime", [] { return bool(BossGraveLinks::GetBossReviveTime); }},
        {"world/objects/MonsterManager.h:AddBossGrave", [] { return bool(BossGraveLinks::AddBossGrave); }},
        {"world/objects/MonsterManager.h:RemoveBossGrave", [] { return bool(BossGraveLinks::RemoveBossGrave); }},
        {"features/fish/FishHandlers.h:remoteFishing", [] { return bool(NetSocket::Handler::FishingLinks::remoteFishing); }},
        {"features/activity/SmallEventHandlers.h:synOpenFloater", [] { return bool(NetSocket::Handler::FloaterLinks::synOpenFloater); }},
        {"features/social/FlowersData.h:RefreshPanelBagNum", [] { return bool(FlowersData::RefreshPanelBagNum); }},
        {"world/objects/ViewHandlers.h:OtherFithtId", [] { return bool(NetSocket::Handler::SSynAroundDataHandler::OtherFithtId); }},
        {"world/combat/CombatDropHandlers.h:links().partnerDead", [] { return bool(NetSocket::Handler::CombatDrops::links().partnerDead); }},
        {"world/combat/CombatWorldLinks.h:MainPlayer", [] { return bool(CombatWorldLinks::MainPlayer); }},
        {"world/combat/CombatWorldLinks.h:IsMainPlayerPartner", [] { return bool(CombatWorldLinks::IsMainPlayerPartner); }},
        {"world/combat/CombatWorldLinks.h:MainPlayerAutoGame", [] { return bool(CombatWorldLinks::MainPlayerAutoGame); }},
        {"world/combat/CombatWorldLinks.h:XpValueEnough", [] { return bool(CombatWorldLinks::XpValueEnough); }},
        {"world/combat/CombatWorldLinks.h:MarkInCombat", [] { return bool(CombatWorldLinks::MarkInCombat); }},
        {"world/combat/CombatWorldLinks.h:LookAtWhileMoving", [] { return bool(CombatWorldLinks::LookAtWhileMoving); }},
        {"world/combat/CombatWorldLinks.h:AutoFightList", [] { return bool(CombatWorldLinks::AutoFightList); }},
        {"world/combat/CombatWorldLinks.h:MonsterSelectable", [] { return bool(CombatWorldLinks::MonsterSelectable); }},
        {"world/combat/CombatWorldLinks.h:MonsterType", [] { return bool(CombatWorldLinks::MonsterType); }},
        {"world/combat/CombatWorldLinks.h:MonsterHeadLine", [] { return bool(CombatWorldLinks::MonsterHeadLine); }},
        {"world/combat/CombatWorldLinks.h:CheckWhenAttackMon", [] { return bool(CombatWorldLinks::CheckWhenAttackMon); }},
        {"world/combat/CombatWorldLinks.h:RecordHp", [] { return bool(CombatWorldLinks::RecordHp); }},
        {"world/combat/CombatWorldLinks.h:TurretOwner", [] { return bool(CombatWorldLinks::TurretOwner); }},
        {"world/combat/CombatWorldLinks.h:PartnerNormalSkill", [] { return bool(CombatWorldLinks::PartnerNormalSkill); }},
        {"world/combat/CombatWorldLinks.h:PartnerID", [] { return bool(CombatWorldLinks::PartnerID); }},
        {"world/combat/CombatWorldLinks.h:SummonSkillIds", [] { return bool(CombatWorldLinks::SummonSkillIds); }},
        {"world/combat/CombatWorldLinks.h:SummonFollowType", [] { return bool(CombatWorldLinks::SummonFollowType); }},
        {"world/combat/CombatWorldLinks.h:ServerMoveEndPos", [] { return bool(CombatWorldLinks::ServerMoveEndPos); }},
        {"world/combat/CombatWorldLinks.h:PadShamHandler", [] { return bool(CombatWorldLinks::PadShamHandler); }},
        {"world/combat/CombatWorldLinks.h:PadTransFace", [] { return bool(CombatWorldLinks::PadTransFace); }},
        {"world/combat/CombatWorldLinks.h:PadTransformEffect", [] { return bool(CombatWorldLinks::PadTransformEffect); }},
        {"world/combat/CombatWorldLinks.h:ShowCameraDistortion", [] { return bool(CombatWorldLinks::ShowCameraDistortion); }},
        {"world/combat/CombatWorldLinks.h:ShowChongPingEff", [] { return bool(CombatWorldLinks::ShowChongPingEff); }},
        {"world/combat/CombatDropHandlers.h:links().summonDead", [] { return bool(NetSocket::Handler::CombatDrops::links().summonDead); }},
        {"world/combat/CombatDropHandlers.h:links().playerDead", [] { return bool(NetSocket::Handler::CombatDrops::links().playerDead); }},
        {"world/objects/RemotePlayerController.h:DisplayLimitOf", [] { return bool(RemotePlayerController::DisplayLimitOf); }},
        {"world/objects/RemotePlayerController.h:IsOfflineBed", [] { return bool(RemotePlayerController::IsOfflineBed); }},
        {"features/instance/InstanceHandlers.h:instanceNpcState", [] { return bool(InstanceLinks::instanceNpcState); }},
        {"features/instance/InstanceHandlers.h:quitMap", [] { return bool(InstanceLinks::quitMap); }},
        {"features/instance/InstanceHandlers.h:isCutSceneMap", [] { return bool(InstanceLinks::isCutSceneMap); }},
        {"features/instance/InstanceHandlers.h:mainPlayerDead", [] { return bool(InstanceLinks::mainPlayerDead); }},
        {"features/instance/InstanceHandlers.h:sendPlayerRevival", [] { return bool(InstanceLinks::sendPlayerRevival); }},
        {"features/instance/InstanceHandlers.h:instanceGuide", [] { return bool(InstanceLinks::instanceGuide); }},
        {"features/instance/InstanceHandlers.h:curHeroId", [] { return bool(InstanceLinks::curHeroId); }},
        {"features/instance/InstanceHandlers.h:updateLastFloor", [] { return bool(InstanceLinks::updateLastFloor); }},
        {"features/instance/InstanceHandlers.h:leftHeroEnterTimes", [] { return bool(InstanceLinks::leftHeroEnterTimes); }},
        {"features/activity/TimedInstanceHandlers.h:jiaoFeiNpcState", [] { return bool(TimedInstanceLinks::jiaoFeiNpcState); }},
        {"world/objects/NpcManager.h:JiaoFeiTipUpdate", [] { return bool(NpcManager::JiaoFeiTipUpdate); }},
        {"features/guild/GuildTaskHandlers.h:links().acceptExp", [] { return bool(NetSocket::Handler::GuildTasks::links().acceptExp); }},
        {"features/guild/GuildTaskHandlers.h:links().mainPlayerSchool", [] { return bool(NetSocket::Handler::GuildTasks::links().mainPlayerSchool); }},
        {"features/guild/GuildTaskHandlers.h:links().clearClanChat", [] { return bool(NetSocket::Handler::GuildTasks::links().clearClanChat); }},
        {"features/guild/GuildTaskHandlers.h:links().endEscortSpeed", [] { return bool(NetSocket::Handler::GuildTasks::links().endEscortSpeed); }},
        {"features/guild/GuildTaskHandlers.h:links().sendChat", [] { return bool(NetSocket::Handler::GuildTasks::links().sendChat); }},
        {"features/task/MissionData.h:ApplyReward", [] { return bool(MissionLinks::ApplyReward); }},
        {"features/task/MissionData.h:MainTaskAccepted", [] { return bool(MissionLinks::MainTaskAccepted); }},
        {"features/task/MissionData.h:StoryMilestone", [] { return bool(MissionLinks::StoryMilestone); }},
        {"features/task/MissionData.h:EventPoint", [] { return bool(MissionLinks::EventPoint); }},
        {"features/task/MissionData.h:StartGuildLinkfun", [] { return bool(MissionLinks::StartGuildLinkfun); }},
        {"features/task/MissionData.h:RunLink", [] { return bool(MissionLinks::RunLink); }},
        {"features/task/MissionData.h:CheckAppTip", [] { return bool(MissionLinks::CheckAppTip); }},
        {"features/bag/BagUseLinks.h:CurrentMapId", [] { return bool(BagUseLinks::CurrentMapId); }},
        {"features/bag/BagUseLinks.h:MainPlayerPosition", [] { return bool(BagUseLinks::MainPlayerPosition); }},
        {"features/bag/BagUseLinks.h:MapTransfer", [] { return bool(BagUseLinks::MapTransfer); }},
        {"features/bag/BagUseLinks.h:WalkToUsePlace", [] { return bool(BagUseLinks::WalkToUsePlace); }},
        {"features/bag/BagUseLinks.h:HasBuffFromItemAtLeast", [] { return bool(BagUseLinks::HasBuffFromItemAtLeast); }},
        {"features/task/MissionData.h:RunFollowUp", [] { return bool(MissionLinks::RunFollowUp); }},
        {"features/task/MissionData.h:RoleLevelAndLoginDays", [] { return bool(MissionLinks::RoleLevelAndLoginDays); }},
        {"features/task/MissionData.h:DailyProgress", [] { return bool(MissionLinks::DailyProgress); }},
        {"features/task/MissionData.h:ItemCount", [] { return bool(MissionLinks::ItemCount); }},
        {"features/task/MissionData.h:ItemNum", [] { return bool(MissionLinks::ItemNum); }},
        {"features/task/MissionData.h:RoleSkexp", [] { return bool(MissionLinks::RoleSkexp); }},
        {"features/task/MissionData.h:RoleCareer", [] { return bool(MissionLinks::RoleCareer); }},
        {"features/task/MissionData.h:SubmitDailyTask", [] { return bool(MissionLinks::SubmitDailyTask); }},
        {"features/task/MissionData.h:SetCurMissionId", [] { return bool(MissionLinks::SetCurMissionId); }},
        {"features/task/MissionData.h:ResetDailyCounters", [] { return bool(MissionLinks::ResetDailyCounters); }},
        {"features/task/MissionData.h:RoleVipLevel", [] { return bool(MissionLinks::RoleVipLevel); }},
        {"features/task/MissionData.h:OnBigMap", [] { return bool(MissionLinks::OnBigMap); }},
        {"features/task/MissionData.h:QuitMap", [] { return bool(MissionLinks::QuitMap); }},
        {"features/task/MissionData.h:ReceiveCampWarReward", [] { return bool(MissionLinks::ReceiveCampWarReward); }},
        {"features/task/MissionData.h:OnKillMon", [] { return bool(MissionLinks::OnKillMon); }},
        {"features/task/MissionData.h:OnKillCollect", [] { return bool(MissionLinks::OnKillCollect); }},
        {"features/task/MissionData.h:DoDailyMission", [] { return bool(MissionLinks::DoDailyMission); }},
        {"features/task/MissionData.h:GatherTargetPos", [] { return bool(MissionLinks::GatherTargetPos); }},
        {"features/task/MissionData.h:MainVehiclePos", [] { return bool(MissionLinks::MainVehiclePos); }},
        {"features/task/MissionData.h:FaceMainPlayerTo", [] { return bool(MissionLinks::FaceMainPlayerTo); }},
        {"features/task/MissionData.h:MainPlayerInMakeUp", [] { return bool(MissionLinks::MainPlayerInMakeUp); }},
        {"features/task/MissionData.h:SetWorldTouch", [] { return bool(MissionLinks::SetWorldTouch); }},
        {"features/task/MissionData.h:PlayBianSheng", [] { return bool(MissionLinks::PlayBianSheng); }},
        {"features/task/MissionData.h:StepUpEquipCount", [] { return bool(MissionLinks::StepUpEquipCount); }},
        {"features/task/MissionData.h:StrongShowList", [] { return bool(MissionLinks::StrongShowList); }},
        {"features/shop/ShopHandlers.h:ShopBought", [] { return bool(NetSocket::Handler::ShopLinks::ShopBought); }},
        {"features/shop/ShopHandlers.h:Role", [] { return bool(NetSocket::Handler::ShopLinks::Role); }},
        {"features/shop/ShopHandlers.h:SetVipLevel", [] { return bool(NetSocket::Handler::ShopLinks::SetVipLevel); }},
        {"features/shop/ShopHandlers.h:ItemLeftCanBuyCnt", [] { return bool(NetSocket::Handler::ShopLinks::ItemLeftCanBuyCnt); }},
        {"features/shop/ShopHandlers.h:MainPack", [] { return bool(NetSocket::Handler::ShopLinks::MainPack); }},
        {"features/shop/ShopHandlers.h:OwnEquip", [] { return bool(NetSocket::Handler::ShopLinks::OwnEquip); }},
        {"features/shop/ShopHandlers.h:OwnWareHouse", [] { return bool(NetSocket::Handler::ShopLinks::OwnWareHouse); }},
        {"features/shop/ShopHandlers.h:OwnFashion", [] { return bool(NetSocket::Handler::ShopLinks::OwnFashion); }},
        {"features/shop/ShopHandlers.h:OwnMount", [] { return bool(NetSocket::Handler::ShopLinks::OwnMount); }},
        {"features/shop/ShopHandlers.h:GuildExchange", [] { return bool(NetSocket::Handler::ShopLinks::GuildExchange); }},
        {"features/shop/ShopHandlers.h:ArenaExchange", [] { return bool(NetSocket::Handler::ShopLinks::ArenaExchange); }},
        {"features/shop/ShopHandlers.h:MultiPvpExchange", [] { return bool(NetSocket::Handler::ShopLinks::MultiPvpExchange); }},
        {"features/shop/ShopHandlers.h:CrossExchange", [] { return bool(NetSocket::Handler::ShopLinks::CrossExchange); }},
        {"features/shop/ShopHandlers.h:RequestGuildShopPoint", [] { return bool(NetSocket::Handler::ShopLinks::RequestGuildShopPoint); }},
        {"features/shop/ShopHandlers.h:TreasureExchange", [] { return bool(NetSocket::Handler::ShopLinks::TreasureExchange); }},
        {"features/mainui/Pad_MainGUI.h:AccountRoleOf", [] { return bool(Pad_MainGUI::AccountRoleOf); }},
        {"features/mainui/Pad_MainGUI.h:LoadingShown", [] { return bool(Pad_MainGUI::LoadingShown); }},
        {"world/scene/DynamicSceneCollider.h:changeView", [] { return bool(DynamicSceneCollider::changeView); }},
        {"world/scene/DynamicSceneCollider.h:smoothToDefault", [] { return bool(DynamicSceneCollider::smoothToDefault); }},
        {"world/scene/Astar.h:reachableOverride", [] { return bool(Astar::reachableOverride); }},
        {"world/scene/TaskTrigger.h:FillTimelineTrigger", [] { return bool(TaskTrigger::FillTimelineTrigger); }},
        {"items/GuiBagItem.h:AtlasByName", [] { return bool(GuiBagItem::AtlasByName); }},
        {"resources/ResourceHooks.h:links().useLowTextures", [] { return bool(resources::links().useLowTextures); }},
        {"resources/ResourceHooks.h:links().resourcePanelClose", [] { return bool(resources::links().resourcePanelClose); }},
        {"resources/ResourceHooks.h:links().lowMemoryDevice", [] { return bool(resources::links().lowMemoryDevice); }},
        {"resources/ResourceHooks.h:links().dynamicAtlasOn", [] { return bool(resources::links().dynamicAtlasOn); }},
        {"resources/ResourceHooks.h:links().setBundlesInitialized", [] { return bool(resources::links().setBundlesInitialized); }},
        {"resources/ResourceHooks.h:links().setDownLoadError", [] { return bool(resources::links().setDownLoadError); }},
        {"resources/ResourceHooks.h:links().bindDatabase", [] { return bool(resources::links().bindDatabase); }},
        {"resources/ResourceHooks.h:links().loadScene", [] { return bool(resources::links().loadScene); }},
        {"resources/ResourceHooks.h:links().preloadFailed", [] { return bool(resources::links().preloadFailed); }},
        {"resources/ResourceHooks.h:links().armPreloadWatchdog", [] { return bool(resources::links().armPreloadWatchdog); }},
        {"resources/ResourceHooks.h:links().disarmPreloadWatchdog", [] { return bool(resources::links().disarmPreloadWatchdog); }},
        {"resources/ResourceHooks.h:links().replaceLoadingPanel", [] { return bool(resources::links().replaceLoadingPanel); }},
        {"resources/ResourceHooks.h:links().inRoleStep", [] { return bool(resources::links().inRoleStep); }},
        {"resources/ResourceHooks.h:links().roleEnterButton", [] { return bool(resources::links().roleEnterButton); }},
        {"resources/ResourceHooks.h:links().changeGameLoginStep", [] { return bool(resources::links().changeGameLoginStep); }},
        {"resources/ResourceHooks.h:links().changeGameStepUpdate", [] { return bool(resources::links().changeGameStepUpdate); }},
        {"resources/ResourceHooks.h:links().changeStateLoginToUpdate", [] { return bool(resources::links().changeStateLoginToUpdate); }},
        {"resources/ResourceHooks.h:links().stopAutoPlay", [] { return bool(resources::links().stopAutoPlay); }},
        {"resources/ResourceHooks.h:links().markCachedEffect", [] { return bool(resources::links().markCachedEffect); }},
        {"resources/ResourceHooks.h:links().showLoginWait", [] { return bool(resources::links().showLoginWait); }},
        {"resources/ResourceHooks.h:links().showLoadingErrorDialog", [] { return bool(resources::links().showLoadingErrorDialog); }},
        {"resources/ResourceHooks.h:links().showResourcePanel", [] { return bool(resources::links().showResourcePanel); }},
        {"resources/ResourceHooks.h:links().resourcePanelOpenIcon", [] { return bool(resources::links().resourcePanelOpenIcon); }},
        {"resources/ResourceHooks.h:links().resourcePanelShowMapName", [] { return bool(resources::links().resourcePanelShowMapName); }},
        {"resources/ResourceHooks.h:links().resourcePanelAddDependences", [] { return bool(resources::links().resourcePanelAddDependences); }},
        {"resources/ResourceHooks.h:links().confirmDialog", [] { return bool(resources::links().confirmDialog); }},
        {"resources/ResourceHooks.h:links().spawnDynamicUI", [] { return bool(resources::links().spawnDynamicUI); }},
        {"resources/ResourceHooks.h:links().getDynamicUIEntity", [] { return bool(resources::links().getDynamicUIEntity); }},
        {"resources/ResourceHooks.h:links().destroyDynamicUI", [] { return bool(resources::links().destroyDynamicUI); }},
        {"resources/ResourceHooks.h:links().languageFileName", [] { return bool(resources::links().languageFileName); }},
        {"resources/ResourceHooks.h:links().setGameData", [] { return bool(resources::links().setGameData); }},
        {"resources/ResourceHooks.h:links().inMapStep", [] { return bool(resources::links().inMapStep); }},
        {"resources/ResourceHooks.h:links().destroyLoadingScreen", [] { return bool(resources::links().destroyLoadingScreen); }},
        {"resources/ResourceHooks.h:links().startScriptLoad", [] { return bool(resources::links().startScriptLoad); }},
        {"resources/ResourceHooks.h:links().fitBackground", [] { return bool(resources::links().fitBackground); }},
        {"resources/ResourceHooks.h:links().atlasUnloadWhenClosed", [] { return bool(resources::links().atlasUnloadWhenClosed); }},
        {"resources/update/UpdateManager.h:GetAssetIpCallBack", [] { return bool(UpdateManager::GetAssetIpCallBack); }},
        {"resources/update/UpdateStep_Base.h:Event_CurStepInfor", [] { return bool(UpdateStep_Base::Event_CurStepInfor) || UpdateSwitchedOff(); }},
        {"resources/update/UpdateStep_Base.h:Event_SkipToStep", [] { return bool(UpdateStep_Base::Event_SkipToStep) || UpdateSwitchedOff(); }},
        {"resources/update/UpdateStep_Base.h:Event_AllComplete", [] { return bool(UpdateStep_Base::Event_AllComplete) || UpdateSwitchedOff(); }},
        {"resources/update/UpdateStep_Base.h:Event_UpdateTips", [] { return bool(UpdateStep_Base::Event_UpdateTips) || UpdateSwitchedOff(); }},
        {"resources/update/UpdateStep_GetIp.h:Event_SetAssetIp", [] { return bool(UpdateStep_GetIp::Event_SetAssetIp) || UpdateSwitchedOff(); }},
        {"resources/update/UpdateStep_GetIp.h:Event_SetApkUrl", [] { return bool(UpdateStep_GetIp::Event_SetApkUrl) || UpdateSwitchedOff(); }},
        {"resources/update/UpdateStep_CompareAndLoadFiles.h:Event_LoadingFiles", [] { return bool(UpdateStep_CompareAndLoadFiles::Event_LoadingFiles) || UpdateSwitchedOff(); }},
        {"resources/update/UpdateStep_CheckVersionNum.h:Event_SetServerVersionNum", [] { return bool(UpdateStep_CheckVersionNum::Event_SetServerVersionNum) || UpdateSwitchedOff(); }},
        {"resources/update/UpdateStep_CheckVersionNum.h:Event_SetLocalVersionNum", [] { return bool(UpdateStep_CheckVersionNum::Event_SetLocalVersionNum) || UpdateSwitchedOff(); }},
        {"hotfix/GeneralPadManager.h:RoleStepUIRoot", [] { return bool(ILH::GeneralPadManager::RoleStepUIRoot); }},
        {"hotfix/GeneralPadManager.h:CreatePanel", [] { return bool(ILH::GeneralPadManager::CreatePanel); }},
        {"features/login/HeadControl.h:HeadPicture", [] { return bool(HeadControl::HeadPicture); }},
        {"features/login/HeadData.h:CurrentServer", [] { return bool(HeadData::CurrentServer); }},
        {"ui/tips/TipServices.h:Get().selfStateIds", [] { return bool(TipServices::Get().selfStateIds); }},
        {"ui/tips/TipServices.h:Get().roleLevel", [] { return bool(TipServices::Get().roleLevel); }},
        {"ui/tips/TipServices.h:Get().combatPower", [] { return bool(TipServices::Get().combatPower); }},
        {"ui/tips/TipServices.h:Get().isChangingMap", [] { return bool(TipServices::Get().isChangingMap); }},
        {"ui/tips/TipServices.h:Get().wornEquipment", [] { return bool(TipServices::Get().wornEquipment); }},
        {"ui/tips/TipServices.h:Get().roleFacts", [] { return bool(TipServices::Get().roleFacts); }},
        {"ui/tips/TipServices.h:Get().itemUseNum", [] { return bool(TipServices::Get().itemUseNum); }},
        {"ui/tips/TipServices.h:Get().itemCount", [] { return bool(TipServices::Get().itemCount); }},
        {"ui/tips/TipServices.h:Get().lookedAtSlots", [] { return bool(TipServices::Get().lookedAtSlots); }},
        {"ui/tips/TipServices.h:Get().petInfo", [] { return bool(TipServices::Get().petInfo); }},
        {"ui/tips/TipServices.h:Get().petPutFeed", [] { return bool(TipServices::Get().petPutFeed); }},
        {"ui/tips/TipServices.h:Get().tipBackModel", [] { return bool(TipServices::Get().tipBackModel); }},
        {"ui/tips/TipServices.h:Get().ghuaBackModel", [] { return bool(TipServices::Get().ghuaBackModel); }},
        {"ui/tips/TipServices.h:Get().mainPlayerLook", [] { return bool(TipServices::Get().mainPlayerLook); }},
        {"ui/tips/TipServices.h:Get().showsModelSubtype", [] { return bool(TipServices::Get().showsModelSubtype); }},
        {"ui/tips/TipServices.h:Get().tipAnimationSpeedModels", [] { return bool(TipServices::Get().tipAnimationSpeedModels); }},
        {"features/bag/BagPacks.h:ReduceDropAutoTime", [] { return bool(BagPacksHooks::ReduceDropAutoTime); }},
        {"features/bag/BagPacks.h:RefreshMainLook", [] { return bool(BagPacksHooks::RefreshMainLook); }},
        {"features/bag/BagPacks.h:MainPlayerLook", [] { return bool(BagPacksHooks::MainPlayerLook); }},
        {"features/equip/BuildEquipHooks.h:WornEquipment", [] { return bool(BuildEquipHooks::WornEquipment); }},
        {"features/equip/BuildEquipHooks.h:BagItems", [] { return bool(BuildEquipHooks::BagItems); }},
        {"features/equip/BuildEquipHooks.h:ItemCount", [] { return bool(BuildEquipHooks::ItemCount); }},
        {"features/equip/BuildEquipHooks.h:ItemIdsBySubType", [] { return bool(BuildEquipHooks::ItemIdsBySubType); }},
        {"features/equip/BuildEquipHooks.h:PlayerBackPackId", [] { return bool(BuildEquipHooks::PlayerBackPackId); }},
        {"features/equip/BuildEquipHooks.h:RefreshMainModelFlow", [] { return bool(BuildEquipHooks::RefreshMainModelFlow); }},
        {"features/equip/BuildEquipHooks.h:RefreshMainCharacterModelFlow", [] { return bool(BuildEquipHooks::RefreshMainCharacterModelFlow); }},
        {"world/entity/PlayerManager.h:MainStrengthenChainLevel", [] { return bool(PlayerManagerHooks::MainStrengthenChainLevel); }},
        {"world/entity/PlayerManager.h:RemoteStrengthenChainLevel", [] { return bool(PlayerManagerHooks::RemoteStrengthenChainLevel); }},
        {"features/bag/BagPacks.h:PetHomesChange", [] { return bool(BagPacksHooks::PetHomesChange); }},
        {"features/instance/CopyMapData.h:PetBaseIdOf", [] { return bool(CopyMapData::PetBaseIdOf); }},
        {"features/instance/CopyMapData.h:NotOwnedPets", [] { return bool(CopyMapData::NotOwnedPets); }},
        {"features/instance/CopyMapData.h:ShowHelpPets", [] { return bool(CopyMapData::ShowHelpPets); }},
        {"features/instance/CopyMapData.h:ShowMainPlayerHelpPets", [] { return bool(CopyMapData::ShowMainPlayerHelpPets); }},
        {"features/instance/panels/copymap_card.h:IsDoubleDrop", [] { return bool(copymap_card::IsDoubleDrop); }},
        {"features/instance/CopyMapData.h:towerLinks", [] { return CopyMapData::towerLinks != nullptr; }},
        {"features/instance/panels/tempAchivement.h:HaveReceiveAwd", [] { return bool(tempAchivement::HaveReceiveAwd); }},
        {"features/instance/panels/tempAchivement.h:CanReceiveAwd", [] { return bool(tempAchivement::CanReceiveAwd); }},
        {"features/instance/CopyMapData.h:SendPetPlay", [] { return bool(CopyMapData::SendPetPlay); }},
        {"features/instance/CopyMapData.h:SendArenaPets", [] { return bool(CopyMapData::SendArenaPets); }},
        {"features/pet/BoxItem.h:SendPutMountSkillMsg", [] { return bool(BoxItem::SendPutMountSkillMsg); }},
        {"world/objects/Mount.h:GetSendPutMountBaseID", [] { return bool(Mount::GetSendPutMountBaseID); }},
        {"world/objects/RemotePlayerManager.h:MountModelOf", [] { return bool(RemotePlayerManager::MountModelOf); }},
        {"features/pet/ToolTipGetPet.h:AddModelHolder", [] { return bool(ToolTipGetPet::AddModelHolder); }},
        {"features/pet/ToolTipGetPet.h:ShowModel", [] { return bool(ToolTipGetPet::ShowModel); }},
        {"features/bag/BagPacks.h:IsMenuAuthorityOpened", [] { return bool(BagPacksHooks::IsMenuAuthorityOpened); }},
        {"features/bag/BagPacks.h:CheckChatRed", [] { return bool(BagPacksHooks::CheckChatRed); }},
        {"features/bag/BagPacks.h:HolySoulUsed", [] { return bool(BagPacksHooks::HolySoulUsed); }},
        {"features/holyequip/Pad_HolyEquipData.h:BagItemNum", [] { return bool(Pad_HolyEquipData::BagItemNum); }},
        {"features/artifact/Pad_ShenQiData.h:MainPlayerReady", [] { return bool(Pad_ShenQiData::MainPlayerReady); }},
        {"features/artifact/Pad_ShenQiData.h:RefreshMainPlayerLook", [] { return bool(Pad_ShenQiData::RefreshMainPlayerLook); }},
        {"features/artifact/Pad_ShenQiData.h:PutOnRemotePlayer", [] { return bool(Pad_ShenQiData::PutOnRemotePlayer); }},
        {"features/wing/Pad_WingData.h:RefreshMainEquips", [] { return bool(Pad_WingData::RefreshMainEquips); }},
        {"features/glove/Pad_GloveData.h:RefreshMainGlove", [] { return bool(Pad_GloveData::RefreshMainGlove); }},
        {"features/glove/Pad_GloveData.h:ShowMainGlove", [] { return bool(Pad_GloveData::ShowMainGlove); }},
        {"features/glove/Pad_GloveData.h:ShowRemoteGlove", [] { return bool(Pad_GloveData::ShowRemoteGlove); }},
        {"features/glove/Pad_GloveData.h:BagItems", [] { return bool(Pad_GloveData::BagItems); }},
        {"features/card/Pad_CardData.h:BagItems", [] { return bool(Pad_CardData::BagItems); }},
        {"features/card/Pad_CardData.h:ItemNum", [] { return bool(Pad_CardData::ItemNum); }},
        {"features/team/TeamLinks.h:IsMenuAuthorityOpened", [] { return bool(TeamLinks::IsMenuAuthorityOpened); }},
        {"features/team/TeamLinks.h:SetMemberHead", [] { return bool(TeamLinks::SetMemberHead); }},
        {"features/team/TeamLinks.h:LookPlayerInfo", [] { return bool(TeamLinks::LookPlayerInfo); }},
        {"features/team/TeamLinks.h:OpenPrivateChat", [] { return bool(TeamLinks::OpenPrivateChat); }},
        {"features/fashion/Pad_FasionShowData.h:RefreshMainEquips", [] { return bool(Pad_FasionShowData::RefreshMainEquips); }},
        {"features/fashion/Pad_FasionShowData.h:MainModelReady", [] { return bool(Pad_FasionShowData::MainModelReady); }},
        {"ui/tips/TipServices.h:Get().bagHasItem", [] { return bool(TipServices::Get().bagHasItem); }},
        {"ui/tips/TipServices.h:Get().useItem", [] { return bool(TipServices::Get().useItem); }},
        {"ui/tips/TipServices.h:Get().equipSvrPos", [] { return bool(TipServices::Get().equipSvrPos); }},
        {"items/GuiBagItem.h:links().clickSound", [] { return bool(GuiBagItem::links().clickSound); }},
        {"items/GuiBagItem.h:links().fontSetting", [] { return bool(GuiBagItem::links().fontSetting); }},
        {"items/GuiBagItem.h:links().formatNum", [] { return bool(GuiBagItem::links().formatNum); }},
        {"items/GuiBagItem.h:links().loadTexture", [] { return bool(GuiBagItem::links().loadTexture); }},
        {"items/GuiBagItem.h:links().showTip", [] { return bool(GuiBagItem::links().showTip); }},
        {"items/GuiBagItem.h:links().spawnRainbow", [] { return bool(GuiBagItem::links().spawnRainbow); }},
        {"items/GuiBagItem.h:links().strongerLevelColor", [] { return bool(GuiBagItem::links().strongerLevelColor); }},
        {"items/GuiBagItem.h:links().transformFont", [] { return bool(GuiBagItem::links().transformFont); }},
        {"items/GuiBagItem.h:links().wornScore", [] { return bool(GuiBagItem::links().wornScore); }},
        {"resources/ResourceHooks.h:links().setBagItemTemplate", [] { return bool(resources::links().setBagItemTemplate); }},
        {"items/ItemLinks.h:Get().equipSvrPos", [] { return bool(ItemLinks::Get().equipSvrPos); }},
        {"items/ItemLinks.h:Get().suitEquipSvrPos", [] { return bool(ItemLinks::Get().suitEquipSvrPos); }},
        {"items/ItemLinks.h:Get().posInfo", [] { return bool(ItemLinks::Get().posInfo); }},
        {"items/ItemLinks.h:Get().upLevelScore", [] { return bool(ItemLinks::Get().upLevelScore); }},
        {"items/ItemLinks.h:Get().strengthenScore", [] { return bool(ItemLinks::Get().strengthenScore); }},
        {"items/ItemLinks.h:Get().stoneScore", [] { return bool(ItemLinks::Get().stoneScore); }},
        {"items/ItemLinks.h:Get().isWorn", [] { return bool(ItemLinks::Get().isWorn); }},
        {"ui/tips/TipServices.h:Get().equipPosBySvrPos", [] { return bool(TipServices::Get().equipPosBySvrPos); }},
        {"ui/tips/TipServices.h:Get().equipPosBySubType", [] { return bool(TipServices::Get().equipPosBySubType); }},
        {"ui/tips/TipServices.h:Get().equipPutOn", [] { return bool(TipServices::Get().equipPutOn); }},
        {"ui/tips/TipServices.h:Get().equipPutDown", [] { return bool(TipServices::Get().equipPutDown); }},
        {"ui/tips/TipServices.h:Get().vipLevel", [] { return bool(TipServices::Get().vipLevel); }},
        {"ui/tips/TipServices.h:Get().playSound", [] { return bool(TipServices::Get().playSound); }},
        {"ui/tips/TipServices.h:Get().bagPanelShown", [] { return bool(TipServices::Get().bagPanelShown); }},
        {"ui/tips/TipServices.h:Get().inLevel", [] { return bool(TipServices::Get().inLevel); }},
        {"ui/tips/TipServices.h:Get().currentDayActive", [] { return bool(TipServices::Get().currentDayActive); }},
        {"ui/tips/TipServices.h:Get().openServiceDays", [] { return bool(TipServices::Get().openServiceDays); }},
        {"ui/tips/TipServices.h:Get().serverTime", [] { return bool(TipServices::Get().serverTime); }},
        {"ui/tips/TipServices.h:Get().hasOffLineAward", [] { return bool(TipServices::Get().hasOffLineAward); }},
        {"ui/tips/TipServices.h:Get().showOfflineReward", [] { return bool(TipServices::Get().showOfflineReward); }},
        {"ui/tips/TipServices.h:Get().sendRequest", [] { return bool(TipServices::Get().sendRequest); }},
        {"ui/tips/TipServices.h:Get().recordPoint", [] { return bool(TipServices::Get().recordPoint); }},
        {"ui/tips/TipServices.h:Get().isInCrossServer", [] { return bool(TipServices::Get().isInCrossServer); }},
        {"ui/tips/TipServices.h:Get().itemInBags", [] { return bool(TipServices::Get().itemInBags); }},
        {"ui/tips/TipServices.h:Get().setNewTitleAction", [] { return bool(TipServices::Get().setNewTitleAction); }},
        {"ui/tips/TipServices.h:Get().setAutoUseTreasureMap", [] { return bool(TipServices::Get().setAutoUseTreasureMap); }},
        {"ui/tips/TipServices.h:Get().posInfo", [] { return bool(TipServices::Get().posInfo); }},
        {"ui/tips/TipServices.h:Get().eqpUpLevelProData", [] { return bool(TipServices::Get().eqpUpLevelProData); }},
        {"ui/tips/TipServices.h:Get().currnPosStrengthenPro", [] { return bool(TipServices::Get().currnPosStrengthenPro); }},
        {"ui/tips/TipServices.h:Get().suitOwnedCount", [] { return bool(TipServices::Get().suitOwnedCount); }},
        {"ui/tips/TipServices.h:Get().shopIdByItemId", [] { return bool(TipServices::Get().shopIdByItemId); }},
        {"ui/tips/TipServices.h:Get().mergeServerDays", [] { return bool(TipServices::Get().mergeServerDays); }},
        {"ui/tips/TipServices.h:Get().inCapBoard", [] { return bool(TipServices::Get().inCapBoard); }},
        {"ui/tips/TipServices.h:Get().emptyCapBoard", [] { return bool(TipServices::Get().emptyCapBoard); }},
        {"ui/tips/TipServices.h:Get().fashionDressUndress", [] { return bool(TipServices::Get().fashionDressUndress); }},
        {"ui/tips/TipServices.h:Get().fashionActivate", [] { return bool(TipServices::Get().fashionActivate); }},
        {"ui/tips/TipServices.h:Get().fashionChuGui", [] { return bool(TipServices::Get().fashionChuGui); }},
        {"ui/tips/TipServices.h:Get().lotteryStorageId", [] { return bool(TipServices::Get().lotteryStorageId); }},
        {"ui/tips/TipServices.h:Get().takeOutOfStorage", [] { return bool(TipServices::Get().takeOutOfStorage); }},
        {"ui/tips/TipServices.h:Get().openBagCells", [] { return bool(TipServices::Get().openBagCells); }},
        {"ui/tips/TipServices.h:Get().discountOn", [] { return bool(TipServices::Get().discountOn); }},
        {"ui/tips/TipServices.h:Get().setLinkInfo", [] { return bool(TipServices::Get().setLinkInfo); }},
        {"common/RewardCell.h:services().makeItem", [] { return bool(RewardCell::services().makeItem); }},
        {"common/RewardCell.h:services().bagCount", [] { return bool(RewardCell::services().bagCount); }},
        {"common/RewardCell.h:services().shortNum", [] { return bool(RewardCell::services().shortNum); }},
        {"world/entity/controller/Health.h:Displays", [] { return Health::Displays != nullptr; }},
        {"world/combat/DamageProcess.h:ShowDamageWords", [] { return bool(DamageProcess::ShowDamageWords); }},
        {"world/combat/DamageProcess.h:ShowHpBar", [] { return bool(DamageProcess::ShowHpBar); }},
        {"world/combat/DamageProcess.h:MonsterHpChanged", [] { return bool(DamageProcess::MonsterHpChanged); }},
        {"features/mainui/UIFollowTarget.h:DefaultCameras", [] { return bool(UIFollowTarget::DefaultCameras); }},
        {"core/game/Loading.h:SetTipSource()", [] { return Installed("Loading::SetTipSource", "core/game/Loading.cpp"); }},
        {"net/MessageHandler.h:SetScriptFactory()", [] { return Installed("MessageHandler::SetScriptFactory", "net/MessageHandler.cpp"); }},
        {"common/GameTexts.h:SetLanguage()", [] { return Installed("GameTexts::SetLanguage", "common/GameTexts.cpp"); }},
        {"common/GameTexts.h:SetTextHint()", [] { return Installed("GameTexts::SetTextHint", "common/GameTexts.cpp"); }},
        {"common/GameTexts.h:SetGeneral()", [] { return Installed("GameTexts::SetGeneral", "common/GameTexts.cpp"); }},
        {"common/SceneTestTools.h:SetTargets()", [] { return Installed("SceneTestTools::SetTargets", "common/SceneTestTools.cpp"); }},
        {"config/ConfigDiff.h:keysEnabled", [] { return bool(CheckDiffRes::keysEnabled); }},
        {"common/ItemServices.h:SetItems()", [] { return Installed("ItemServices::SetItems", "common/ItemServices.cpp"); }},
        {"common/ItemServices.h:SetRole()", [] { return Installed("ItemServices::SetRole", "common/ItemServices.cpp"); }},
        {"common/ItemServices.h:SetBagRequests()", [] { return Installed("ItemServices::SetBagRequests", "common/ItemServices.cpp"); }},
        {"common/ScreenCaptureHelp.h:SetServices()", [] { return Installed("ScreenCaptureHelp::SetServices", "common/ScreenCaptureHelp.cpp"); }},
        {"common/WidgetServices.h:SetChangeFontStyle()", [] { return Installed("WidgetServices::SetChangeFontStyle", "common/WidgetServices.cpp"); }},
        {"common/WidgetServices.h:SetTransfromFont()", [] { return Installed("WidgetServices::SetTransfromFont", "common/WidgetServices.cpp"); }},
        {"common/WidgetServices.h:SetHeadShow()", [] { return Installed("WidgetServices::SetHeadShow", "common/WidgetServices.cpp"); }},
        {"common/WidgetServices.h:SetNumKeyBoard()", [] { return Installed("WidgetServices::SetNumKeyBoard", "common/WidgetServices.cpp"); }},
        {"features/role/Pad_TransferData.h:CurrentMapId", [] { return bool(TransferInstanceLinks::CurrentMapId); }},
        {"features/role/Pad_TransferData.h:SendQuitMap", [] { return bool(TransferInstanceLinks::SendQuitMap); }},
        {"features/role/Pad_TransferData.h:ChainQuitMapAc", [] { return bool(TransferInstanceLinks::ChainQuitMapAc); }},
        {"features/role/Pad_TransferData.h:AddTaskCache", [] { return bool(TransferInstanceLinks::AddTaskCache); }},
    };
    // Callers hold a reference to the one table, so the two loops over it in the tests go through
    // the same rows in the same sorted order.
    return checks;
}

// The common ground of the tests that need the start-up scene. It offers the scene files to the
// scene manager and supplies a MapManager, but leaves loading the scene to the test, because the
// comparison of names works without it. The test framework makes a new object of this class for
// each test, so the engine runtime in fx_ is new each time as well.
class ServiceHooks : public ::testing::Test {
protected:
    // Runs after the member fx_ is constructed, so the runtime is up before the scene source and
    // the MapManager are set up.
    void SetUp() override {
        // Hands the scene manager a way to get a scene's text by name from the source tree. The
        // function is kept and called later, at LoadScene, so it captures nothing and works out
        // the path anew.
        engine::SceneManager::AddSceneSource([](std::string_view name) -> std::optional<engine::SceneText> {
            // UpdateStep, for instance, is read from assets/scenes/UpdateStep.json under the
            // source root. The name arrives as a string view and is copied into a string so that
            // the ending can be added.
            std::ifstream in(SourceDir() / "assets" / "scenes" / (std::string(name) + ".json"));
            // An empty optional says that this source does not have the scene. With no scene text
            // the ASSERT on LoadScene in the tests is where a wrong source root shows.
            if (!in) return std::nullopt;
            std::stringstream ss;
            ss << in.rdbuf();
            // Both parts are passed as strings of their own, since neither the stream nor the view
            // of the name outlives this call.
            return engine::SceneText{ss.str(), std::string(name)};
        });
        // Created before a test loads the scene, so it is there while start-up sets its hooks.
        // TearDown destroys it again, which makes the two calls a pair.
        MapManager::CreateInstance();
    }
    // Called before the fixture object and with it fx_ is destroyed, so the engine can still take
    // objects down here.
    void TearDown() override {
        // The game manager comes with the scene. The comparison test does not load one, hence the
        // check for null. The whole object is destroyed and not just the component, and at once,
        // so nothing waits for a frame that will not come.
        if (GameManager* gm = GameManager::Instance()) engine::DestroyImmediate(gm->gameObject());
        // After the game manager, so that the map manager is still there while the game manager's
        // object is being destroyed.
        MapManager::DestroyInstance();
    }
    // Owns the engine runtime for the length of one test and advances it through Frames. As a
    // member it is constructed before SetUp and destroyed after TearDown.
    engine::testing::RuntimeFixture fx_;
};

// Compares the keys in both directions and looks at no hook's value, so it passes or fails by the
// source text alone. This is the test that makes the next one complete: a hook without a row here
// would go unchecked there.
TEST_F(ServiceHooks, EveryDeclaredHookIsKnownHere) {
    const auto declared = DeclaredHooks();
    // A floor for the scan itself. If the patterns stopped matching, the first loop would have
    // next to nothing to go through, and the second would report nearly the whole table as no
    // longer declared; this stops the test first and names the cause.
    ASSERT_GT(declared.size(), 40u) << "the header scan found almost nothing";
    // A declared hook without a row fails with its key, in the exact form the new row needs.
    // EXPECT lets the loop go on, so one run lists the missing rows together.
    for (const std::string& h : declared) EXPECT_TRUE(HookChecks().count(h)) << h << ": add its check to HookChecks";
    // The other direction finds rows whose declaration is gone or no longer has a form the scan
    // knows. A hook that was renamed shows up twice: its new key in the loop above and its old one
    // here.
    for (const auto& [h, check] : HookChecks()) EXPECT_TRUE(declared.count(h)) << h << ": no longer declared";
}

// Loads the scene, checks the list of hooks awaiting an owner for sense, and then holds each row
// of HookChecks against that list. A hook has to be either set or listed, and may not be both, so
// the list cannot go stale without a failure.
TEST_F(ServiceHooks, StartUpSetsEveryHookWithAnOwner) {
    // ASSERT and not EXPECT: without the scene nothing has been wired, and the loop at the end
    // would report hundreds of hooks that have nothing wrong with them.
    ASSERT_TRUE(engine::SceneManager::LoadScene("UpdateStep"));
    // The load can succeed with a scene that does not hold the game manager, so its presence is
    // checked separately before the frames run.
    ASSERT_NE(GameManager::Instance(), nullptr);
    // Three frames of 0.05 s, 0.15 s of game time, so that wiring done in the first frames after
    // the load is counted along with what the load itself does.
    fx_.Frames(3, 0.05f);
    // Every subsystem is built: a hook they own is set, never awaited.
    constexpr int kLastBuilt = 56, kLastSubsystem = 56;
    // Collects the listed hooks for two uses: to find repeated entries while it is filled, and to
    // choose the expected answer for each row at the end.
    std::set<std::string> awaiting;
    // An entry has three parts: the hook's key, its owner in words and the number of the subsystem
    // that is to set it.
    for (const auto& a : StartupServices::HooksAwaitingOwner()) {
        // The key is copied into a string because the table and the set are searched by
        // std::string, and the messages below use it too.
        const std::string hook(a.hook);
        // Catches a misspelt or outdated entry. Without this it would sit in the list unnoticed,
        // since the final loop goes through the rows of HookChecks and would not come across it.
        EXPECT_TRUE(HookChecks().count(hook)) << hook << ": not a hook";
        // insert reports through second whether the key was new, so the check and the filling of
        // the set are one step.
        EXPECT_TRUE(awaiting.insert(hook).second) << hook << " listed twice";
        // Two kinds of entry are allowed by form. An owner that starts with "none:" marks a hook
        // which no subsystem will fill, and it stays on the list; another owner is one that is
        // still expected to set it.
        if (a.owner.starts_with("none:")) {
            // Zero is the number for no subsystem, so an entry cannot claim both to have no owner
            // and to wait for one.
            EXPECT_EQ(a.subsystem, 0) << hook << ": a seam names no subsystem";
        } else {
            // Both limits are 56, so an entry with a real owner would need a number above 56 here
            // and at most 56 in the next check, which no number meets. As the constants stand, the
            // list can hold only entries whose owner starts with "none:". A higher kLastSubsystem
            // would open the range in between again.
            EXPECT_GT(a.subsystem, kLastBuilt) << hook << ": its owner (" << a.owner << ") is built; set it there";
            // Bounds the number from above, so that a mistyped subsystem is reported and not taken
            // for one that is still to come.
            EXPECT_LE(a.subsystem, kLastSubsystem) << hook;
        }
    }
    // Goes over the table and not over the declared names; that the two hold the same keys is the
    // matter of the test before this one.
    for (const auto& [h, check] : HookChecks()) {
        // For a listed hook the expectation is turned round. When somebody sets such a hook, this
        // fails until the entry is taken off the list, and from then on the hook is required like
        // the rest.
        if (awaiting.count(h))
            EXPECT_FALSE(check()) << h << " is set now; take it off the list of hooks awaiting an owner";
        else
            EXPECT_TRUE(check()) << h << " is empty after start-up and not on the list of hooks awaiting an owner";
    }
}

// The numbered properties whose data objects live above the role: each key's home has installed
// its receiver by the end of start-up.
TEST_F(ServiceHooks, StartUpInstallsEveryNumberedPropertyReceiver) {
    // The receivers are installed by start-up like the hooks, so the keys are asked about after
    // the load and a few frames.
    ASSERT_TRUE(engine::SceneManager::LoadScene("UpdateStep"));
    fx_.Frames(3, 0.05f);
    using NetSocket::Handler::SSynPropertyNewHandler;
    // The keys come from the handler itself, so a property added to that list is checked here
    // without a change to this test.
    const std::vector<int32_t> keys = SSynPropertyNewHandler::FeatureKeys();
    // Guards the loop below, which would pass without checking anything if the list came back
    // empty.
    ASSERT_GT(keys.size(), 50u);
    // One message for each missing receiver, with its number, so a single run shows which features
    // did not install theirs.
    for (int32_t key : keys) EXPECT_TRUE(SSynPropertyNewHandler::HasReceiver(key)) << "numbered property " << key;
}

}  // namespace

// A reconnection reply before any role is in the world (the role screen has no player manager)
// does nothing; once the map's player manager is there, it runs.
TEST_F(ServiceHooks, AReconnectionReplyWaitsForThePlayerManager) {
    // The hook under test is filled by start-up, so the scene is loaded even though the test then
    // calls just this one function.
    ASSERT_TRUE(engine::SceneManager::LoadScene("UpdateStep"));
    fx_.Frames(3, 0.05f);
    // A reference to the function in the static link table, not a copy, so both calls below go
    // through the hook as start-up left it.
    const auto& blocked = NetSocket::Handler::Upkeep::links().replyBlocked;
    // Calling an empty std::function throws, so the test stops here if the hook was not set.
    ASSERT_TRUE(blocked);
    // Shows that the first answer below is about the player manager: the system manager is there,
    // so its absence cannot be the reason for the reply being held back.
    ASSERT_NE(SystemManager::instance, nullptr);
    // The starting state the first half depends on. The start-up scene must not bring a player
    // manager, or the call below would be tested in the wrong situation.
    ASSERT_EQ(PlayerManager::Instance(), nullptr);
    // True means that the reply is held back and does nothing. This is the situation of the role
    // screen.
    EXPECT_TRUE(blocked());
    auto go = engine::GameObject::Create("PlayerManager");
    // Adding the component is what makes PlayerManager::Instance() return something, as the next
    // check confirms; no map has to be loaded for it.
    go->AddComponent<PlayerManager>();
    ASSERT_NE(PlayerManager::Instance(), nullptr);
    // The same function now gives the opposite answer, with the player manager as the one thing
    // changed in between.
    EXPECT_FALSE(blocked());
    // Taken down before TearDown, so the game manager is destroyed in the same state it had after
    // the load.
    engine::DestroyImmediate(go);
}

// A team mate is in view when the server told of him, whether or not his figure is spawned yet.
TEST_F(ServiceHooks, ATeamMateIsInViewOnceTheServerToldOfHim) {
    // FighterInView is one of the hooks start-up sets; the test calls the function installed there
    // and not one of its own.
    ASSERT_TRUE(engine::SceneManager::LoadScene("UpdateStep"));
    fx_.Frames(3, 0.05f);
    // The call of an empty function would throw, so the hook is checked before it is used.
    ASSERT_TRUE(Pad_TeamData::FighterInView);
    // Start-up may or may not have made the manager by now. The existing one is taken if there is
    // one, because the installed hook looks at that instance and a second one could leave the
    // test's entry where the hook does not see it.
    RemotePlayerManager& players = RemotePlayerManager::Instance() ? *RemotePlayerManager::Instance()
                                                                   : RemotePlayerManager::CreateInstance();
    // The index operator creates the view record, which stands for what the server has told. No
    // controller or figure is made for it, and that is the point of the test: the record alone has
    // to be enough.
    players.DicViewInfo["f_seen"].fighterId = "f_seen";
    // Fails if the hook looks for a spawned figure, since there is none in this test.
    EXPECT_TRUE(Pad_TeamData::FighterInView("f_seen"));
    // The counterpart: an id without a record is not in view, so a hook that simply answers yes
    // would be found out.
    EXPECT_FALSE(Pad_TeamData::FighterInView("f_elsewhere"));
    // Takes the made-up record out again, because the manager may outlive this test's body and
    // would otherwise keep a fighter that was never there.
    players.DicViewInfo.erase("f_seen");
}

namespace {

// Every slot a script can fill is named by the naming rule: a generic type by its bare name
// ("List", "Action"), never with its arity.
TEST(SlotNames, EverySlotNamesGenericTypesByTheirBareName) {
    // The full list of slot names that can be filled. Tests such as those of the map entry step
    // fill slots by these strings, so a name has to be spelt by one fixed rule to be found.
    const auto names = hotfix::ILHFieldDelegateName::Names();
    // Keeps the loop from passing on an empty or badly shortened list.
    ASSERT_GT(names.size(), 1000u);
    // A backtick would start an arity, as in List`1, and brackets, commas or blanks would come
    // from written-out type arguments or arrays. A name that follows the rule looks like
    // __TerrainWorldManager__AddTerrainEffect_String_List_List_eSceneEffectType_Void__Delegate,
    // where both lists appear without their element types.
    for (std::string_view n : names) EXPECT_EQ(n.find_first_of("`<>[], "), std::string_view::npos) << n;
}

}  // namespace
