#pragma once
// The bag panel's job page: the current and the next transfer level of the role's transfer
// career with the attribute gains, the rewards and the level condition of the next one, and
// the button that asks for the next transfer (or follows the transfer task while it is not
// allowed).
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class GuiBagItem;
class UIGrid;
class UILabel;
class UISprite;
struct T_base_transfer_pro;

class BagChangeJobPage : public PageBase {
public:
    void Start() override;
    void OnEnable() override;

    void CheckCanChangeJob();
    void ShowChangJobInfo();
    void ShowNextPro(const T_base_transfer_pro& nowConfig, const T_base_transfer_pro& nextConfig);
    void ShowCanGetItem(const T_base_transfer_pro& nextConfig);
    void ShowCondition(const T_base_transfer_pro& nextConfig);
    // Bound to the page's transfer button.
    void OnClickChangeJob();

    engine::Ref<UILabel> title;
    engine::Ref<UISprite> left_job_icon;
    engine::Ref<UILabel> left_job_name;
    engine::Ref<UISprite> right_job_icon;
    engine::Ref<UILabel> right_job_name;
    engine::Ref<UILabel> attr_title;
    engine::Ref<engine::GameObject> attParent;
    std::vector<engine::Ref<UILabel>> Atts;
    std::vector<engine::Ref<UISprite>> AttIcons;
    engine::Ref<UILabel> canget_title;
    engine::Ref<UIGrid> cangetParent;
    engine::Ref<UILabel> condtion_title, needlevel_title;
    engine::Ref<UILabel> needlevel;
    engine::Ref<UILabel> needtask_title, needtask;
    engine::Ref<engine::GameObject> noend;
    engine::Ref<engine::GameObject> endobj;
    engine::Ref<UILabel> endChange;
    engine::Ref<UILabel> btn_changejob_text;
    std::vector<engine::Ref<GuiBagItem>> itemList;
};
