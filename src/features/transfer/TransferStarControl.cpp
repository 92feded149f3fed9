/*
 * Draws the star chart of one transfer level, shows what the player still needs for it and plays
 * the reveal of a finished chart. SetData picks the table row and chart, PlaceStars puts pooled
 * star and line objects into up to three layers, and RefreshLimitAndState then sets the texts and
 * buttons from what PlaceStars chose. The layout and the reveal both branch on LevelType. During a
 * reveal FixedUpdate lights the stars tick by tick with forced looks, and the background tween
 * that follows ends it. Lit lists, role and bag counts are read anew on each draw and click, while
 * the chosen row, chart, step and big star stay in members between calls.
 */
#include "features/transfer/TransferStarControl.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_transfer_pro.h"
#include "config/tables/T_base_transfer_star.h"
#include "config/tables/extras/TranferStarData.h"
#include "config/tables/extras/TransferData.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/FieldCodec.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/role/Pad_TransferData.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleLinks.h"
#include "features/transfer/MediumTransfer.h"
#include "features/transfer/TransferExtralMethed.h"
#include "features/transfer/TransferLine.h"
#include "features/transfer/TransferStar.h"
#include "features/transfer/TransferStarLooks.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/role.pb.h"
#include "resources/DynamicUIManager.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UIDragScrollView.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

// A career's background places, as the template lists them: {"Career", "BgPos", "BgPos1", "BgPos2"}.
template <>
struct engine::FieldCodec<TransferBgPos> {
    // Fails on a value that is not a map and on the first known key that cannot be read. Unknown
    // keys are skipped, and a key that is absent leaves its field in out as it was.
    static bool Read(const FieldValue& v, TransferBgPos& out, FieldContext& ctx) {
        if (v.kind != FieldValue::Kind::Map) return detail::FieldTypeError(ctx, "background place", v);
        for (const auto& [k, x] : v.map) {
            bool ok = true;
            if (k == "Career") ok = FieldCodec<int32_t>::Read(x, out.Career, ctx);
            else if (k == "BgPos") ok = FieldCodec<Vector3>::Read(x, out.BgPos, ctx);
            else if (k == "BgPos1") ok = FieldCodec<Vector3>::Read(x, out.BgPos1, ctx);
            else if (k == "BgPos2") ok = FieldCodec<Vector3>::Read(x, out.BgPos2, ctx);
            if (!ok) return false;
        }
        return true;
    }
    static FieldValue Write(const TransferBgPos& e) {
        FieldValue m;
        m.kind = FieldValue::Kind::Map;
        m.map.emplace_back("Career", FieldCodec<int32_t>::Write(e.Career));
        m.map.emplace_back("BgPos", FieldCodec<Vector3>::Write(e.BgPos));
        m.map.emplace_back("BgPos1", FieldCodec<Vector3>::Write(e.BgPos1));
        m.map.emplace_back("BgPos2", FieldCodec<Vector3>::Write(e.BgPos2));
        return m;
    }
};

using TSC = TransferStarControl;
using engine::Field;
// The strings are the names under which a template fills the fields and binds the buttons, so they
// have to match the template letter for letter, odd spellings included.
CORV_TYPE(TransferStarControl, engine::Behaviour, Field("starParent", &TSC::starParent),
          Field("lineParent", &TSC::lineParent), Field("starParent1", &TSC::starParent1),
          Field("lineParent1", &TSC::lineParent1), Field("starParent2", &TSC::starParent2),
          Field("lineParent2", &TSC::lineParent2), Field("bigStarParent", &TSC::bigStarParent),
          Field("tempStar", &TSC::tempStar), Field("tempLine", &TSC::tempLine), Field("StarBg", &TSC::StarBg),
          Field("TransferBg6Parent", &TSC::TransferBg6Parent), Field("StarBgLeft", &TSC::StarBgLeft),
          Field("StarBgMid", &TSC::StarBgMid), Field("StarBgRight", &TSC::StarBgRight),
          Field("bigStarBg5", &TSC::bigStarBg5), Field("bigStarBg7", &TSC::bigStarBg7),
          Field("Transfer5BgPos", &TSC::Transfer5BgPos), Field("Transfer6BgPos", &TSC::Transfer6BgPos),
          Field("BeforeCareerName", &TSC::BeforeCareerName), Field("NowCareerName", &TSC::NowCareerName),
          Field("HelpInfo", &TSC::HelpInfo), Field("OpenLevelLimit", &TSC::OpenLevelLimit),
          Field("DesList", &TSC::DesList), Field("OpenSuit", &TSC::OpenSuit),
          Field("TransferOverTip", &TSC::TransferOverTip), Field("TransferBtnDes", &TSC::TransferBtnDes),
          Field("TransferBtn", &TSC::TransferBtn), Field("TransferBtnLabel", &TSC::TransferBtnLabel),
          Field("InstanceBtn", &TSC::InstanceBtn), Field("InstanceLabel", &TSC::InstanceLabel),
          Field("HelpBtn", &TSC::HelpBtn), Field("TransferOverShow", &TSC::TransferOverShow),
          Field("NeedLabelTrans", &TSC::NeedLabelTrans), Field("NeedTitle", &TSC::NeedTitle),
          Field("NeedSamllStarName", &TSC::NeedSamllStarName), Field("NeedSamllStar", &TSC::NeedSamllStar),
          Field("NeedOperationName", &TSC::NeedOperationName), Field("NeedOperation", &TSC::NeedOperation),
          Field("BagItemTemplate", &TSC::BagItemTemplate), Field("OpenSuitGrid", &TSC::OpenSuitGrid),
          Field("AnimLimit", &TSC::AnimLimit), engine::Method("OnClickTransferBtn", &TSC::OnClickTransferBtn),
          engine::Method("OnInstanceBtnClick", &TSC::OnInstanceBtnClick),
          engine::Method("OnClickHelpBtn", &TSC::OnClickHelpBtn));

