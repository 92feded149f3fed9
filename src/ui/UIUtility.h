#pragma once
// The shared UI helpers: label styles, text, number and time formatting, quality colours,
// attribute texts and combat power, name checks, reward lists, owned-item checks, model
// looks, item slots and render queues. One static class; its sources live in ui/utility/,
// one per group. The quality tables stay inline here so that the config tables, which the
// UI layer sits above, can use them without linking against this layer.
//
// Several helpers keep static storage and return containers that UIUtility owns and
// overwrites on the next call: use such a result at once. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/GameTexts.h"
#include "common/OrderedMap.h"
#include "common/StringFormat.h"
#include "config/tables/extras/ItemQuality.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"

class UILabel;
class UIGrid;
class UIScrollView;
class UISprite;
class UIWidget;
class UIRoot;
class FontParm;
class AttControl;
class AttUiControl;
struct ConfigStringDataBase;
struct T_base_fighter_property;
struct ModelEquipInfo;
class BaseItemInfo;
class GuiBagItem;
struct baseSkillInfo;
namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine
namespace common {
class DateTime;
}
namespace Com::Message {
class OpenActRankDataMsg;
class BasePlayerMsg;
class PlayerFacadeMsg;
class S_SHOW_PLAYER_INFO;
class S_GET_CROSS_SINGLE_FIRST;
}  // namespace Com::Message

class UIUtility {
public:
    // --- Label styles -------------------------------------------------------------------
    // One of the 71 named styles (any letter case); an unknown name only switches the
    // effect and the gradient off.
    static void ChangeFontStyle(UILabel& lab, std::string_view style);
    // Copies a preset onto a label; nothing for a missing label or preset.
    static void TransfromFont(UILabel* lab, const FontParm* font);
    // The preset "a1".."a23" (any case); Font_A1 for every other name.
    static const FontParm& GetFontParm(std::string_view fontName);
    // Start-up: the style calls of the widget helpers below this layer.
    static void InstallWidgetServices();

    // --- Text, number and time formatting -----------------------------------------------
    template <class... A>
    static std::string Format(std::string_view format, const A&... args);
    // The one-, two- and three-value forms, each with its slot (the template hands them over);
    // the four-value form runs as compiled.
    static std::string Format(std::string_view format, const common::FormatArg& arg0);
    static std::string Format(std::string_view format, const common::FormatArg& arg0, const common::FormatArg& arg1);
    static std::string Format(std::string_view format, const common::FormatArg& arg0, const common::FormatArg& arg1,
                              const common::FormatArg& arg2);
    static std::string ConvertToSpecNum(std::string_view temp, std::string_view prefix);
    static std::string tansformTxt(std::string_view group, std::string_view key);
    static std::string GetHtmlText(std::string_view grp, std::string_view key);
    static std::string GarbageFreeString(std::string_view sb);
    static int32_t mbcs_length(std::string_view text);
    // A flat JSON object of string members; keys and values are escaped.
    static std::string ConvertToJSON(const common::OrderedMap<std::string, std::string>* t);
    static std::string strGetFormatTime(const common::DateTime& d);
    static std::string FormatTotalSeconds(uint32_t totalSeconds, bool isIntgDay);
    static std::string FormatTotalSeconds2(uint32_t totalSeconds);
    static std::string FormatTotalSeconds3(uint32_t totalSeconds);
    static std::string FormatTotalDay(int32_t totalSeconds);
    static std::string FormatTotalDay2(int32_t totalSeconds);
    static std::string get_time(uint32_t sec);
    static const std::string& get00to100(uint32_t num);
    static const std::string& Get0To99(uint32_t num);
    static std::string FormatNum(std::string_view str, int32_t after);
    static std::string FormatNum(int32_t index, int32_t bit);
    static std::string FormatNum(int64_t index, int32_t bit);
    static std::string FormatNum2(int64_t index, int32_t bit);
    static std::string NumToTenThousand(int32_t num);
    static std::string NumToPercentage(int32_t num, int32_t maxnum);
    static std::string Show_item(const BagItem& bagitem, std::string_view name, uint32_t yb);
    static std::string CreatShowItemTIP(uint32_t tpid, std::string_view name);

