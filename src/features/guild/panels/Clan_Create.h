#pragma once
// The page of the guild panel for a player without a guild: the guilds the server offers with a
// join application each and a one-key application to several, and the creation view (name,
// random name, logo chooser, the shop that meets the conditions, the create button).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"

class UIButton;
class UIGrid;
class UIInput;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
class create_clan_line;

class Clan_Create : public ClanPageBase {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void HandleMsgClanList() override;
    void UpdateGuildList();
    void OnClickOnekey();
    void OnClickCreate();
    void OnClickIcon();
    void OnClickIconSprite();
    void OnClickCloseIcons();
    void OnClickRandom();
    void OnClickVip();
    void OnClickDoCreate();
    void CreatClan();
    void _creatClan();
    void OnClickCreateClose();
    // One entry of each name list; none (logged) when a list is empty.
    static std::optional<std::string> getPlayerName();

    // --- bound in the template ---
    engine::Ref<UITexture> titleTexture;
    engine::Ref<UIGrid> gridParent;
    engine::Ref<engine::GameObject> template_create;
    engine::Ref<engine::GameObject> noclan;
    engine::Ref<UILabel> noclan_text;
    engine::Ref<engine::GameObject> create;
    engine::Ref<UIInput> clan_name_input;
    engine::Ref<UIButton> btn_logo;
    engine::Ref<UISprite> btn_logo_bg;
    engine::Ref<engine::GameObject> icons;
    engine::Ref<engine::GameObject> iconsParent;
    engine::Ref<UIScrollView> iconsScroll;
    // Captions Init fills, in the order of kCaptions in the source.
    engine::Ref<UILabel> NameHeadLab, LeaderHeadLab, LevelHeadLab, NumHeadLab, OneKeyLab, CreateLab, CreateTitleLab,
        LogoTitleLab, VipLab, ConfirmLab, ConditionLab;

    // --- state ---
    std::vector<engine::Ref<create_clan_line>> clanList;
    std::vector<engine::Ref<UISprite>> iconlist;
    std::string logoId;
    bool oneKey = false;

    static constexpr int32_t kOneKeyApplications = 5;
    static constexpr uint32_t kMaxClanNameLength = 32;
    static constexpr const char* kNoLogoSprite = "加号";

private:
    void BuildIcons();
    bool _started = false;
    bool _iconsBuilt = false;
};