namespace {
// Colour tags that Count puts in front of its text: kShort while a need is not met, kEnough once
// it is.
constexpr const char* kShort = "[e74444]";
constexpr const char* kEnough = "[198f4e]";
// The C# conversion of the game, kept so that angles match it to the last digit.
constexpr float kRadToDeg = 180.0f / 3.1415927f;

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }
void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void Show(const engine::Ref<engine::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
// "colour(have/need)"
std::string Count(bool isShort, const std::string& have, const std::string& need) {
    // Count(true, "3", "8") gives "[e74444](3/8)". Both numbers are passed as text, so the caller
    // does the comparison.
    return std::string(isShort ? kShort : kEnough) + "(" + have + "/" + need + ")";
}
bool Holds(const std::vector<int32_t>* list, int32_t v) {
    return list && std::find(list->begin(), list->end(), v) != list->end();
}
const RoleInfo* Role() { return PlayerManager::characterInfo; }
// Logs a missing data object but still returns null, so callers need their own check. The const
// helpers and the reveal call Pad_TransferData::Get directly and stay silent.
Pad_TransferData* Data() {
    Pad_TransferData* td = Pad_TransferData::Get();
    if (!td) engine::LogError("TransferStarControl: the transfer data object is missing");
    return td;
}
const T_base_transfer_star* Row(const TranferStarData* star) { return star ? star->base_transfer_star : nullptr; }
// "itemId,count" split in two, or nothing.
std::vector<std::string> ItemParts(const std::string& needItem) {
    // "5001,3" gives {"5001", "3"}; a text without exactly one comma gives an empty list, which
    // callers treat as no usable item need.
    std::vector<std::string> parts = config::SplitKeep(needItem, ',');
    if (parts.size() != 2) parts.clear();
    return parts;
}
bool LevelReached(const T_base_transfer_pro& row) {
    const RoleInfo* role = Role();
    // A negative PLAYER_LEVEL means no level is required, and then even a missing role passes.
    // Otherwise a missing role fails.
    return row.PLAYER_LEVEL < 0 || (role && int32_t(role->level) >= row.PLAYER_LEVEL);
}
}  // namespace

// ---------------------------------------------------------------- creation and texts

void TransferStarControl::Awake() {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__Awake_Void__Delegate", this);
    tansfer5BgPos.clear();
    tansfer6BgPos.clear();
    // The lists become maps by career for the lookups while drawing; if a career is listed twice,
    // its first entry counts.
    for (const TransferBgPos& p : Transfer5BgPos) tansfer5BgPos.try_emplace(p.Career, p);
    for (const TransferBgPos& p : Transfer6BgPos) tansfer6BgPos.try_emplace(p.Career, p);
    CacheExtralTransforms.clear();
    for (const CacheExtralTransform& e : ExtralTransforms) CacheExtralTransforms.try_emplace(e.Name, e);
    // Starts loading the step backgrounds early and leaves them transparent; ShowTransfer6Bg
    // reveals them once their steps are lit.
    LoadTransfer6Bg();
}

void TransferStarControl::InitLanguage() {
    // Sets the texts that are the same for every transfer level; those that depend on the level
    // are set in SetData.
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__InitLanguage_Void__Delegate", this);
    SetText(OpenSuit, Text("padTransfer", "OpenSuit"));
    SetText(TransferOverTip, Text("padTransfer", "TransferOverTips"));
    SetText(TransferBtnDes, Text("padTransfer", "TransferBtnDes"));
}

engine::Color TransferStarControl::GetEffectColor(const TranferStarData* star) {
    CORV_HOTFIX_HOOK(engine::Color, "__TransferStarControl__GetEffectColor_Object_Color__Delegate", nullptr, star);
    const T_base_transfer_star* row = Row(star);
    // Without a row the glow is asked for career 0.
    return TransferStarLooks::Glow(row ? row->CAREER : 0);
}

// ---------------------------------------------------------------- drawing

void TransferStarControl::SetData(int transferLevel, bool bShowAnim) {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__SetData_Int32_Boolean_Void__Delegate", this, transferLevel, bShowAnim);
    TransferLevel = transferLevel;
    // The table row is looked up under the level to reach, but the chart and the server's lit
    // lists under the level before it. For transferLevel 5 the row is number 5 and the stars are
    // those of level 4.
    BeforeTransferLevel = transferLevel - 1;
    // The lambda lets a missing row, role or chart end the filling early while the background
    // switch below it still runs.
    [&] {
        Pad_TransferData* td = Data();
        const RoleInfo* role = Role();
        if (!td || !role) return;
        const Pad_TransferData::Levels* rows = td->NowTransferData();
        const T_base_transfer_pro* const* row = rows ? rows->Find(TransferLevel) : nullptr;
        if (!row || !*row) return;
        NowTransferData = *row;
        const Pad_TransferData::LevelStepMap* charts = td->NotSelectTransferStar();
        const Chart* chart = charts ? charts->Find(BeforeTransferLevel) : nullptr;
        if (!chart) return;
        NowTransferAllStep = chart;
        // Before the first transfer there is no transferred career name, so level 1 takes the
        // plain career name as the starting point.
        SetText(BeforeCareerName, TransferLevel == 1 ? ExtensionMethods::GetCareer(role->CAREER)
                                                     : ExtensionMethods::GetZzCareer(role->ZzCAREER, TransferLevel - 1));
        SetText(NowCareerName, ExtensionMethods::GetZzCareer(role->ZzCAREER, TransferLevel));
        SetText(HelpInfo, Text("padTransfer", "helpInfo_" + std::to_string(TransferLevel)));
        if (StarBg)
            DynamicUIManager::LoadTexture(common::StringFormat::Format("transferstar_{0}_{1}", role->CAREER, TransferLevel),
                                          StarBg, nullptr, false, nullptr);
        SetText(OpenLevelLimit, common::StringFormat::Format(Text("padTransfer", "OpenLevelLimit"), NowTransferData->MAX_LEVEL));
        // The text keys count from 1: the first label at level 5 reads "DesList_1_5".
        for (size_t i = 0; i < DesList.size(); ++i)
            SetText(DesList[i],
                    Text("padTransfer", common::StringFormat::Format("DesList_{0}_{1}", int32_t(i) + 1, TransferLevel)));
        ShowOpenSuit();
        // Has to run before RefreshLimitAndState, which reads the step and the big star that
        // PlaceStars stores in NowTransferStarInfo and nowBigTransferStarInfo.
        PlaceStars();
        RefreshLimitAndState(bShowAnim);
    }();
    // Both are switched off first, because the same control may have drawn a level of another type
    // before.
    Show(bigStarBg5, false);
    Show(bigStarBg7, false);
    if (LevelType() == TransferLevelType::StarLess) {
        Show(bigStarBg5, true);
        const TransferBgPos* pos = nullptr;
        if (NowTransferData) {
            // A career without an entry leaves the background where it last stood.
            auto it = tansfer5BgPos.find(NowTransferData->CAREER);
            if (it != tansfer5BgPos.end()) pos = &it->second;
        }
        if (pos && bigStarBg5) bigStarBg5->transform()->SetLocalPosition(pos->BgPos);
    } else if (LevelType() == TransferLevelType::StarMax) {
        Show(bigStarBg7, true);
    }
}

