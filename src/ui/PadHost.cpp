/*
 * Switches the app-menu flag with its follow-up event, and puts the shared PadHost state back to
 * start-up values. After Reset the cleared calls are empty until their owners install them again.
 */
#include "ui/PadHost.h"

#include "common/CorvEventFrame/PostUi.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"

void PadHost::SetIsShowApp(bool v) {
    CORV_HOTFIX_HOOK(void, "__PadHost__SetIsShowApp_Boolean_Void__Delegate", nullptr, v);
    IsShowApp = v;
    // The flag is stored before the post, so a handler that reads IsShowApp already finds false.
    // The event goes out even if the flag was false before.
    if (v) return;
    PostUi(MainGuiEvents::ShowAppHead);
}

void PadHost::Reset() {
    CORV_HOTFIX_HOOK(void, "__PadHost__Reset_Void__Delegate", nullptr);
    PlayUISound = {};
    CheckInInstance = {};
    HeadMenuIsShow = true;
    MainGuiIsShow = true;
    IsShowApp = false;
    ShowJoyStick = {};
    Linkfun = {};
    GraphicLevel.Reset(0);
    ShowEffectOnModel.Reset(true);
    ControlBloom_Panel = {};
    SetMainCameraCullingMask = {};
    isAppleX.Reset(false);
    disableDynamicLoadAtlas.Reset(true);
    HeadTextSetHideShow = {};
    HeadTextChangeAlpha = {};
    SetHpHudRectAlpha = {};
    HeadsDisplayChangeAlpha = {};
    PauseTimeline = {};
    SetMainCameraMask = {};
    OpenCloseProtectFromWall = {};
    NpcCallbackUrl.clear();
    CurrentGuideAllowedPanels = {};
    CheckOpenCondition = {};
    GetCheckDivineRed = {};
    GetSplitData = {};
    // Cleared together with ReadPlayer: CurrentPlayer would otherwise keep returning the facts
    // last copied from the previous role.
    Player = {};
    ReadPlayer = {};
    CreateShadow = {};
    SpawnUIEffect = {};
    DestroyEffect = {};
    RoleShaderInstanceIds = {};
    FishRodID = {};
    EquipGloveModelID = {};
    GetPreloadUI = {};
}
