/*
 * Draws one row of the guide's grid and follows its link on a click. SetInfo stores the row and
 * picks one of two panels: ShowSinglePanel for a scored feature with grade and progress bar,
 * ShowMultiPanel for a piece of advice with description and stars. Both read the stored row, so
 * SetInfo has to come first. Pad_Stronger::ResetContent reuses these objects, so each pass must
 * also undo what an earlier row left behind.
 */
#include "features/stronger/panel/StrongerItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_stronger.h"
#include "config/tables/T_base_stronger_requirement.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/stronger/Pad_StrongerData.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/UIUtility.h"
#include "ui/links/UrlTrigger.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using PageType = Pad_Stronger::CategroyPageType;

CORV_TYPE(StrongerItem, engine::Behaviour, Field("Owner", &StrongerItem::Owner), Field("icon", &StrongerItem::icon),
          Field("Quality", &StrongerItem::Quality), Field("GotoBtn", &StrongerItem::GotoBtn),
          Field("needUp", &StrongerItem::needUp), Field("SinglePanel", &StrongerItem::SinglePanel),
          Field("MultiPanel", &StrongerItem::MultiPanel), Field("singleName", &StrongerItem::singleName),
          Field("singlefightNum", &StrongerItem::singlefightNum), Field("AppraiseName", &StrongerItem::AppraiseName),
          Field("ProgressBar", &StrongerItem::ProgressBar), Field("multiName", &StrongerItem::multiName),
          Field("Des", &StrongerItem::Des), Field("starTips", &StrongerItem::starTips),
          Field("starts", &StrongerItem::starts), Field("startsPanel", &StrongerItem::startsPanel),
          Method("OnClickGotoButton", &StrongerItem::OnClickGotoButton));