void TransferStarControl::SetTestData(int transferLevel, int Career) {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__SetTestData_Int32_Int32_Void__Delegate", this, transferLevel, Career);
    Pad_TransferData* td = Data();
    if (!td) return;
    const Pad_TransferData::Levels* rows = td->NowTransferData();
    const T_base_transfer_pro* const* row = rows ? rows->Find(transferLevel) : nullptr;
    const Pad_TransferData::LevelStepMap* charts = td->NotSelectTransferStar();
    const Chart* chart = charts ? charts->Find(transferLevel) : nullptr;
    // Everything is checked before any member changes, so a failed preview leaves the current
    // chart and its state untouched.
    if (!row || !*row || !chart) {
        engine::LogWarningF("TransferStarControl: no transfer row or chart for the preview of level {}", transferLevel);
        return;
    }
    TransferLevel = transferLevel;
    // The preview uses one number for both levels, since its row and its chart are looked up under
    // the same key. Texts, requirements and buttons are not refreshed, and Career only chooses the
    // background texture.
    BeforeTransferLevel = transferLevel;
    NowTransferData = *row;
    NowTransferAllStep = chart;
    if (StarBg)
        DynamicUIManager::LoadTexture(common::StringFormat::Format("transferstar_{0}_{1}", Career, transferLevel), StarBg,
                                      nullptr, false, nullptr);
    PlaceStars();
}

void TransferStarControl::ShowOpenSuit() {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__ShowOpenSuit_Void__Delegate", this);
    const RoleInfo* role = Role();
    const T_base_transfer_proContainer* table = LoadConfigManager::TransferProContainer;
    // NowTransferData comes from SetData, so this has to follow it; with any of these missing the
    // cells keep their last content.
    if (!role || !table || !table->SplitData || !NowTransferData || !OpenSuitGrid) return;
    const ConfigStringDataBase* group = table->SplitData->GetSplitSuitData(NowTransferData->TRANSFER_ID, role->sex);
    if (!group) return;
    engine::Ref<UIScrollView> scroll = OpenSuitGrid->GetComponentInParent<UIScrollView>();
    // Cells are kept and reused, and only the missing ones are made: going from a suit of 3 items
    // to one of 5 adds 2. Checking the template inside the condition keeps the loop from running
    // forever when there is none.
    while (OpenSuitList.size() < group->data.size() && BagItemTemplate) {
        engine::Ref<engine::GameObject> cell = engine::Instantiate(BagItemTemplate, OpenSuitGrid->transform(), false);
        cell->transform()->SetLocalScale(engine::Vector3(0.8f, 0.8f, 0.8f));
        // A drag that starts on a cell scrolls the list only if the cell knows its scroll view.
        if (engine::Ref<UIDragScrollView> drag = cell->GetComponent<UIDragScrollView>()) drag->scrollView = scroll;
        cell->SetName(std::to_string(OpenSuitList.size()));
        OpenSuitList.push_back(cell);
    }
    // Hiding all cells first clears those left over from a larger suit.
    for (const engine::Ref<engine::GameObject>& cell : OpenSuitList) Show(cell, false);
    for (size_t i = 0; i < group->data.size() && i < OpenSuitList.size(); ++i) {
        const engine::Ref<engine::GameObject>& cell = OpenSuitList[i];
        if (!cell) continue;
        if (engine::Ref<GuiBagItem> item = cell->GetComponent<GuiBagItem>())
            item->SetValue(GuiBagItem::Value(int32_t(group->data[i])), false);
        cell->SetActive(true);
    }
    // The grid is laid out after the cells are switched, and the scroll view is reset after that,
    // because its start position depends on where the content ends up.
    OpenSuitGrid->Reposition();
    if (scroll) scroll->ResetPosition();
}

// Bundles the star parent, line parent and object lists of one layer as pointers to this control's
// members, so objects added through a Layer land in the members themselves. Step s of a StarMore
// chart uses index s - 1; single-step drawings use index 0, which is also the answer for an index
// other than 1 or 2.
TransferStarControl::Layer TransferStarControl::LayerOf(int index) {
    CORV_HOTFIX_HOOK(TransferStarControl::Layer, "__TransferStarControl__LayerOf_Int32_Layer__Delegate", this, index);
    switch (index) {
        case 1: return {&starParent1, &lineParent1, &AllSmallStars1, &allLines1};
        case 2: return {&starParent2, &lineParent2, &AllSmallStars2, &allLines2};
        default: return {&starParent, &lineParent, &AllSmallStars, &allLines};
    }
}

void TransferStarControl::PlaceStars() {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__PlaceStars_Void__Delegate", this);
    if (!NowTransferAllStep) return;
    // With several steps, the big star to light next decides which step's small stars the
    // requirements count. With big star 1 lit, the star of step 2 is picked, and so are the small
    // stars of step 2.
    if (NowTransferAllStep->size() > 1) {
        nowBigTransferStarInfo = GetNowShowServerBigStarInfo();
        const T_base_transfer_star* big = Row(nowBigTransferStarInfo.get());
        if (!big)
            engine::LogErrorF("transfer chart of level {} has several steps but no big star; its stars stay unplaced",
                              BeforeTransferLevel);
        NowTransferStarInfo = big ? NowTransferAllStep->Find(big->STAR_ORDER_LEVEL) : nullptr;
        HandleNotOneStep();
        return;
    }
    if (const StepStars* step1 = NowTransferAllStep->Find(1)) NowTransferStarInfo = step1;
    // A chart of one step needs neither big stars nor step backgrounds, so layer 0 is enough.
    if (NowTransferStarInfo) PlaceStep(LayerOf(0), *NowTransferStarInfo, true);
}

// Lays out a chart of several steps by LevelType: StarMore spreads the steps over three layers,
// the others show the current step in layer 0. StarLess then adds all big stars and StarMax a
// single one.
void TransferStarControl::HandleNotOneStep() {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__HandleNotOneStep_Void__Delegate", this);
    const int32_t k = GetNowStarStep();
    Pad_TransferData* td = Data();
    const std::vector<int32_t>* litBig = td ? td->GetServerBigStarData(BeforeTransferLevel) : nullptr;
    if (LevelType() == TransferLevelType::StarMore) {
        Show(TransferBg6Parent, true);
        ShowTransfer6Bg(litBig);
        for (const auto& [s, stars] : *NowTransferAllStep) {
            // The layout has three layers; a step beyond them has nowhere to go.
            if (s < 1 || s > 3) {
                engine::LogErrorF("transfer chart of level {}: step {} is outside 1-3; skipped", BeforeTransferLevel, s);
                continue;
            }
            const Layer layer = LayerOf(s - 1);
            // Step 1, the current step and the steps whose big star is lit are shown. With big
            // stars {1} lit, k is 2, so steps 1 and 2 show and step 3 is hidden. Hidden layers are
            // still filled below, so their objects exist when they are switched on.
            const bool on = s == 1 || s == k || Holds(litBig, s);
            Show(*layer.starParent, on);
            Show(*layer.lineParent, on);
            PlaceStep(layer, stars, true);
        }
    } else if (const StepStars* current = NowTransferAllStep->Find(k)) {
        // Replaces the step PlaceStars chose, so the requirement texts count the same stars that
        // are drawn here.
        NowTransferStarInfo = current;
        PlaceStep(LayerOf(0), *current, true);
    }
    const Pad_TransferData::StarMap* bigs = td ? td->GetBigStarDataByZZLevel(BeforeTransferLevel) : nullptr;
    if (LevelType() == TransferLevelType::StarLess) {
        // Big stars have no lines, so both line members are null and withLines must stay false for
        // this layer.
        if (bigs) PlaceStep(Layer{&bigStarParent, nullptr, &AllBigStars, nullptr}, *bigs, false);
    } else if (LevelType() == TransferLevelType::StarMax) {
        // Made once and reused for each later draw. It hangs beside bigStarParent rather than
        // under it, so it is not one of the children that PlaceStep counts.
        if (!bigStar7 && tempStar && bigStarParent) {
            engine::Ref<engine::GameObject> go = engine::Instantiate(tempStar, bigStarParent->parent(), false);
            bigStar7 = go->GetComponent<TransferStar>();
        }
        const StarPtr* big = bigs ? bigs->Find(k) : nullptr;
        if (bigStar7 && big && *big) {
            bigStar7->SetData(*big);
            bigStar7->gameObject()->SetActive(true);
        }
    }
}

