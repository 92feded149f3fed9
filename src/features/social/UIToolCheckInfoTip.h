#pragma once
// The player check-info tip of the tip manager: a player's name above a column of action
// buttons the caller picks (UIToolTipManager::TipsEnum values). The tips layer calls it
// through ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

class UIGrid;
class UILabel;
class UISprite;

class UIToolCheckInfoTip : public engine::Behaviour, public CheckInfoTipCalls {
public:
    // IsShow false closes the tip; OnClose is not used.
    void Show(const std::vector<int>* BtnName, const std::string& name, uint32_t cid, bool IsShow,
              std::function<void()> OnClose, uint32_t lvl, uint32_t carr, uint32_t sex) override;
    // 78 + 58 per row of two buttons, at least one row.
    void _setBgSize(int cnt);
    void _setName(const std::string& txt);
    void _setBtnName(const std::vector<int>& BtnName);
    // Buttons with a label and no action.
    void _setBtnName2(const std::vector<std::string>& BtnName);
    void close();

    // The label and action of each entry; "返回" and close for a value outside the enumeration.
    struct Entry {
        const char* label;
        void (UIToolCheckInfoTip::*action)();
    };
    static Entry EntryOf(int value);

    // The actions.
    void lookInfo();
    void addFriendMessage();
    void privateChat();
    void addTeam();
    void promoteToCap();
    void kickteam();
    void addBlackFirend();
    void Agree();
    void Refuse();
    void SendMsg();
    void kickWarBand();

    // Bound in the template.
    engine::Ref<UILabel> Name;
    engine::Ref<engine::Transform> List;
    engine::Ref<UIGrid> ListGrid;
    engine::Ref<engine::GameObject> Btn;
    engine::Ref<UISprite> bg;

    std::vector<engine::Ref<engine::GameObject>> BtnList;
    std::string CurrentName;
    uint32_t CurrentCid = 0, CurrentLvl = 0, CurrentCarr = 0, CurrentSex = 0;

private:
    engine::Ref<engine::GameObject> MakeButton(const std::string& label);
    // A confirmation dialog whose confirm sends and then hides all tips.
    void ConfirmThen(const std::string& title, void (*send)(int32_t));
};
