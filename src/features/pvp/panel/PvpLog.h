#pragma once
// The arena battle log over the ladder arena page: one row per fight, newest first (result
// background and picture, head, the opponent's name and level, how long ago), and a detail view
// that sets both sides against each other with their pet line-ups.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "features/pvp/PlayerArenaLog.h"
#include "ui/PageBase.h"

class BoxItem;
class PlayerPetInfo;
class PvpLogInfo;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Com::Message {
class IntIntMapMsg;
}

// Which side of a fight the player was on, and whether it counts as won for them.
struct PvpLogSides {
    bool selfAttacked = false;
    bool won = false;
    static PvpLogSides Of(const PlayerArenaLog& log);
};

class PvpLog : public PageBase {
public:
    using PetPtr = std::shared_ptr<PlayerPetInfo>;

    engine::Ref<UILabel> TitleLab;
    engine::Ref<UIButton> CloseBtn, GreyBg;
    engine::Ref<engine::Transform> Parent;
    engine::Ref<UIGrid> Grid;
    engine::Ref<UIScrollView> ScrollView;
    engine::Ref<engine::GameObject> DetailPanel;
    engine::Ref<UILabel> DetailTitle;
    std::vector<engine::Ref<UISprite>> DetailBg;
    std::vector<engine::Ref<UILabel>> DetailNameLabs, DetailCompt;
    std::vector<engine::Ref<UISprite>> HeadIcons, CarrsLabs;
    std::vector<engine::Ref<UILabel>> LevelLabs;
    std::vector<engine::Ref<UITexture>> StaTextures;
    std::vector<engine::Ref<UILabel>> StateLabs;
    std::vector<engine::Ref<BoxItem>> SelfPetsItems;
    std::vector<engine::Ref<UILabel>> SelfPetLevels;
    engine::Ref<UIGrid> SlefGrid;
    std::vector<engine::Ref<BoxItem>> OtherPetsItems;
    std::vector<engine::Ref<UILabel>> OtherPetLevels;
    engine::Ref<UIGrid> OtherGrid;
    engine::Ref<UIButton> CloseDetailBtn, DetailGreyBtn;
    engine::Ref<engine::GameObject> LogInfoTemp;
    std::vector<engine::Ref<PvpLogInfo>> _logInfos;

    void Awake() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void ShowPage(bool isShow) override;
    // The page loads nothing of its own: the load ends on its routine's first step.
    void LoadResource(std::function<void()> act) override;
    static engine::Routine CheckResource(engine::Ref<PvpLog> page, std::function<void()> act);
    // The routine's own steps; its starter above carries the patch slot.
    static engine::Routine CheckResourceSteps(engine::Ref<PvpLog> page, std::function<void()> act);

    void RefreshLog();
    void SetLogList(const std::vector<PlayerArenaLog>* logs);
    void ShwoDetail(const PlayerArenaLog& log);
    static void SetDetailBg(const engine::Ref<UISprite>& sp, bool win);
    static void SetLab(const engine::Ref<UILabel>& lab, const std::string& txt);
    static void SetHeadIcon(const engine::Ref<UISprite>& sp, int carr, int sex);
    static void SetCarrIcon(const engine::Ref<UISprite>& sp, int carr);
    void SetStateTexture(const engine::Ref<UITexture>& txure, const std::string& txt);
    static std::optional<std::vector<PetPtr>> GetSelfPetById(const std::vector<Com::Message::IntIntMapMsg>* pets);
    static void SetPetItems(const std::vector<engine::Ref<BoxItem>>& boxitems,
                            const std::vector<engine::Ref<UILabel>>& levels, const engine::Ref<UIGrid>& gird,
                            const std::vector<PetPtr>* petInfos);
    void OnClickClosePanel();
    void OnClickCloseDetailPanel();

private:
    bool _inited = false;
};