// Fills a layer from the star map by reusing the parent's children: missing ones are created, the
// needed ones get data, the rest are hidden. Nothing is destroyed, so a step of 5 stars after one
// of 8 leaves 3 hidden objects.
void TransferStarControl::PlaceStep(Layer layer, const StepStars& stars, bool withLines) {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__PlaceStep_Layer_Dictionary_Boolean_Void__Delegate", this, layer,
                     stars, withLines);
    engine::Ref<engine::Transform> parent = *layer.starParent;
    if (!parent) return;
    while (parent->childCount() < int(stars.size()) && tempStar) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(tempStar, parent, false);
        // The new child is already counted, hence the minus one: the fourth child is named "3".
        go->SetActive(false);
        // Named by position, so that each star has its own path.
        go->SetName(std::to_string(parent->childCount() - 1));
        // The list grows in the same order as the children. DrawLines and the reveal work on this
        // list, so other code must not add or reorder objects under the parent.
        layer.stars->push_back(go->GetComponent<TransferStar>());
    }
    auto star = stars.begin();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Ref<engine::Transform> child = parent->GetChild(i);
        child->gameObject()->SetActive(false);
        // Past the last star the loop goes on only to hide the remaining children.
        if (star == stars.end()) continue;
        if (engine::Ref<TransferStar> ts = child->gameObject()->GetComponent<TransferStar>()) ts->SetData(star->second);
        child->gameObject()->SetActive(true);
        ++star;
    }
    // Lines come last, because each reads its end points from the data just given to the stars.
    if (withLines) DrawLines(layer, int(stars.size()));
}

// Joins neighbouring stars of the layer with pooled lines. With 4 stars, Circular draws 0-1, 1-2,
// 2-3 and 3-0, while BrokenLine draws 0-1, 1-2 and 2-3. A layer without a line parent is left
// alone.
void TransferStarControl::DrawLines(Layer layer, int starCount) {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__DrawLines_Layer_Int32_Void__Delegate", this, layer, starCount);
    std::vector<engine::Ref<TransferStar>>& stars = *layer.stars;
    engine::Ref<engine::Transform> parent = layer.lineParent ? *layer.lineParent : engine::Ref<engine::Transform>();
    if (stars.empty() || !parent || !stars.front()) return;
    // The first star's type stands for the whole step.
    const TransferStar::StarType type = stars.front()->Type();
    // The stars of this drawing; objects beyond them are left from a larger step and hidden.
    const int n = std::min(int(stars.size()), starCount);
    // One line object per star is made for both types; a broken line leaves the last one hidden.
    while (parent->childCount() < n && tempLine) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(tempLine, parent, false);
        go->SetActive(false);
        go->SetName(std::to_string(parent->childCount() - 1));
        layer.lines->push_back(go->GetComponent<TransferLine>());
    }
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Ref<engine::Transform> child = parent->GetChild(i);
        child->gameObject()->SetActive(false);
        int to = -1;
        // The remainder closes the ring: with n = 4, star 3 joins star 0. A ring of one star would
        // join itself, and SetLineShow then refuses the line because its length is 0.
        if (type == TransferStar::StarType::Circular && i < n) to = (i + 1) % n;
        else if (type == TransferStar::StarType::BrokenLine && i < n - 1) to = i + 1;
        if (to < 0 || !stars[size_t(i)] || !stars[size_t(to)]) continue;
        engine::Ref<TransferLine> line = child->gameObject()->GetComponent<TransferLine>();
        if (SetLineShow(child, line, *stars[size_t(i)], *stars[size_t(to)])) child->gameObject()->SetActive(true);
    }
}

// Direction from p to q in degrees, counted from the positive x axis, from 0 up to 360. The length
// must be the distance between the points and greater than 0, which SetLineShow ensures.
float TransferStarControl::LineAngle(float px, float py, float qx, float qy, float length) {
    CORV_HOTFIX_HOOK(float, "__TransferStarControl__LineAngle_Single_Single_Single_Single_Single_Single__Delegate",
                     nullptr, px, py, qx, qy, length);
    // The arc cosine covers just 0 to 180 degrees, so the sign of the y difference picks the half.
    // From (0, 0) to (0, -10) with length 10 it gives 90, and since q lies lower the result is
    // 270.
    const float theta = std::acos((qx - px) / length) * kRadToDeg;
    return qy >= py ? theta : 360.0f - theta;
}

// Places, turns and colours one line from one star to the next and tells the caller whether to
// show it. False means a star has no data or the direction is undefined; the line was hidden
// beforehand and stays so.
bool TransferStarControl::SetLineShow(const engine::Ref<engine::Transform>& lineT, const engine::Ref<TransferLine>& line,
                                      const TransferStar& from, const TransferStar& to) {
    CORV_HOTFIX_HOOK(bool, "__TransferStarControl__SetLineShow_Object_Object_Object_Object_Boolean__Delegate", this,
                     lineT, line, &from, &to);
    const TranferStarData* a = from.NowStarData().get();
    const TranferStarData* b = to.NowStarData().get();
    if (!a || !b) return false;
    const engine::Vector2 p = a->SmallStarPosData, q = b->SmallStarPosData;
    const float length = std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y));
    // NAN marks a zero length, which would otherwise be divided by in LineAngle; the check below
    // turns it into a hidden line.
    const float angle = length > 0.0f ? LineAngle(p.x, p.y, q.x, q.y, length) : NAN;
    // Two stars at one place have no direction: the line stays hidden.
    if (!std::isfinite(angle)) {
        engine::LogWarningF("transfer stars {} and {} share a place; no line between them",
                            Row(a) ? Row(a)->TRANSFER_STAR_ID : 0, Row(b) ? Row(b)->TRANSFER_STAR_ID : 0);
        return false;
    }
    // The line starts at the first star's place, and the rotation set below points it at the
    // second.
    lineT->SetLocalPosition(engine::Vector3(p.x, p.y, 0.0f));
    if (line) {
        Pad_TransferData* td = Pad_TransferData::Get();
        auto lit = [td](const TranferStarData& s) {
            const T_base_transfer_star* r = s.base_transfer_star;
            // A line counts as lit when the server lists both of its ends; each end is looked up
            // in the list of its own step.
            return r && td && Holds(td->GetServerStarData(r->ZZ_LEVEL, r->STAR_ORDER_LEVEL), r->STAR_LEVEL);
        };
        // The line keeps the first star's data, and DrawStarAnimationLine later reads SHOW_ORDER
        // from it, so a line appears together with the star it starts from. The length is cut to a
        // whole number: 12.7 becomes 12.
        line->SetData(from.NowStarData(), int(length), lit(*a) && lit(*b));
    }
    lineT->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, angle));
    lineT->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    return true;
}