    // --- Quality colours and names ------------------------------------------------------
    static std::string GetColor(int32_t ownCnt, int32_t needCnt);
    static std::string GetItemColorbyQual(int32_t qual) {
        CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetItemColorbyQual_Int32_String__Delegate", nullptr, qual);
        return ItemQuality::Colour(qual, ItemQuality::Colours::Name);
    }
    // Colour markup of quality 1..7; "" for any other quality.
    static std::string GetItemTipsColorbyQual(int32_t qual) {
        CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetItemTipsColorbyQual_Int32_String__Delegate", nullptr, qual);
        return ItemQuality::Colour(qual, ItemQuality::Colours::Tips);
    }
    static std::string GetChatItemColorbyQual(int32_t qual) {
        CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetChatItemColorbyQual_Int32_String__Delegate", nullptr, qual);
        return ItemQuality::Colour(qual, ItemQuality::Colours::Chat);
    }
    static std::string GetItemQualColorName(int32_t qual);
    static std::string GetItemQualBgColorName(int32_t qual);
    static std::string GetItemQualFuYinColorName(int32_t qual);
    static std::string GetItemQualFont(std::string_view qual);
    static std::string GetPartnerColorByStar(int32_t star);
    // The language text "qual_<quality>" of group "common".
    static std::string GetQualLab(int32_t qual) {
        CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetQualLab_Int32_String__Delegate", nullptr, qual);
        return ItemQuality::Label(qual);
    }
    static std::string GetQualWhole(int32_t qual) {
        CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetQualWhole_Int32_String__Delegate", nullptr, qual);
        return common::GameTexts::Language("common", "qual2_" + std::to_string(qual));
    }
    static bool GetItemDebris(int32_t subtype);
    static inline const std::array<int32_t, 7> DebrisSubType = {9300, 9400, 9200, 9100, 13011, 13002, 13016};
    // The first six characters as RRGGBB, alpha 1; none (logged) for fewer than six
    // hexadecimal digits.
    static std::optional<engine::Color> HexToColor(std::string_view hex);

