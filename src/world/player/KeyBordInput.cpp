/*
 * Turns key presses into calls on other modules, through singletons, hooks they fill in and UI
 * messages; neither key handler keeps state between frames. Update acts on the frame a key goes
 * down, while WorldKeys works on the manager passed to it. Singletons and hooks are tested before
 * use, so a key whose target is absent does nothing.
 */
#include "world/player/KeyBordInput.h"

#include "core/data/GameConst.h"
#include "common/CorvEventFrame/PostUi.h"
#include "session/GameServices.h"
#include "engine/input/Input.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"
#include "ui/PadConst.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "world/player/WorldManager.h"

CORV_TYPE(KeyBordInput, engine::Behaviour);

namespace {

// The game-master commands a tester types into the chat.
constexpr const char* kGmHelp =
    "GM命令格式：\n1.添加银两1、经验2、荣誉3、公会贡献4、阅历7、修为8、驯兽9、灵力10、绑元14、元宝15、被动技能点16：\ngm "
    "10#{type},{num}\n2.添加物品：\ngm 1#{id},{num},{bnd}\nbnd=1:0\n3.GM指令:\ngm 2#level{level}";
constexpr uint16_t kShowPadFishActivity = 39079;

}  // namespace

void KeyBordInput::Update() {
    CORV_HOTFIX_HOOK(void, "__KeyBordInput__Update_Void__Delegate", this);
    if (engine::Input::GetKeyDown(engine::KeyCode::Z)) {
        // The buff is a second step, skipped when the constants pointer is null or the hook is
        // empty; the fishing call before it runs either way.
        if (PlayController* p = PlayController::Instance()) {
            p->FishWhole();
            const GameConst* gc = GameServices::GameConst;
            if (gc && WorldObjectHooks::AddSkillBuff) WorldObjectHooks::AddSkillBuff(*p, gc->FishWholeGrodModelID());
        }
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::D) && LoadTimeline) LoadTimeline(200073);
}

engine::Routine KeyBordInput::EntMAP() {
    if (PlayerManager::characterInfo) CServicesMap::Transfer(7, 1, 0, 0, 0, false);
    co_await engine::WaitForSeconds{2};
    CServicesMap::Transfer(1, 1, 0, 0, 0, false);
}

void KeyBordInput::WorldKeys(WorldManager& world) {
    CORV_HOTFIX_HOOK(void, "__KeyBordInput__WorldKeys_Object_Void__Delegate", this, &world);
    // GetKey stays true while the key is held, so Show is called again each frame. The keys below
    // use GetKeyDown and act once per press; with GetKey the P switch would flip back and forth.
    if (engine::Input::GetKey(engine::KeyCode::F1)) {
        const UIToolTipManager* tips = UIToolTipManager::Instance();
        if (tips && tips->ToolDialogTip) tips->ToolDialogTip->Show(kGmHelp, {}, {}, {}, "", false, false, "", "");
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::P)) world.isShowWindows = !world.isShowWindows;
    if (engine::Input::GetKeyDown(engine::KeyCode::F))
        PostUi(kShowPadFishActivity, true, false, std::function<void()>(), PadConst::OpenUiType::OPENTYPE_DEFAULT);
    if (engine::Input::GetKeyDown(engine::KeyCode::L) && PadHost::Linkfun)
        PadHost::Linkfun("openui_achivement", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