// ---------------------------------------------------------------- steps and big stars

int32_t TransferStarControl::GetNowStarStep() const {
    // Reads the lit list on each call, so the step follows the server's data without a stored
    // copy.
    CORV_HOTFIX_HOOK(int32_t, "__TransferStarControl__GetNowStarStep_Int32__Delegate", this);
    const Pad_TransferData* td = Pad_TransferData::Get();
    const std::vector<int32_t>* lit = td ? td->GetServerBigStarData(BeforeTransferLevel) : nullptr;
    if (!lit) return 1;
    if (Holds(lit, 3) || Holds(lit, 2)) return 3;
    if (Holds(lit, 1)) return 2;
    return 1;
}

// The highest step whose big star is lit, not the one after it: {1, 2} gives 2 here and 3 in
// GetNowStarStep. It also gives 1 when nothing is lit. The StarMax reveal uses it to show the star
// that was just gained.
int32_t TransferStarControl::GetHasStarStep() const {
    CORV_HOTFIX_HOOK(int32_t, "__TransferStarControl__GetHasStarStep_Int32__Delegate", this);
    const Pad_TransferData* td = Pad_TransferData::Get();
    const std::vector<int32_t>* lit = td ? td->GetServerBigStarData(BeforeTransferLevel) : nullptr;
    if (!lit) return 1;
    if (Holds(lit, 3)) return 3;
    if (Holds(lit, 2)) return 2;
    return 1;
}

// Returns the first big star, in the map's order, that the server does not list as lit. With {1}
// lit that is the star of step 2. When there is no lit list, or all are lit, it falls back to the
// first entry, so null from here means the level has no big stars or the entry itself is empty.
TransferStarControl::StarPtr TransferStarControl::GetNowShowServerBigStarInfo() const {
    CORV_HOTFIX_HOOK(TransferStarControl::StarPtr,
                     "__TransferStarControl__GetNowShowServerBigStarInfo_Object__Delegate", this);
    const Pad_TransferData* td = Pad_TransferData::Get();
    const Pad_TransferData::StarMap* bigs = td ? td->GetBigStarDataByZZLevel(BeforeTransferLevel) : nullptr;
    if (!bigs || bigs->empty()) return nullptr;
    const std::vector<int32_t>* lit = td->GetServerBigStarData(BeforeTransferLevel);
    if (lit)
        for (const auto& [step, star] : *bigs)
            if (!Holds(lit, step)) return star;
    return bigs->begin()->second;
}

// With NEED_ITEM "5001,3" a bag holding 3 or more of item 5001 passes. A missing star or a
// malformed need counts as not enough.
bool TransferStarControl::CheckBigStarItemNum() const {
    CORV_HOTFIX_HOOK(bool, "__TransferStarControl__CheckBigStarItemNum_Boolean__Delegate", this);
    const T_base_transfer_star* big = Row(nowBigTransferStarInfo.get());
    const std::vector<std::string> parts = big ? ItemParts(big->NEED_ITEM) : std::vector<std::string>();
    if (parts.empty()) return false;
    return BagPacks::Instance().GetItemNum(ExtensionMethods::ToInt(parts[0])) >= ExtensionMethods::ToInt(parts[1]);
}

int32_t TransferStarControl::GetMaxBigStarNum() const {
    CORV_HOTFIX_HOOK(int32_t, "__TransferStarControl__GetMaxBigStarNum_Int32__Delegate", this);
    const Pad_TransferData* td = Pad_TransferData::Get();
    const Pad_TransferData::StarMap* bigs = td ? td->GetBigStarDataByZZLevel(BeforeTransferLevel) : nullptr;
    int32_t last = 0;
    // Keeps the key of the last entry visited, so it equals the highest step as long as the map is
    // walked in rising order; an empty map gives 0.
    if (bigs)
        for (const auto& [step, star] : *bigs) last = step;
    return last;
}

// ---------------------------------------------------------------- requirements and buttons

