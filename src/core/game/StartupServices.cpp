// Start-up: every home sets the hooks it provides (its own Install...Links()); this only calls
// the installers, in an order that keeps the chains (the objects' death handling runs after the
// registry's, set first) and makes the shader manager before the settings apply.
#include "core/game/StartupServices.h"

#include "core/game/GameLinks.h"
#include "core/game/LookSourceLinks.h"
#include "core/system/SystemLinks.h"
#include "features/achievement/AchievementLinks.h"
#include "features/activity/ActivityLinks.h"
#include "features/activity/panels/ActivityPanelLinks.h"
#include "features/artifact/ArtifactLinks.h"
#include "features/bag/BagLinks.h"
#include "features/boss/views/BossLinks.h"
#include "features/campwar/CampWarLinks.h"
#include "features/card/CardLinks.h"
#include "features/equip/EquipLinks.h"
#include "features/fashion/FashionLinks.h"
#include "features/fish/FishLinks.h"
#include "features/ghua/GhuaLinks.h"
#include "features/glove/GloveLinks.h"
#include "features/guild/GuildLinks.h"
#include "features/guild/panels/GuildPanelLinks.h"
#include "features/haoli/HaoliLinks.h"
#include "features/holysuit/HolySuitLinks.h"
#include "features/instance/InstanceLinks.h"
#include "features/instance/guide/CopyGuideLinks.h"
#include "features/instance/panels/InstancePanelLinks.h"
#include "features/login/LoginLinks.h"
#include "features/lottery/panels/LotteryPanelLinks.h"
#include "features/mainui/screen/MainGUILinks.h"
#include "features/marry/MarryLinks.h"
#include "features/marry/pages/MarryPageLinks.h"
#include "features/minigame/panels/MiniGamePanelLinks.h"
#include "features/mount/MountLinks.h"
#include "features/newserver/NewServerLinks.h"
#include "features/npc/NpcLinks.h"
#include "features/pet/PetNeighbourLinks.h"
#include "features/pet/links/PetLinks.h"
#include "features/photo/panel/Pad_Photograph.h"
#include "features/prestige/beds/PrestigeBedLinks.h"
#include "features/pvp/PvpLinks.h"
#include "features/pvp/panel/PvpPanelLinks.h"
#include "features/role/RoleLinks.h"
#include "features/shop/panels/ShopPanelLinks.h"
#include "features/social/SocialLinks.h"
#include "features/social/panels/SocialPanelLinks.h"
#include "features/tail/TailLinks.h"
#include "features/task/screens/TaskScreenLinks.h"
#include "features/team/views/TeamViewLinks.h"
#include "features/transfer/TransferLinks.h"
#include "features/transform/panel/TransformLinks.h"
#include "features/trial/views/TrialLinks.h"
#include "features/tutorial/TutorialLinks.h"
#include "features/welfare/WelfareLinks.h"
#include "features/welfare/panels/WelfarePanelLinks.h"
#include "features/wing/WingLinks.h"
#include "hotfix/Hook.h"
#include "hotfix/manager/HFLinks.h"
#include "platform/settings/SettingsLinks.h"
#include "resources/ResourceLinks.h"
#include "resources/panel/ResPanelLinks.h"
#include "ui/UiLinks.h"
#include "ui/links/TextLinks.h"
#include "world/ai/AILinks.h"
#include "world/combat/CombatLinks.h"
#include "world/combat/pad/SkillPadLinks.h"
#include "world/effects/EffectsDump.h"
#include "world/effects/audio/AudioLinks.h"
#include "world/effects/bullets/BulletLinks.h"
#include "world/effects/camera/CameraLinks.h"
#include "world/effects/headwords/HeadsLinks.h"
#include "world/effects/shader/UIEffectLinks.h"
#include "world/effects/shader/WorldShaderLinks.h"
#include "world/effects/timeline/TimelineLinks.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/OtherEntityGroups.h"
#include "world/entity/controller/WorldObjectDump.h"
#include "world/entity/controller/WorldObjectLinks.h"
#include "world/objects/ObjectsDump.h"
#include "world/objects/ObjectsLinks.h"
#include "world/player/PlayerLinks.h"
#include "world/scene/SceneDump.h"
#include "world/scene/SceneLinks.h"
#include "world/skills/SkillsLinks.h"