namespace {

// A grade's frame sprite (on the grade label's parent) and the label's style.
struct GradeLook {
    int32_t key;
    std::string_view sprite;
    std::string_view style;
};
// Keys 4, 5 and 6 share one look. Key 0 is what ShowSinglePanel passes for a row in the red list;
// it has the frame of grade 1 but a label style of its own.
constexpr GradeLook kGrades[] = {{0, "初学乍道底", "a6"}, {1, "初学乍道底", "a10"}, {2, "渐入佳境", "a5"},
                                 {3, "出类拔萃", "a2"},   {4, "炉火纯青", "a4"},   {5, "炉火纯青", "a4"},
                                 {6, "炉火纯青", "a4"}};

constexpr std::string_view kStarOn = "星星";
constexpr std::string_view kStarOff = "灰化五角星";

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

std::string Keyed(std::string_view format, int32_t id) {
    return Text("padStronger", common::StringFormat::Format(format, id));
}

void SetText(const Ref<UILabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

std::shared_ptr<UIAtlas> Preloaded(const std::string& name) {
    GUIManager* gui = GUIManager::Instance();
    return gui ? gui->GetPreloadedAtlas(name) : nullptr;
}

// Without the data object no row counts as red.
bool InRedList(int32_t id) {
    const Pad_StrongerData* data = Pad_StrongerData::Get();
    return data && std::find(data->ListRed.begin(), data->ListRed.end(), id) != data->ListRed.end();
}

}  // namespace

void StrongerItem::SetInfo(PageType pageType, const T_base_stronger* data) {
    CORV_HOTFIX_HOOK(void, "__StrongerItem__SetInfo_CategroyPageType_T_base_stronger_Void__Delegate", this, pageType,
                     data);
    if (GotoBtn && GotoBtn->transform()->childCount() > 0)
        if (Ref<UILabel> caption = GotoBtn->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>())
            caption->SetText(Text("common", "goto"));
    SetText(needUp, Text("padStronger", "needup"));
    showType = pageType;
    // The row is stored even when it is null, so that a click on an emptied object does not follow
    // the link of its previous row.
    base_Stronger = data;
    if (!data) return;
    if (Quality) Quality->SetSpriteName(UIUtility::GetItemQualColorName(data->QUALITY));
    // Hidden for each new row and shown again only by SetAppraiseNameShow; otherwise a reused
    // object would keep the mark of its last row.
    if (needUp) needUp->gameObject()->SetActive(false);
    // The scored layout needs both conditions: a TYPE 1 row on a multi-page list is drawn as
    // advice, and so is a single-page row of another type.
    const bool scored = pageType == PageType::Singlepage && data->TYPE == 1;
    if (SinglePanel) SinglePanel->SetActive(scored);
    if (MultiPanel) MultiPanel->SetActive(!scored);
    if (scored)
        ShowSinglePanel();
    else
        ShowMultiPanel();
}

void StrongerItem::ShowSinglePanel() {
    CORV_HOTFIX_HOOK(void, "__StrongerItem__ShowSinglePanel_Void__Delegate", this);
    const T_base_stronger* row = base_Stronger;
    if (!row) return;
    if (icon) {
        // Atlas and sprite name are set before MakePixelPerfect, which sizes the icon by the
        // sprite it then has.
        icon->SetAtlas(Preloaded("HeadIcon_Atlas"));
        icon->SetSpriteName(row->ICON);
        icon->MakePixelPerfect();
    }
    SetText(singleName, Keyed("StrongerName_{0}", row->ID));
    const Pad_StrongerData* data = Pad_StrongerData::Get();
    const int32_t score = data ? data->GetFightNum(row->ID) : 0;
    SetText(singlefightNum, Text("common", "fightValue") + std::to_string(score));
    const T_base_stronger_requirement* grade = Pad_Stronger::GetSingleRequirementInfo(score, row);
    SetText(AppraiseName, "");
    const bool red = InRedList(row->ID);
    // A row in the red list shows the name and look of key 0 in place of its real grade. As 0 is
    // not above 3, this also shows needUp. Without a grade nothing is shown, red or not.
    if (grade) SetAppraiseNameShow(AppraiseName, red ? 0 : grade->KEY);
    if (Owner && GotoBtn) Owner->AddRedMask(GotoBtn->transform(), red, 1.0f);
    // A feature without a full score gives 0 / 0: an empty bar (infinity fills it).
    const float ratio = Pad_Stronger::GetSingleRequirementValue(score, row);
    if (ProgressBar) ProgressBar->SetValue(std::isnan(ratio) ? 0.0f : ratio);
}

void StrongerItem::ShowMultiPanel() {
    CORV_HOTFIX_HOOK(void, "__StrongerItem__ShowMultiPanel_Void__Delegate", this);
    const T_base_stronger* row = base_Stronger;
    if (!row) return;
    if (icon) {
        icon->SetSpriteName("");
        // Here ICON is the key of an item whose config supplies atlas and sprite, whereas
        // ShowSinglePanel uses ICON directly as a sprite name.
        const T_base_item* item = row->ICON.empty() ? nullptr : LoadConfigManager::GetItemBaseConfig(row->ICON);
        if (item) {
            icon->SetAtlas(Preloaded(item->ATLAS.empty() ? "AllIcon_Atlas" : item->ATLAS));
            icon->SetSpriteName(item->ICON);
        }
        icon->MakePixelPerfect();
    }
    SetText(multiName, Keyed("StrongerName_{0}", row->ID));
    SetText(Des, Keyed("StrongerDes_{0}", row->ID));
    // The mask is set to false explicitly, because the same object may have shown a scored row
    // with a red mark before.
    if (Owner && GotoBtn) Owner->AddRedMask(GotoBtn->transform(), false, 1.0f);
    const bool stars = row->RECOMMEND_STAR > 0;
    if (startsPanel) startsPanel->SetActive(stars);
    if (!stars) return;
    // With a RECOMMEND_STAR of 3 and five sprites, indexes 0 to 2 get kStarOn and 3 and 4 get
    // kStarOff. A value of 0 or below has already hidden the panel and returned.
    SetText(starTips, Text("padStronger", "RecommendValue"));
    // More recommended stars than sprites light every sprite.
    for (size_t i = 0; i < starts.size(); ++i)
        if (starts[i]) starts[i]->SetSpriteName(std::string(int64_t(i) < row->RECOMMEND_STAR ? kStarOn : kStarOff));
}

void StrongerItem::SetAppraiseNameShow(Ref<UILabel> label, int32_t key) {
    CORV_HOTFIX_HOOK(void, "__StrongerItem__SetAppraiseNameShow_UILabel_Int32_Void__Delegate", this, label, key);
    if (!label) return;
    label->SetText(Keyed("appraiseName_{0}", key));
    std::string_view sprite, style;
    for (const GradeLook& g : kGrades)
        if (g.key == key) {
            sprite = g.sprite;
            style = g.style;
        }
    UIUtility::ChangeFontStyle(*label, style);
    // The frame belongs to the label's parent object; a parent without a UISprite simply keeps its
    // look.
    if (Ref<engine::Transform> parent = label->transform()->parent())
        if (Ref<UISprite> frame = parent->gameObject()->GetComponent<UISprite>()) frame->SetSpriteName(std::string(sprite));
    // Grades up to 3 get the needUp mark. For 4 and above nothing is done here, since SetInfo has
    // already hidden it.
    if (key <= 3 && needUp) needUp->gameObject()->SetActive(true);
}

void StrongerItem::OnClickGotoButton() {
    CORV_HOTFIX_HOOK(void, "__StrongerItem__OnClickGotoButton_Void__Delegate", this);
    if (!base_Stronger) return;
    // LINK is converted to a number for UrlTrigger, and it comes from the row last given to
    // SetInfo.
    UrlTrigger::Linkfun(ExtensionMethods::ToInt(base_Stronger->LINK), nullptr, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
