#pragma once
// What the two line controls of the achievement panel share: their template fields, the sort key
// ("A" claimable, "B" not reached, "C" claimed) and the walk from a table row and the player's
// entry to the texts and the claim button. The achievement line and the summary line differ in
// their description, progress text and reward icons.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class Pad_Achievement;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
struct T_base_achievement;
namespace Com::Message {
class achievementMsg;
}
namespace engine {
class GameObject;
}

class AchievementLine : public engine::Behaviour {
public:
    // Set by the template.
    engine::Ref<Pad_Achievement> Father;
    engine::Ref<UISprite> bg;
    engine::Ref<UILabel> name;
    engine::Ref<UILabel> desc;
    engine::Ref<UILabel> num;
    engine::Ref<UILabel> point;
    engine::Ref<UIGrid> bagitems;
    engine::Ref<UITexture> status;
    engine::Ref<engine::GameObject> btn_get;
    engine::Ref<UILabel> btn_get_text;
    engine::Ref<engine::GameObject> TempBagItem;

    const T_base_achievement* _data = nullptr;
    std::string order = "B";
    int32_t AIMID = 0;

    void Start() override;
    void SetData(const T_base_achievement* row);
    void UpdateData();
    const T_base_achievement* getData() const {
        CORV_HOTFIX_HOOK(const T_base_achievement*, "__AchievementLine__getData_Object__Delegate", this);
        return _data;
    }
    virtual void OnClickGet();

    // The grids sort lines by order, then by AIMID.
    static int Compare(const AchievementLine* a, const AchievementLine* b);

protected:
    // The line's own description and reward icons, and its description with an entry.
    virtual void ShowRow(const std::string& target) = 0;
    virtual void ShowProgress(int32_t arg0 /*current*/, int32_t arg1 /*target*/) {
        CORV_HOTFIX_HOOK(void, "__AchievementLine__ShowProgress_Int32_Int32_Void__Delegate", this, arg0, arg1);
    }
    // The summary line blanks its progress for rows it does not show progress of.
    virtual void AfterStatus() { CORV_HOTFIX_HOOK(void, "__AchievementLine__AfterStatus_Void__Delegate", this); }
    void ShowStatus(const char* image);
};