// The calls run one after another and report nothing back, so their order is the only contract
// kept here. An installer that chains onto an existing handler has to come after the one that sets
// it, while one that simply assigns a hook replaces whatever an earlier call put there. Keep both
// cases in mind when adding or moving a line. Nothing records that this has run, so calling it
// once is up to the caller. The player links are not included; InstallWorld sets them.
void StartupServices::Install() {
    CORV_HOTFIX_HOOK(void, "__StartupServices__Install_Void__Delegate", nullptr);
    // The UI layer and what its helpers, tips and red dots read of the features.
    InstallUiLinks();
    InstallGuildLinks();
    InstallGuildPanelLinks();
    InstallHolySuitLinks();
    InstallTailLinks();
    InstallGloveLinks();
    InstallGhuaLinks();
    InstallRoleLinks();
    InstallInstanceLinks();
    InstallBossLinks();
    InstallSocialLinks();
    InstallBagLinks();
    InstallEquipLinks();
    InstallActivityLinks();
    InstallLotteryPanelLinks();
    InstallActivityPanelLinks();
    InstallWelfareLinks();
    InstallWelfarePanelLinks();
    InstallHaoliLinks();
    InstallNewServerLinks();
    InstallFishLinks();
    InstallMiniGamePanelLinks();
    InstallTutorialLinks();
    InstallCardLinks();
    InstallTransferLinks();
    InstallTransformLinks();
    InstallWingLinks();
    InstallFashionLinks();
    InstallPvpLinks();
    InstallPvpPanelLinks();
    InstallCampWarLinks();
    InstallShopLinks();
    InstallArtifactLinks();
    InstallPetLinks();
    InstallPetNeighbourLinks();
    InstallMountLinks();
    InstallMarryLinks();
    InstallPrestigeBedLinks();
    InstallAchievementLinks();
    InstallNpcLinks();
    InstallPhotoPanelLinks();
    // The game's central managers, the asset layer and the screens before the world.
    InstallSystemLinks();
    InstallUIEffectLinks();
    // Has to stay ahead of InstallSettingsLinks below: applying the settings needs the shader
    // manager to exist already.
    InstallWorldShaderLinks();
    InstallGameLinks();
    DynamicUIEntityManager::LinkDynamicUILoads();
    EntityAssetLoader::InstallSharedAssets();
    InstallResourceLinks();
    InstallResPanelLinks();
    InstallHFLinks();
    InstallLoginLinks();
    InstallSceneLinks();
    // Depends on the shader installers above, so do not move it up among the feature links.
    InstallSettingsLinks();
    // The world.
    InstallWorldObjectLinks();
    // Assigns the main player's look source and the refresh hooks of the wing and fashion data.
    // The functions set here look up the bag, the mount, the pads and the player only when called,
    // so none of these has to exist yet. A source that is absent leaves its field at the default:
    // with a ridden mount id of 0, for example, no mount model is filled in. Without a player the
    // refresh does nothing and the model-ready test answers false. Being plain assignments, they
    // override any value the wing or fashion installers gave the same hooks.
    InstallLookSourceLinks();
    // The objects' death handling is chained behind the registry's, so this call must not move
    // ahead of the installer that sets the registry's handler.
    InstallObjectsLinks();
    InstallTimelineLinks();
    InstallAudioLinks();
    InstallBulletLinks();
    EffectsDump::Install();
    InstallHeadsLinks();
    InstallCombatLinks();
    InstallSkillPadLinks();
    InstallCameraLinks();
    InstallAILinks();
    InstallSkillsLinks();
    InstallTaskScreenLinks();
    InstallTeamViewLinks();
    InstallSocialPanelLinks();
    InstallMarryPageLinks();
    InstallTrialLinks();
    InstallInstancePanelLinks();
    InstallCopyGuideLinks();
    InstallMainGUILinks();
    InstallTextLinks();
    SceneDump::Install();
    WorldObjectDump::Install();
    ObjectsDump::Install();
    InstallPanelHooks();
}

// Kept apart from Install, which does not call it: start-up code that runs only Install leaves the
// player links unset.
void StartupServices::InstallWorld() {
    CORV_HOTFIX_HOOK(void, "__StartupServices__InstallWorld_Void__Delegate", nullptr);
    InstallPlayerLinks();
}

// The table is built on the first call and lives until the program ends, so callers may hold on to
// the reference. It is kept by hand: nothing here compares it with the real hooks, so a hook that
// gains an owner has to be taken out of it by its maintainer. In an entry such as
// "world/scene/Astar.h:reachableOverride" the part before the colon is the header and the part
// after it the hook.
const std::vector<StartupServices::AwaitingOwner>& StartupServices::HooksAwaitingOwner() {
    CORV_HOTFIX_HOOK(const std::vector<StartupServices::AwaitingOwner>&,
                     "__StartupServices__HooksAwaitingOwner_List__Delegate", nullptr);
    // Each entry: the hook as "header:name", the subsystem whose issue builds its owner (23 or
    // later), or 0 with an owner "none: ..." for a seam that start-up leaves empty on purpose.
    static const std::vector<AwaitingOwner> list = {
        // One-shot actions: their setters arm them for one event, which runs and clears them.
        {"core/system/SystemManager.h:LowMemoryTips", 0, "none: the tutorial's next step runs what scripts arm"},
        {"world/scene/SceneHandlers.h:actionBack", 0, "none: the continuation a transfer's caller arms"},
        {"world/scene/SceneHandlers.h:QuitMapAc", 0, "none: the mission act's or timeline's quit-map action"},
        // Tests put their own answer here; the walk grid answers in the client.
        {"world/scene/Astar.h:reachableOverride", 0, "none: a test seam"},
    };
    // Every entry at present carries 0, so the list names only hooks left empty on purpose and
    // none that waits for a subsystem.
    return list;
}