void TransferStarControl::RefreshLimitAndState(bool bShowAnim) {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__RefreshLimitAndState_Boolean_Void__Delegate", this, bShowAnim);
    if (!NowTransferData || !NowTransferAllStep) return;
    const RoleInfo* role = Role();
    Pad_TransferData* td = Data();
    if (!role || !td) return;
    // These defaults undo what an earlier level or state switched, since the early returns further
    // down leave the widgets as set here.
    Show(HelpBtn, true);
    Show(TransferOverShow, false);
    Show(InstanceBtn, true);
    Show(NeedLabelTrans, true);
    Show(TransferBtn, false);
    Show(NeedTitle, true);
    SetText(InstanceLabel, Text("transfer", "starchallenge"));
    // A role already at this transfer level, or past it, sees just the finished mark; needs, help
    // and both buttons go away.
    if (role->ZzLevel >= TransferLevel) {
        SetText(TransferBtnLabel, Text("padTransfer", "TransferOver"));
        Show(HelpBtn, false);
        Show(TransferOverShow, true);
        Show(TransferBtn, false);
        Show(InstanceBtn, false);
        Show(NeedLabelTrans, false);
        Show(NeedTitle, false);
        return;
    }
    SetText(NeedTitle, ExtensionMethods::ToChinese(int32_t(TransferLevel)) + Text("transfer", "transferRequire"));
    SetText(NeedSamllStarName, Text("transfer", "openstar"));
    const bool levelOk = LevelReached(*NowTransferData);
    // Swaps the list of needs for the transfer button; both branches call it once all their
    // conditions hold.
    auto offerTransfer = [this] {
        Show(NeedLabelTrans, false);
        Show(TransferBtn, true);
        SetText(TransferBtnLabel, Text("common", "Transfer"));
        Show(NeedTitle, false);
        Show(HelpBtn, false);
    };
    if (LevelType() == TransferLevelType::StarMin) {
        SetText(NeedOperationName, common::StringFormat::Format(Text("transfer", "levelRequire"), NowTransferData->PLAYER_LEVEL));
        Show(InstanceBtn, false);
        // Without a chosen step there is nothing to count, so the star and level counts are left
        // as they were.
        if (!NowTransferStarInfo) return;
        // StarMin works with step 1 alone, the same step PlaceStars draws. A missing list is
        // counted as 0 lit stars, so a step of 8 shows 0/8 in the short colour.
        const std::vector<int32_t>* lit = td->GetServerStarData(BeforeTransferLevel, 1);
        const size_t litCount = lit ? lit->size() : 0;
        SetText(NeedSamllStar, Count(litCount < NowTransferStarInfo->size(), std::to_string(litCount),
                                     std::to_string(NowTransferStarInfo->size())));
        SetText(NeedOperation,
                Count(!levelOk, std::to_string(role->level), std::to_string(NowTransferData->PLAYER_LEVEL)));
        // The lit list is tested first because the step check takes it as an argument; the
        // player's level has to be reached as well.
        if (!lit || !TransferExtralMethed::CheckCanTransferStarUpStep(*NowTransferStarInfo, lit) || !levelOk) return;
        offerTransfer();
    } else {
        Show(NeedLabelTrans, true);
        engine::Ref<UISprite> instanceSprite = InstanceBtn ? InstanceBtn->gameObject()->GetComponent<UISprite>()
                                                           : engine::Ref<UISprite>();
        // Grey until the step's small stars pass the check further down. The grey is only a look:
        // the click still arrives, and OnInstanceBtnClick makes the same check itself.
        if (instanceSprite) instanceSprite->SetGray(true);
        const T_base_transfer_star* big = Row(nowBigTransferStarInfo.get());
        // Lit small stars are counted for the step of the next big star, since that star is what
        // the button leads to.
        const std::vector<int32_t>* lit = big ? td->GetServerStarData(BeforeTransferLevel, big->STAR_ORDER_LEVEL) : nullptr;
        if (NowTransferStarInfo) {
            const size_t litCount = lit ? lit->size() : 0;
            SetText(NeedSamllStar, Count(litCount < NowTransferStarInfo->size(), std::to_string(litCount),
                                         std::to_string(NowTransferStarInfo->size())));
        }
        const std::vector<std::string> parts = big ? ItemParts(big->NEED_ITEM) : std::vector<std::string>();
        if (!parts.empty()) {
            const int32_t itemId = ExtensionMethods::ToInt(parts[0]);
            const int32_t have = BagPacks::Instance().GetItemNum(itemId);
            // Holding exactly the needed count is enough: 3 of 3 is not short.
            const bool itemShort = have < ExtensionMethods::ToInt(parts[1]);
            SetText(NeedOperation, Count(itemShort, std::to_string(have), parts[1]));
            SetText(NeedOperationName, Text("transfer", "bossRequire") + Text("ItemName", parts[0]));
            if (lit && NowTransferStarInfo && TransferExtralMethed::CheckCanTransferStarUpStep(*NowTransferStarInfo, lit) &&
                instanceSprite)
                instanceSprite->SetGray(false);
            // The label follows what a press will do: with enough items OnInstanceBtnClick hands
            // them in, otherwise it enters the instance where the big star's challenge is.
            SetText(InstanceLabel, Text("transfer", itemShort ? "starchallenge" : "starsubmit"));
        } else if (big && !big->NEED_ITEM.empty()) {
            engine::LogWarningF("transfer star {}: NEED_ITEM '{}' is not 'item,count'", big->TRANSFER_STAR_ID, big->NEED_ITEM);
        }
        // The transfer is offered when the small stars of the whole chart, the big stars and the
        // player's level all pass; if one fails, the needs shown above remain.
        if (!TransferExtralMethed::CheckCanTransferStarUpLevel(*NowTransferAllStep,
                                                               td->GetServerTransferStarData(BeforeTransferLevel)) ||
            !TransferExtralMethed::CheckCanTransferStar(*NowTransferAllStep, td->GetServerBigStarData(BeforeTransferLevel)) ||
            !levelOk)
            return;
        offerTransfer();
        Show(InstanceBtn, false);
        // StarMax does not start its reveal here; OnTransferStarMsgReturn starts it each time a
        // big star is gained.
        if (LevelType() == TransferLevelType::StarMax) return;
    }
    // Reached only when all needs are met, so a redraw after lighting a single star plays no
    // reveal unless that star completed the chart.
    if (bShowAnim) TestAnimation();
}

void TransferStarControl::OnTransferLevelMsgReturn() {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__OnTransferLevelMsgReturn_Void__Delegate", this);
    Show(TransferOverShow, true);
}

void TransferStarControl::OnTransferStarMsgReturn(const Com::Message::S_TRANSFER_LEVEL_STAR* msg) {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__OnTransferStarMsgReturn_S_TRANSFER_LEVEL_STAR_Void__Delegate", this, msg);
    if (!msg) return;
    // Redraws the level already on show, with the reveal allowed if this answer completed the
    // chart.
    SetData(TransferLevel, true);
    // Comes after SetData, because the reveal overwrites the looks that SetData draws. For StarMax
    // each gained big star gets its own reveal, even if the chart is not complete yet.
    if (msg->type() == Pad_TransferData::kBigStar && LevelType() == TransferLevelType::StarMax) TestAnimation();
}

// Checks the small stars and the level again at the press, because the button may have been drawn
// from older data.
void TransferStarControl::OnClickTransferBtn() {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__OnClickTransferBtn_Void__Delegate", this);
    Pad_TransferData* td = Data();
    const Pad_TransferData::StepStars* lit = td ? td->GetServerTransferStarData(BeforeTransferLevel) : nullptr;
    if (!lit || !NowTransferAllStep || !TransferExtralMethed::CheckCanTransferStarUpLevel(*NowTransferAllStep, lit)) return;
    if (NowTransferData && LevelReached(*NowTransferData)) CServicesPlayer::SendTransferLevel();
}

// Serves two actions. Once the step's small stars pass the check, a bag with enough items asks the
// server to light the big star; with too few, the player is sent into the instance named by the
// star's row.
void TransferStarControl::OnInstanceBtnClick() {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__OnInstanceBtnClick_Void__Delegate", this);
    Pad_TransferData* td = Data();
    const T_base_transfer_star* big = Row(nowBigTransferStarInfo.get());
    if (!td || !big || !NowTransferAllStep) return;
    const StepStars* step = NowTransferAllStep->Find(big->STAR_ORDER_LEVEL);
    if (!step ||
        !TransferExtralMethed::CheckCanTransferStarUpStep(*step, td->GetServerStarData(BeforeTransferLevel, big->STAR_ORDER_LEVEL)))
        return;
    if (CheckBigStarItemNum()) {
        // The next big star is picked again from the current lit lists, so the request names the
        // star that is due now rather than the one from the last draw.
        nowBigTransferStarInfo = GetNowShowServerBigStarInfo();
        const T_base_transfer_star* now = Row(nowBigTransferStarInfo.get());
        if (!now) return;
        CServicesPlayer::SendTransferStarUpLevel(2, now->ZZ_LEVEL, now->STAR_ORDER_LEVEL, now->STAR_LEVEL,
                                                 nowBigTransferStarInfo->bBigStar ? Pad_TransferData::kBigStar
                                                                                  : Pad_TransferData::kSmallStar);
        return;
    }
    const T_base_instanceContainer* instances = LoadConfigManager::InstanceContainer;
    const T_base_instance* instance = instances ? instances->dict.Get(big->INSTANCE) : nullptr;
    // Entry needs a table row for the instance and its map on the device; otherwise the press does
    // nothing.
    if (!instance || !SectionUpdateManager::isContainsMapRes(instance->MAP_ID)) return;
    // The button waits for the answer (the project's own guard, as on the copy map); a tap while
    // it waits sends nothing and starts no second item watch.
    // The item need is stored after the send: the entry's answer runs in a later frame.
    const engine::Ref<engine::GameObject> button = InstanceBtn ? InstanceBtn->gameObject() : nullptr;
    if (!RoleLinks::SendEnterInstanceWaited(enterWait, button, instance->INSTANCE_ID, 0)) return;
    td->NeedTargetItemInfo = big->NEED_ITEM;
    td->StarCheckInstance();
}

