#pragma once
// The player view's info page: the looked-at player's identity, progress counts, worn
// equipment in numbered item cells (with partner, wing, glove and tail), second attributes
// compared with the main player's own, and the player's model, turned by dragging.
#include <cstdint>
#include <map>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class EquipmentItem;
class GuiBagItem;
class GuiModelBag;
class SelfAdaptionList;
class UIDragRotation;
class UILabel;
namespace Com::Message {
class S_SHOW_PLAYER_INFO;
}

class LookInfoPage : public PageBase {
public:
    // Fixed cells: the tail, the wing, the partner and the glove.
    static constexpr int kTailCell = 6, kWingCell = 7, kPartnerCell = 8, kGloveCell = 10;

    LookInfoPage();

    // --- overrides, in slot order ---
    void InitLanguage() override;
    void InitGameObject() override;
    using PageBase::ShowPage;
    void ShowPage(bool isShow, int cid) override;
    void Awake() override;

    void RemoveData();
    void SetInfoMsg(const Com::Message::S_SHOW_PLAYER_INFO& msg);
    void SetEquipMent(const common::OrderedMap<int32_t, std::shared_ptr<EquipmentItem>>& equipment);
    void SetSecondAtt(const common::OrderedMap<int32_t, float>& atts);
    void SetBaseAtt(const common::OrderedMap<int32_t, float>& atts);
    void SetCenterAttribute(const Com::Message::S_SHOW_PLAYER_INFO& msg);
    void SetSpecialEquip(const Com::Message::S_SHOW_PLAYER_INFO& msg);
    void SetWingEquip(const Com::Message::S_SHOW_PLAYER_INFO& msg);
    void SetTailAndGloveID(const Com::Message::S_SHOW_PLAYER_INFO& msg);
    void SetEquipmentBg();
    // The model from the player's look (nothing without it or during a map change).
    void SetGuiModel(int32_t playerID);
    // A model of the answer's career and gender only.
    void SetGuiModel(const Com::Message::S_SHOW_PLAYER_INFO& msg);
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta);
    void OnClickCompareItem(GuiBagItem& cell);

    // The cell of a number, or none.
    GuiBagItem* Cell(int n) const;

    engine::Ref<UILabel> CombptLabel;
    engine::Ref<UILabel> Charm;
    engine::Ref<UILabel> RightRoleNameLabel;
    engine::Ref<UILabel> CarrerLabel;
    engine::Ref<UILabel> LevelLabel;
    engine::Ref<UILabel> ArmyLabel;
    engine::Ref<UILabel> LoverLabel;
    engine::Ref<UILabel> AchiveLabel;
    engine::Ref<UILabel> genderValue;
    engine::Ref<UILabel> carrerValue;
    std::vector<engine::Ref<UILabel>> CenterAttribute;
    engine::Ref<engine::Transform> BassValueParent;
    engine::Ref<engine::Transform> DetailedAttributesParent;
    engine::Ref<SelfAdaptionList> SelfAdaption;
    engine::Ref<engine::Transform> LeftEquipParent, BottomEquipParent, RightEquipParent;
    engine::Ref<GuiModelBag> ModelMgr;
    engine::Ref<UIDragRotation> _dragRotate;
    std::vector<engine::Ref<UILabel>> RightUpLabel;
    int32_t _leftSpacing = 43;
    std::map<int32_t, engine::Ref<GuiBagItem>> _equipBagitems;

private:
    void ShowSpecial(int cell, int32_t itemId);
};
