#pragma once
// The rich-man panel's two pages: the reward page (the activity's countdown, help texts and the
// icons of the rewards on offer) and the ranking page (one ranking at a time, the own rank and
// score, and the toggle that hides the own name), whose rows are RichmanTemplate objects.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/BagItemPtr.h"
#include "ui/PageBase.h"

class AppRankModel;
class GuiBagItem;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UIToggle;
namespace Com::Message {
class AppRankAwdMsg;
class AppRankMsg;
}  // namespace Com::Message
namespace engine {
class GameObject;
}

// What the rich-man panel asks of its ranking page beyond a page's show.
class RichmanRankCalls {
public:
    virtual ~RichmanRankCalls() = default;
    virtual void RefreshTog(bool show) = 0;
};

// One rank row.
class RichmanTemplate : public engine::Behaviour {
public:
    static constexpr int kRewardSlots = 10;

    engine::Ref<UIScrollView> scrollView;
    engine::Ref<UISprite> RankIcon;
    engine::Ref<engine::GameObject> RankTextBg;
    engine::Ref<UILabel> RankLab, PlayerName;
    engine::Ref<UISprite> NameBg;
    engine::Ref<GuiBagItem> Template;
    engine::Ref<UIGrid> Gird;
    int32_t Cid = 0;
    std::vector<engine::Ref<GuiBagItem>> _items;

    void SetInfo(const AppRankModel& rankInfo, int index);
    void Init();
    void SetMyRank(int rank);
    void SetAwd(const Com::Message::AppRankAwdMsg* data);
    using engine::Behaviour::SetName;
    void SetName(const AppRankModel& rankInfo, const Com::Message::AppRankMsg* info, int rank);
    void SetNameColor(int rank);
    void SetNameBg(int rank);
    void RefreshName(bool show);
};

class RichmanRank : public PageBase, public RichmanRankCalls {
public:
    static constexpr int kRows = 50;

    std::vector<engine::Ref<UILabel>> FixedLabs;
    engine::Ref<UILabel> MyRankLab, MyScoreLab;
    engine::Ref<UIButton> TogButton;
    engine::Ref<UIToggle> ShowNameTog;
    engine::Ref<UILabel> TogLab;
    engine::Ref<engine::GameObject> RankTemplate;
    engine::Ref<UIGrid> Gird;
    engine::Ref<UIScrollView> ScrollView;
    std::vector<engine::Ref<RichmanTemplate>> _richmanTemplate;
    int32_t _type = 0;
    bool _first = true;

    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    using PageBase::ShowPage;
    void ShowPage(bool isShow, int type) override;

    void Init();
    void SetInfo(int type);
    void SetRank(int type);
    static const Com::Message::AppRankMsg* GetMyInfo(int type);
    void SetMyScore();
    void SetMyRank(const Com::Message::AppRankMsg* info);
    void SetHideNameTog(const AppRankModel& data);
    void RefreshTog(bool show) override;
    void ShowNameTogChange();
};

class RichmanTip : public PageBase {
public:
    engine::Ref<UILabel> TimerTitleLab, TimerLab, Title, HelpTip;
    std::vector<engine::Ref<UISprite>> Icons;
    std::vector<engine::Ref<engine::GameObject>> _iconFuns;
    std::vector<BagItemPtr> cacheItems;
    int32_t _starTm = 0;
    float tm = 0;
    bool showTm = false;
    bool _first = true;

    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    using PageBase::ShowPage;
    void ShowPage(bool isShow) override;
    void FixedUpdate() override;

    void Init();
    void SetAwd();
    static void SetIcon(const std::string& iconName, const engine::Ref<UISprite>& iconSprite, const std::string& atlasName);
    void SetTimer();
    void OnClickIcon(const engine::Ref<engine::GameObject>& obj);
    // The countdown's step at real time now (what each fixed step runs).
    void TimerStep(float now);
};

// Two records of the rich-man feature the pages keep beside them; nothing fills or reads them.
class BaseItemInfo;
class EquipInfo;
struct msg_richmanlog {
    int32_t gld = -9999999, yb = -9999999, crossawd = -9999999, bndyb = -9999999;
    std::vector<std::shared_ptr<BaseItemInfo>> itm;
    std::vector<std::shared_ptr<EquipInfo>> eqp;
};
struct rich__man_data {
    uint32_t cur_gate = 0, cur_step = 0, mov_to_step = 0, next_throw_tm = 0, bndyb_buy_cnt = 0, richman_leftcnt = 0;
    std::vector<msg_richmanlog> richmanlog;
};