    // --- Attributes and combat power ----------------------------------------------------
    using AttMap = common::OrderedMap<int32_t, float>;
    using AttIntMap = common::OrderedMap<int32_t, int32_t>;
    static AttMap GetAtt(const std::vector<ConfigStringDataBase>* pro, int32_t modulus);
    static AttMap GetAtt(std::string_view pro);
    static common::OrderedMap<int32_t, std::vector<int32_t>> GetAttByThreeGroup(std::string_view pro);
    // The shared result, overwritten by the next call.
    static const AttMap& GetFinalAtt(const std::vector<ConfigStringDataBase>* pro,
                                     const std::vector<ConfigStringDataBase>* nextPro, bool minusFlag);
    static const AttMap& GetFinalAtt(const AttMap* pro, const AttMap* nextPro, bool minusFlag);
    static std::string GetAttStrByKey(int32_t key, float value);
    static std::string GetAttStrByData(const T_base_fighter_property* data, float value, bool force);
    static std::string GetAttStrForcePer(const T_base_fighter_property* data, int32_t value);
    static int32_t GetCpmbpt(const AttMap* dic);
    static int32_t GetCpmbpt(const AttIntMap* dic);
    // Pairs of (attribute id, value): pet attributes and protocol value records.
    static int32_t GetCpmbpt(const std::vector<std::pair<int32_t, int32_t>>* dic);
    static int32_t GetOneAttCombtp(int32_t key, int32_t val);
    static void SetAttControls(const AttMap* dic, const std::vector<AttControl*>& controls, bool showIcon,
                               UIGrid* grid, UIScrollView* view, const AttMap* next);
    static std::string GetAttName(int32_t id);
    static std::string GetSpeicalAttName(int32_t id);
    static std::string GetAttDes(std::string_view id);
    static std::string GetAttIconName(int32_t id);
    static std::string GetAttColor(int32_t group, int32_t attKey, int32_t attValue);
    static std::string GetBagPadStr(std::string_view str);
    static std::string GetSkillName(uint32_t skid);
    static std::string GetSkillDesc(uint32_t skid);
    static std::string GetSkillDescCludeParam(uint32_t skid);
    static std::string GetSkillPanelTxt(std::string_view txt);
    static std::string GetContentSkill(const void* data_, bool bAtt_) {
        CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetContentSkill_Void_Boolean_String__Delegate", nullptr, data_,
                         bAtt_);
        (void)data_, (void)bAtt_;
        return {};
    }
    static inline const T_base_fighter_property* _combptProperty = nullptr;

    // --- Name check, day counts, small utilities ----------------------------------------
    static int32_t verify(std::string_view name, uint32_t max_length, uint32_t tp);
    static bool IsSameDay(int32_t tm);
    static int32_t GetCurCreateDay();
    static bool isOneNumber(double value);
    static std::vector<int32_t>& NewArray(std::vector<int32_t>& arr, int32_t start, int32_t end);
    static inline bool beginAutoGame = false;
    static inline bool beginUnderPalaceAutoGame = false;

    // --- Item lists from reward strings ------------------------------------------------
    // "id,count" entries joined by ";"; null, "" and "0" mean no items (none). Entries with
    // another field count are skipped; numbers that do not read are logged and skipped.
    // Shared result (the same list and items while the groups are unchanged).
    static const std::vector<BagItemPtr>* GetListItemByStr(const std::vector<ConfigStringDataBase>* groups);
    // A new list; the caller gives the items back (BagItemEntity::Release).
    static std::optional<std::vector<BagItemPtr>> GetListItemByStr(std::string_view text);
    // One slot per group or entry; malformed ones stay empty.
    static std::optional<std::vector<std::unique_ptr<BaseItemInfo>>> GetItemByString(
        const std::vector<ConfigStringDataBase>* groups);
    static std::optional<std::vector<std::unique_ptr<BaseItemInfo>>> GetItemByString(std::string_view text);
    // The ids of the first group (numbers, else texts), counts 1; none when it has none.
    static std::optional<std::vector<std::unique_ptr<BaseItemInfo>>> GetItemIdByString(
        const std::vector<ConfigStringDataBase>* groups);
    // Shared result of pooled records.
    static const std::vector<BaseItemInfo*>* GetTempBaseItemInfoList(const std::vector<ConfigStringDataBase>* groups);
    static const std::vector<BaseItemInfo*>* GetTempBaseItemInfoList(std::string_view text);
    static std::vector<std::optional<baseSkillInfo>> GetSkillByString(std::string_view text);
    static std::vector<int32_t> GetEqpsFromStr(std::string_view text);
    static std::string GetItemNameByItemId(int32_t id);
    // Typed reward entries through ClanData.GetBagItem; empty entries skipped. The text form
    // gives the caller the items; the group form's shared list gives back its previous items
    // on each call.
    static std::vector<BagItemPtr> GetRechargeInfo(std::string_view text);
    static const std::vector<BagItemPtr>& GetRechargeInfo(const std::vector<ConfigStringDataBase>& groups);

    // --- Owned items and amount texts ---------------------------------------------------
    static bool HasEngouchItem(int32_t tpid, int32_t cnt);
    // Every entry owned in its count (a null list: nothing to pay). The forms with `itemId` stop
    // at the first short entry and give its id (else 0); they run as compiled, the plain forms
    // carry their slots.
    static bool HasEngouchItem(const std::vector<BagItemPtr>* items);
    static bool HasEngouchItem(const std::vector<BaseItemInfo*>* items);
    static bool HasEngouchItem(const std::vector<BagItemPtr>* items, int32_t* itemId);
    static bool HasEngouchItem(const std::vector<BaseItemInfo*>* items, int32_t* itemId);
    static bool CheckGetEnoutgItem(const std::vector<BagItemPtr>* items);
    static bool CheckGetEnoutgItem(const std::vector<BaseItemInfo*>* items);
    static std::string GetOwnItemStr(int32_t tpid, int32_t needCnt, std::string_view symbol);
    static bool GetOwnItemBool(int32_t tpid, int32_t needCnt);
    static std::string GetSuitBagItemNum(int64_t num);
    static std::string GetPrintfString(std::string_view txt, const std::vector<std::string>& t);
    static int32_t GetEqpCpmbpt(const AttIntMap* dic);

    // --- Model looks -------------------------------------------------------------------
    static ModelEquipInfo GetModelEquipInfo(const Com::Message::OpenActRankDataMsg& datamsg);
    static ModelEquipInfo GetModelEquipInfo(const Com::Message::BasePlayerMsg& data);
    // Ids by kind: 0 an item id, 1 a model-show id.
    static ModelEquipInfo GetModelEquipInfo(int32_t sex, int32_t carr, const common::OrderedMap<int32_t, int32_t>* eqps);
    static ModelEquipInfo GetModelEquipInfo(int32_t sex, int32_t carr, const std::vector<int32_t>* eqps,
                                            const std::vector<int32_t>* fashion);
    static ModelEquipInfo GetModelEquipInfo(const Com::Message::S_SHOW_PLAYER_INFO& msg);
    static ModelEquipInfo GetModelEquipInfo(const Com::Message::S_GET_CROSS_SINGLE_FIRST& msg);
    static ModelEquipInfo GetModelEquipInfo(int32_t car, int32_t sex, const Com::Message::PlayerFacadeMsg& face);
    static std::vector<int32_t> IlistToList(const std::vector<int32_t>& list);
    // The glove entry of a ranking record ("id,...,level at position id"): both 0 with fewer
    // than three pieces; the level 0 when the id is no position.
    struct GloveExtra {
        int32_t gloveId = 0;
        int32_t level = 0;
    };
    static GloveExtra ParseGloveExtra(std::string_view strValue);

    // --- Generated lists and small UI helpers -------------------------------------------
    // Cell i shows item i (hidden past the items or for a null item); `require` marks what
    // the player lacks; `num` gets the own/need texts. The array form opens the item tip on tap.
    static void SetItem(const std::vector<BaseItemInfo*>* items, const std::vector<engine::Ref<GuiBagItem>>& cells,
                        UIGrid* grid, const std::vector<engine::Ref<UILabel>>* num, bool showInsideNum, bool require);
    static void SetItem(const std::vector<BagItemPtr>* items, const std::vector<engine::Ref<GuiBagItem>>& cells,
                        UIGrid* grid, const std::vector<engine::Ref<UILabel>>* num, bool showInsideNum, bool require);
    static void SetItemAndName(const std::vector<BagItemPtr>* items, const std::vector<engine::Ref<GuiBagItem>>& cells,
                               UIGrid* grid, const std::vector<engine::Ref<UILabel>>* num,
                               const std::vector<engine::Ref<UILabel>>* names, bool showInsideNum, bool require);
    static void SetItemNoLabes(const std::vector<BagItemPtr>* items, const std::vector<engine::Ref<GuiBagItem>>& cells,
                               UIGrid* grid);
    static void OnClickGuiBagItem(GuiBagItem& cell);
    static void SetAttUiControl(const AttMap* cur, const AttMap* next, AttUiControl& control, bool showNextAttName,
                                bool useSpecialName);
    static void GeneratePrefabs(int32_t count, engine::Ref<engine::GameObject> prefab,
                                engine::Ref<engine::Transform> parent, bool show, int32_t starCnt);
    static void GeneratePrefab(int32_t count, engine::Ref<engine::GameObject> prefab,
                               engine::Ref<engine::Transform> parent, UIGrid* grid, bool show);
    // One shown copy under parent (scale 1, position 0) and its component T, or none.
    template <class T, class G = engine::GameObject>
    static engine::Ref<T> GenerateOneActivePrefab(engine::Ref<G> prefab, engine::Ref<engine::Transform> parent) {
        engine::Ref<G> go = InstantiateShown(prefab, parent);
        return go ? go->template GetComponent<T>() : engine::Ref<T>();
    }
    static engine::Ref<engine::GameObject> InstantiateShown(engine::Ref<engine::GameObject> prefab,
                                                            engine::Ref<engine::Transform> parent);
    static void SetSelectPos(engine::Ref<engine::Transform> tsf, engine::Ref<engine::GameObject> sp);
    static void AdjustBg(engine::Ref<UIRoot> root, const std::vector<engine::Ref<UIWidget>>* bg);
    static std::vector<engine::Ref<GuiBagItem>> Creatckbag(engine::Ref<GuiBagItem> templateBg,
                                                           engine::Ref<engine::Transform> tf, int32_t column,
                                                           float width);
    static std::vector<engine::Ref<GuiBagItem>> CreateGuiBagItems(engine::Ref<GuiBagItem> templateBg,
                                                                  engine::Ref<engine::Transform> tf, int32_t column,
                                                                  float width);
    static std::string GetHeadWord(int32_t value, std::string_view addSigh);
    static std::string HeadIconName(int32_t sex, int32_t carr);
    static void SetIcon(UISprite& sprite, int32_t sex, int32_t carr);
    // Insertion sort, highest index first, stable.
    template <class T, class F>
    static void DirectSortNoParam(std::vector<T>& list, F getSortIndex) {
        for (size_t i = 1; i < list.size(); ++i) {
            size_t j = i;
            while (j > 0 && getSortIndex(list[j - 1]) < getSortIndex(list[j])) {
                std::swap(list[j - 1], list[j]);
                --j;
            }
        }
    }
    template <class T, class F>
    static void DirectSort(std::vector<T>& list, F getSortIndex, const std::vector<int32_t>& recs) {
        DirectSortNoParam(list, [&](const T& v) { return getSortIndex(v, recs); });
    }

    // --- Render queues ------------------------------------------------------------------
    static void SetUiRenderQueue(engine::Ref<engine::GameObject> parent);
    // Loads a particle effect into the UI under parent (layer 23, own render queues); the
    // effect's entity id.
    static int32_t DownLoadEffect(std::string effectName, engine::Ref<engine::Transform> parent, engine::Vector3 scale);

    // --- Shared scratch and caches (main thread; reused by every call) -----------------
    // The text builder of the Format operations, and the one of FormatTotalSeconds3.
    static std::string sBuilder;
    static std::string FormatTotalSecondBuilder;
    // "00".."200" for get00to100 and "0".."99" for Get0To99: empty until first asked, then kept.
    static std::vector<std::string> cachedoubleTime;
    static std::vector<std::string> cacheNum;
    // The characters a name may not contain (verify's pattern).
    static constexpr std::u32string_view RegExp =
        U"`~!@#$%^&*()+=|{}':;,\\[].<>/?！￥…（）—【】‘；：”“’。，、？";
    // SetUiRenderQueue's particle materials with their former queues; emptied before and after each use.
    static std::vector<std::pair<std::shared_ptr<engine::Material>, int>> ResetSortList;
    // GetRechargeInfo's result, handed back to the item pool on the next call.
    static std::vector<BagItemPtr> itemList;

private:
    static std::vector<BaseItemInfo*>& TempList();
};

#include "common/StringFormat.h"

template <class... A>
std::string UIUtility::Format(std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) >= 1 && sizeof...(A) <= 3) {
        return Format(format, common::FormatArg(args)...);
    } else {
        sBuilder = common::StringFormat::Format(format, args...);
        return sBuilder;
    }
}