void TransferStarControl::OnClickHelpBtn() {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__OnClickHelpBtn_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowHelpTip(Text("transfer", "helpPanel_" + std::to_string(TransferLevel)), false, engine::Vector3());
}

// ---------------------------------------------------------------- reveal animation

void TransferStarControl::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__FixedUpdate_Void__Delegate", this);
    // The blocker is hidden at the start of each step and shown again while a reveal runs, so it
    // goes away on the first step after the end without a separate call.
    if (AnimLimit && AnimLimit->activeSelf()) AnimLimit->SetActive(false);
    if (!bShowAnimation) return;
    Show(AnimLimit, true);
    TimeLimit += engine::Time().fixedDeltaTime();
    // One reveal step is played per kAnimTick of gathered time. The sum goes back to zero
    // afterwards, so any time beyond the tick is dropped, not carried over.
    if (TimeLimit < kAnimTick) return;
    ShowStarAnimation();
    TimeLimit = 0.0f;
}

// Starts the reveal: shrinks the backgrounds, draws the stars and lines unlit and sets the
// counters back, so a call during a running reveal starts it over. The work itself happens in
// FixedUpdate once bShowAnimation is set.
void TransferStarControl::TestAnimation() {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__TestAnimation_Void__Delegate", this);
    // ShowTextureEffect tweens the backgrounds back to full size after the last star.
    if (StarBg) StarBg->transform()->SetLocalScale(engine::Vector3());
    if (TransferBg6Parent) TransferBg6Parent->transform()->SetLocalScale(engine::Vector3());
    nowShowStarIndex = 0;
    nowShowBigStarIndex = 0;
    auto unlit = [this](int index) {
        const Layer layer = LayerOf(index);
        for (const engine::Ref<TransferStar>& s : *layer.stars)
            if (s) s->SetAnimationEffect(false);
        for (const engine::Ref<TransferLine>& l : *layer.lines)
            if (l) l->SetAnimationLineShow(false);
    };
    unlit(0);
    switch (LevelType()) {
        case TransferLevelType::StarLess:
            // The big stars and their background wait until OnTextureEffectEnd shows them.
            Show(bigStarBg5, false);
            Show(bigStarParent, false);
            break;
        case TransferLevelType::StarMore:
            // StarMore is the type that fills layers 1 and 2, so its reveal has to clear them too.
            unlit(1);
            unlit(2);
            break;
        case TransferLevelType::StarMax: {
            Pad_TransferData* td = Pad_TransferData::Get();
            const Pad_TransferData::StarMap* bigs = td ? td->GetBigStarDataByZZLevel(BeforeTransferLevel) : nullptr;
            // Shows the big star gained last, not the next one SetData has just drawn: after big
            // star 1 is lit, SetData draws star 2 and this line brings star 1 back as lit. The
            // redraw at the end restores the real state.
            const StarPtr* big = bigs ? bigs->Find(GetHasStarStep()) : nullptr;
            if (bigStar7 && big && *big) {
                bigStar7->SetData(*big);
                bigStar7->SetAnimationEffect(true);
            }
            break;
        }
        default: break;
    }
    bShowAnimation = true;
}

// Lights the stars and lines of a layer whose SHOW_ORDER equals order. Several can share one
// number and appear together, and a number that nobody has simply lets a tick pass.
void TransferStarControl::DrawStarAnimationLine(Layer layer, int order) {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__DrawStarAnimationLine_Layer_Int32_Void__Delegate", this, layer,
                     order);
    auto orderOf = [](const TranferStarData* s) {
        const T_base_transfer_star* r = Row(s);
        // Orders passed in start at 1, so -1 keeps a star without a row out of the reveal.
        return r ? ExtensionMethods::ToInt(r->SHOW_ORDER) : -1;
    };
    for (const engine::Ref<TransferStar>& s : *layer.stars)
        if (s && orderOf(s->NowStarData().get()) == order) s->SetAnimationEffect(true);
    for (const engine::Ref<TransferLine>& l : *layer.lines)
        if (l && orderOf(l->NowStarData().get()) == order) l->SetAnimationLineShow(true);
}

// Plays one tick of the reveal. The counters hold the state between ticks: nowShowStarIndex is the
// order last shown, and nowShowBigStarIndex is the layer for StarMore or the count of extra ticks
// for StarLess.
void TransferStarControl::ShowStarAnimation() {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__ShowStarAnimation_Void__Delegate", this);
    const int count1 = int(AllSmallStars.size());
    switch (LevelType()) {
        case TransferLevelType::StarMin: {
            const int i = nowShowStarIndex++;
            // With 3 stars the ticks show orders 1, 2 and 3, and the fourth tick finishes.
            if (count1 < i + 1) return FinishAnimation(false);
            DrawStarAnimationLine(LayerOf(0), i + 1);
            return;
        }
        case TransferLevelType::StarLess:
            ++nowShowStarIndex;
            // After the small stars, one more tick passes for each big star, though the big stars
            // are hidden at that time. With 3 small and 2 big stars, ticks 4 and 5 show nothing
            // new and tick 6 finishes.
            if (nowShowBigStarIndex == int(AllBigStars.size())) return FinishAnimation(false);
            DrawStarAnimationLine(LayerOf(0), nowShowStarIndex);
            if (count1 < nowShowStarIndex) ++nowShowBigStarIndex;
            return;
        case TransferLevelType::StarMore: {
            // The value 3 is set after the last layer is through, so the finish comes one tick
            // after that.
            if (nowShowBigStarIndex > 2) return FinishAnimation(false);
            const int atStart = nowShowBigStarIndex;
            if (nowShowBigStarIndex == 0) DrawStarAnimationLine(LayerOf(0), ++nowShowStarIndex);
            // When layer 0 has run out, order 1 of the next layer is shown in the same tick. With
            // 2 stars in layer 0, the third tick raises the index to 3, finds no such star and
            // moves on to layer 1.
            if (count1 < nowShowStarIndex && atStart == 0) {
                nowShowBigStarIndex = 1;
                nowShowStarIndex = 1;
                DrawStarAnimationLine(LayerOf(1), 1);
            } else if (nowShowBigStarIndex == 1) {
                DrawStarAnimationLine(LayerOf(1), ++nowShowStarIndex);
            }
            // An empty layer 1 is passed within one tick: the index is 1, which is already above a
            // size of 0, so layer 2 begins at once.
            if (int(AllSmallStars1.size()) < nowShowStarIndex && nowShowBigStarIndex == 1) {
                nowShowBigStarIndex = 2;
                nowShowStarIndex = 1;
                DrawStarAnimationLine(LayerOf(2), 1);
            } else if (nowShowBigStarIndex == 2) {
                DrawStarAnimationLine(LayerOf(2), ++nowShowStarIndex);
            }
            if (int(AllSmallStars2.size()) < nowShowStarIndex && nowShowBigStarIndex == 2) {
                nowShowStarIndex = 0;
                nowShowBigStarIndex = 3;
            }
            return;
        }
        case TransferLevelType::StarMax:
            DrawStarAnimationLine(LayerOf(0), ++nowShowStarIndex);
            // Checked after drawing: with 3 stars the fourth tick looks for order 4, finds none
            // and finishes, asking for a redraw from the server's data.
            if (count1 < nowShowStarIndex) return FinishAnimation(true);
            return;
    }
}

