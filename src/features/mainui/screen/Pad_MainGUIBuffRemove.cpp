// The server's removal of buffs (S_REMOVE_BUFF): from the world object, the main screen's
// skill-buff list and the monster and other players' records; the main screen then recounts its
// buffs, and a head-effect buff's removal redraws the head plates.
#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "config/GeneralValues.h"
#include "engine/Log.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "world/combat/CombatHandlers.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/player/PlayController.h"
#include "world/skills/SkillConst.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/BuffState.h"
#include "world/objects/MonsterController.h"
#include "world/objects/MonsterManager.h"
#include "world/objects/RemotePlayerManager.h"

namespace {
constexpr auto kShowChangeTips = MainGuiEvents::ShowChangeTips;
constexpr auto kUpdateBuffCount = MainGuiEvents::UpdateBuffCount;
constexpr int kHeadEffectBuffsRow = 97;
}  // namespace

void NetSocket::Handler::SRemoveBuffHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRemoveBuffHandler__action_Void__Delegate", this);
    if (!_msg) return;
    // The buffs with a head effect (their removal refreshes the head plates).
    const std::vector<int32_t> bufflist = config::GeneralValues::GetCommonConstantExtIntList(kHeadEffectBuffsRow);
    PlayerManager* pm = PlayerManager::Instance();
    // A fighter held only as a record (out of view, or over a map change) has no world object:
    // its records still lose the buffs, or it comes back showing them.
    BaseController* const* found = pm ? pm->Recipients.Find(_msg->targetid()) : nullptr;
    BaseController* const target = found ? *found : nullptr;
    const RoleInfo* role = PlayerManager::characterInfo;
    const bool isMain = role && role->fighterId == _msg->targetid();
    Pad_MainGUI* gui = Pad_MainGUI::Instance();
    MonsterManager* monsters = MonsterManager::Instance();
    RemotePlayerManager* players = RemotePlayerManager::Instance();
    std::shared_ptr<MonsterInfo>* const monster = monsters ? monsters->MonsterInfos.Find(_msg->targetid()) : nullptr;
    const bool heldPlayer = players && players->RemotePlayerInfos.Find(_msg->targetid());
    // A fighter the client holds in no form: nothing to take the buffs from, nothing to recount.
    if (!target && !isMain && !(monster && *monster) && !heldPlayer) return;
    bool headBuff = false;
    for (int32_t id : _msg->buffid()) {
        headBuff = headBuff || std::find(bufflist.begin(), bufflist.end(), id) != bufflist.end();
        if (target && target->components && target->components->buffmgr) target->components->buffmgr->RemoveBuff(id);
        if (isMain && gui) {
            auto& list = gui->BuffSkillList();
            auto it = std::find_if(list.begin(), list.end(), [id](const auto& b) { return b && b->BuffId == id; });
            if (it != list.end()) {
                if ((*it)->Superposite >= 2) {
                    (*it)->RefreshSuperposite(false);
                } else {
                    list.erase(it);
                    gui->RemoveBuffTimeDic(id);
                    if (id == SkillConst::WUDI_BUFF) {  // the invincibility buff's removal hides the change tip
                        PostUi(kShowChangeTips, false, id * 10);
                    }
                }
            }
        }
        if (monster && *monster) std::erase((*monster)->BuffList, id);
        // Another player's record: a player rebuilt from it shows no buff that went.
        if (heldPlayer) players->RemoveShowBuff(_msg->targetid(), id);
    }
    PostUi(kUpdateBuffCount);
    // A buff with a head effect went: the monster's plate, the main player's and another
    // player's are drawn again from their buff lists.
    if (!headBuff) return;
    if (monsters) monsters->UpdateMonsterBuff(_msg->targetid());
    if (HeadsDisplay* heads = HeadsDisplay::Instance(); heads && PlayController::Instance())
        heads->UpdateHeadDisplay(PlayController::Instance(), "", "", 0, nullptr);
    if (players) players->UpdateBuffShow(_msg->targetid());
}