void TransferStarControl::FinishAnimation(bool redrawAfter) {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__FinishAnimation_Boolean_Void__Delegate", this, redrawAfter);
    nowShowStarIndex = 0;
    nowShowBigStarIndex = 0;
    // Stops FixedUpdate from playing further ticks; the tween started next runs without it.
    bShowAnimation = false;
    ShowTextureEffect(redrawAfter);
}

// Grows the backgrounds back to full size within one second. If either background is missing,
// neither the tween nor the end callback is set up.
void TransferStarControl::ShowTextureEffect(bool redrawAfter) {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__ShowTextureEffect_Boolean_Void__Delegate", this, redrawAfter);
    if (!StarBg || !TransferBg6Parent) return;
    // StarLess still has its big stars to show and StarMax its chart to redraw; for the other
    // types nothing is left to do after the tween.
    const bool withCallback = redrawAfter || LevelType() == TransferLevelType::StarLess;
    engine::Ref<TweenScale> tween = TweenScale::Begin(StarBg->gameObject(), 1.0f, engine::Vector3(1.0f, 1.0f, 1.0f));
    if (tween) {
        // Begin can hand back the tween already on the object, so the callbacks of an earlier
        // reveal are dropped first; otherwise the end would run more than once.
        tween->onFinished.clear();
        if (withCallback) {
            // The tween can outlast the control, so the callback holds a Ref and tests it before
            // the call.
            engine::Ref<TransferStarControl> self(this);
            tween->AddOnFinished(EventDelegate([self] {
                if (self) self->OnTextureEffectEnd();
            }));
        }
    }
    if (LevelType() == TransferLevelType::StarMore)
        TweenScale::Begin(TransferBg6Parent, 1.0f, engine::Vector3(1.0f, 1.0f, 1.0f));
}

// Runs when the background tween is done and shows what the reveal held back: the big stars for
// StarLess, the true chart state for StarMax.
void TransferStarControl::OnTextureEffectEnd() {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__OnTextureEffectEnd_Void__Delegate", this);
    if (LevelType() == TransferLevelType::StarLess) {
        Show(bigStarBg5, true);
        Show(bigStarParent, true);
    } else if (LevelType() == TransferLevelType::StarMax) {
        // A failing redraw leaves the chart as the animation left it.
        try {
            // Replaces the forced lit looks with those of the server's lists. False asks for no
            // further reveal.
            SetData(TransferLevel, false);
        } catch (const std::exception& e) {
            engine::LogWarningF("transfer chart redraw after the reveal failed: {}", e.what());
        }
    }
}

// ---------------------------------------------------------------- step backgrounds of transfer 7

void TransferStarControl::LoadTransfer6Bg() {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__LoadTransfer6Bg_Void__Delegate", this);
    engine::Ref<MediumTransfer> page = GetComponentInParent<MediumTransfer>();
    // The level is asked from the page because SetData may not have run yet when Awake calls this.
    // Pages of other levels have no step backgrounds to load.
    if (!page || page->TransferLevelData() != int(TransferLevelType::StarMore)) return;
    const Pad_TransferData* td = Pad_TransferData::Get();
    const RoleInfo* role = Role();
    const Pad_TransferData::LevelStepMap* charts = td ? td->NotSelectTransferStar() : nullptr;
    // Minus one for the same reason as in SetData: the chart lies under the level before the one
    // to reach.
    const Chart* chart = charts ? charts->Find(int(TransferLevelType::StarMore) - 1) : nullptr;
    if (!chart || !role) return;
    for (const auto& [s, stars] : *chart) {
        // Steps 1, 2 and 3 map to the left, middle and right holder; a step outside them has no
        // holder and is skipped.
        engine::Ref<UITexture> holder = s == 1 ? StarBgLeft : s == 2 ? StarBgMid : s == 3 ? StarBgRight : engine::Ref<UITexture>();
        if (!holder) continue;
        // Career 2 and step 1 give "transferstar_2_7_1".
        DynamicUIManager::LoadTexture(common::StringFormat::Format("transferstar_{0}_{1}_{2}", role->CAREER, 7, s), holder,
                                      nullptr, false, nullptr);
        // Transparent rather than inactive, so that ShowTransfer6Bg has only to raise the alpha
        // for lit steps.
        holder->SetAlpha(0.0f);
    }
}

// Reveals and places the background of each step whose big star is lit. Steps that are not in the
// list are not touched, so they keep the transparency set on loading.
void TransferStarControl::ShowTransfer6Bg(const std::vector<int32_t>* litBigSteps) {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__ShowTransfer6Bg_List_Void__Delegate", this, litBigSteps);
    if (!litBigSteps) return;
    for (int32_t s : *litBigSteps) {
        engine::Ref<UITexture> holder = s == 1 ? StarBgLeft : s == 2 ? StarBgMid : s == 3 ? StarBgRight : engine::Ref<UITexture>();
        if (!holder) continue;
        // A holder whose texture has not arrived stays transparent here; the next draw of the
        // chart tries again.
        if (holder->mainTexture()) holder->SetAlpha(1.0f);
        if (!NowTransferData) continue;
        auto it = tansfer6BgPos.find(NowTransferData->CAREER);
        if (it == tansfer6BgPos.end()) continue;
        // Each step has its own place per career: step 1 takes BgPos, step 2 BgPos1 and step 3
        // BgPos2. No other step gets this far, because it has no holder.
        holder->transform()->SetLocalPosition(s == 1 ? it->second.BgPos : s == 2 ? it->second.BgPos1 : it->second.BgPos2);
    }
}
