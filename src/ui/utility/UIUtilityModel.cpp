// The look of a character for the UI model builders, from the records the server sends.
#include <string>
#include <vector>

#include "common/NumberFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_wing_show.h"
#include "hotfix/Hook.h"
#include "protocol/proto/cross.pb.h"
#include "protocol/proto/new_server.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIUtilityHost.h"
#include "world/entity/ModelEquipInfo.h"

namespace {

// The SUB_TYPE values of item rows that ItemStep acts on; a row with another subtype leaves the
// model as it was.
enum SubTypes : int32_t {
    kRightWeapon = 100,
    kLeftWeapon = 110,
    kClothes = 200,
    kLegGuard = 310,
    kShoes = 400,
    kHelmet = 1500,
    kWing = 1900,
    kFashionShow = 8100,
};

// Switches by which the GetModelEquipInfo overloads differ in what ItemStep may change. They
// default to false, so a caller names just the ones it turns on.
struct Rules {
    bool shoesAndLegs = false;  // 400 and 310 dress the body too
    // Lets an item of subtype 8100 take its style from the fashion row whose ITEM_SHOW is the
    // item's id.
    bool fashionShowItems = false;
    bool fullFashion = false;  // types 7, 8, 10, 11 besides the basic four
};

// Copies the row's STYLE into the slot its TYPE selects. Types 1 and 10 both write the right
// weapon, so with full set the one applied later wins. A type without a case changes nothing.
void ApplyFashion(ModelEquipInfo& m, const T_base_fashion& f, bool full) {
    switch (f.TYPE) {
        case 2: m.ClothStyle = f.STYLE; break;
        case 1: m.RightWeaponStyle = f.STYLE; break;
        case 3: m.ToufaStyle = f.STYLE; break;
        case 4: m.WingsStyle = f.STYLE; break;
        default:
            if (!full) break;
            if (f.TYPE == 7) m.LeftWeaponStyle = f.STYLE;
            else if (f.TYPE == 8) m.GloveStyle = f.STYLE;
            else if (f.TYPE == 10) m.RightWeaponStyle = f.STYLE;
            else if (f.TYPE == 11) m.WarSoul = f.STYLE;
            break;
    }
}

// True when the id is in the model-show table (tails and gloves by range).
bool ModelShowStep(ModelEquipInfo& m, int32_t id) {
    const auto* t = LoadConfigManager::ModelShowContainer;
    // A table that is not loaded counts as "not found", so callers that fall back on ItemStep
    // still try the id as an item.
    if (!t || !t->dic.ContainsKey(id)) return false;
    // An id in the table but outside both ranges changes no slot and still returns true, which
    // keeps such callers from looking it up as an item. For example, 115000 sets the tail and
    // 135000 the glove.
    if (id >= 110000 && id < 120000) m.TailStyle = id;
    else if (id >= 130000 && id < 140000) m.GloveStyle = id;
    return true;
}

// Sets at most one slot from the item's row, and none when the id has no row. Slots are simply
// overwritten, so of two items for the same slot the later in the caller's list wins.
void ItemStep(ModelEquipInfo& m, int32_t id, const Rules& r) {
    const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(id));
    if (!row) return;
    switch (row->SUB_TYPE) {
        case kClothes: m.ClothStyle = row->STYLE; return;
        case kHelmet: m.ToufaStyle = row->STYLE; return;
        case kLeftWeapon: m.LeftWeaponStyle = row->STYLE; return;
        case kRightWeapon: m.RightWeaponStyle = row->STYLE; return;
        case kWing: m.WingsStyle = row->STYLE; return;
        case kShoes:
        case kLegGuard:
            // Shoes and leg guards share ClothStyle with clothes. With the switch on, whichever of
            // the three comes last in the list decides the body, so the order of the ids matters.
            if (r.shoesAndLegs) m.ClothStyle = row->STYLE;
            return;
        case kFashionShow:
            if (!r.fashionShowItems) return;
            // Searches by ITEM_SHOW, the item's id, and not by the fashion row's own ID as
            // FashionStep does. The first matching row is used, and passing false limits it to
            // fashion types 1 to 4.
            if (const auto* f = LoadConfigManager::FashionContainer)
                for (const auto& fr : f->list)
                    if (fr.ITEM_SHOW == id) {
                        ApplyFashion(m, fr, false);
                        return;
                    }
            return;
        default: return;
    }
}

// An id missing from the fashion table leaves the model untouched, which is why callers can pass
// equipment ids through here as well. The dictionary test spares the walk over the list for those
// ids.
void FashionStep(ModelEquipInfo& m, int32_t id, bool full) {
    const auto* f = LoadConfigManager::FashionContainer;
    if (!f || !f->dict.ContainsKey(id)) return;
    for (const auto& fr : f->list)
        if (fr.ID == id) {
            ApplyFashion(m, fr, full);
            return;
        }
}

// Gives 0 when the table is not loaded or has no row for the wing.
int32_t WingModel(int32_t wingId) {
    const auto* t = LoadConfigManager::WingShowContainer;
    const T_base_wing_show* w = t ? t->GetWingData(wingId) : nullptr;
    return w ? w->MODEL_ID : 0;
}

// Text that does not read as an integer becomes 0 instead of an error, so a bad piece still yields
// a value for its place.
int32_t Lenient(std::string_view s) { return common::NumberFormat::ParseInt32(s).value_or(0); }

// Cuts at commas and keeps empty pieces: "5,,7" gives "5", "" and "7", and an empty text gives one
// empty piece. ParseGloveExtra relies on this, as it picks pieces by position. The views point
// into s, so its text must outlive them.
std::vector<std::string_view> Pieces(std::string_view s) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(',', start);
        out.push_back(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos) break;
        start = p + 1;
    }
    return out;
}

// Equipment ids, then fashion ids, of a facade record.
ModelEquipInfo FromFacade(int32_t car, int32_t sex, const Com::Message::PlayerFacadeMsg& face) {
    ModelEquipInfo m;
    m.Job = car;
    m.Sex = sex;
    // Set before the id lists are read, so a wing item or a wing fashion among them replaces this
    // model.
    m.WingsStyle = WingModel(face.wingid());
    const Rules r{.shoesAndLegs = true};
    auto one = [&](int32_t id) {
        // An id found in the model-show table is not tried as an item, but the fashion step runs
        // either way.
        if (!ModelShowStep(m, id)) ItemStep(m, id, r);
        FashionStep(m, id, false);
    };
    for (int32_t id : face.equipidlist()) one(id);
    // Fashion comes after equipment so that it wins where both fill the same slot; swapping the
    // two loops would show the equipment instead.
    for (int32_t id : face.fashionidlist()) one(id);
    return m;
}

}  // namespace

// The first piece is both the glove's id and the index of the piece that holds its level:
// "2,10,35" gives gloveId 2 and, from piece 2, level 35. With fewer than three pieces the result
// keeps its defaults.
UIUtility::GloveExtra UIUtility::ParseGloveExtra(std::string_view strValue) {
    CORV_HOTFIX_HOOK(UIUtility::GloveExtra, "__UIUtility__ParseGloveExtra_String_GloveExtra__Delegate", nullptr,
                     strValue);
    const auto p = Pieces(strValue);
    GloveExtra g;
    if (p.size() < 3) return g;
    g.gloveId = Lenient(p[0]);
    // The id comes from received text, so it is checked against the number of pieces before it
    // serves as an index. Out of range, the id is kept and the level stays at its default.
    if (g.gloveId > 0 && g.gloveId < int32_t(p.size())) g.level = Lenient(p[size_t(g.gloveId)]);
    return g;
}

ModelEquipInfo UIUtility::GetModelEquipInfo(const Com::Message::OpenActRankDataMsg& datamsg) {
    CORV_HOTFIX_HOOK(ModelEquipInfo, "__UIUtility__GetModelEquipInfo_OpenActRankDataMsg_ModelEquipInfo__Delegate", nullptr,
                     &datamsg);
    const auto& first = datamsg.firstmsg();
    ModelEquipInfo m;
    m.Job = first.career();
    m.Sex = first.gender();
    // A copy, because extra data with key 1 appends further ids. Those come after the base
    // equipment and so override it slot by slot.
    std::vector<int32_t> ids(first.equipidlist().begin(), first.equipidlist().end());
    // The extras set wings, tail and glove before the ids are applied below, so an item or fashion
    // for the same slot takes precedence over them.
    for (const auto& e : datamsg.extraldatamap()) {
        switch (e.key()) {
            case 1:
                for (std::string_view p : Pieces(e.strvalue())) ids.push_back(Lenient(p));
                break;
            case 2:
                // A wing without a row leaves WingsStyle alone, whereas the tail and glove cases
                // write 0 when their host callback is not installed.
                if (const auto* t = LoadConfigManager::WingShowContainer)
                    if (const auto* w = t->GetWingData(e.value())) m.WingsStyle = w->MODEL_ID;
                break;
            case 3: m.TailStyle = UIUtilityHost::TailModel ? UIUtilityHost::TailModel(e.value()) : 0; break;
            case 4: {
                const GloveExtra g = ParseGloveExtra(e.strvalue());
                m.GloveStyle = UIUtilityHost::GloveModel ? UIUtilityHost::GloveModel(g.gloveId, g.level) : 0;
                break;
            }
            default: break;
        }
    }
    const Rules r{};
    // Unlike the facade overloads, this one skips the model-show table and lets shoes and leg
    // guards pass without effect, but it accepts the full set of fashion types.
    for (int32_t id : ids) {
        ItemStep(m, id, r);
        FashionStep(m, id, true);
    }
    return m;
}

// Reads equipment alone under the default rules: no fashion ids, no model-show lookup, and shoes
// or leg guards do not change the body.
ModelEquipInfo UIUtility::GetModelEquipInfo(const Com::Message::BasePlayerMsg& data) {
    CORV_HOTFIX_HOOK(ModelEquipInfo, "__UIUtility__GetModelEquipInfo_BasePlayerMsg_ModelEquipInfo__Delegate", nullptr, &data);
    ModelEquipInfo m;
    m.Job = data.career();
    m.Sex = data.gender();
    for (int32_t id : data.equipidlist()) ItemStep(m, id, Rules{});
    return m;
}

// The map's value tells how to read its key: 1 is a model-show id, 0 an item id, and entries with
// other values are passed over. A null map still gives a model with its job and sex set.
ModelEquipInfo UIUtility::GetModelEquipInfo(int32_t sex, int32_t carr, const common::OrderedMap<int32_t, int32_t>* eqps) {
    CORV_HOTFIX_HOOK(ModelEquipInfo, "__UIUtility__GetModelEquipInfo_Int32_Int32_Dictionary_ModelEquipInfo__Delegate",
                     nullptr, sex, carr, eqps);
    ModelEquipInfo m;
    m.Job = carr;
    m.Sex = sex;
    if (!eqps) return m;
    const Rules r{.fashionShowItems = true};
    for (const auto& [id, kind] : *eqps) {
        if (kind == 1) ModelShowStep(m, id);
        else if (kind == 0) ItemStep(m, id, r);
    }
    return m;
}

// Either list may be null and is then skipped. Fashion runs last, with the full set of types, so
// it overrides equipment in a shared slot.
ModelEquipInfo UIUtility::GetModelEquipInfo(int32_t sex, int32_t carr, const std::vector<int32_t>* eqps,
                                            const std::vector<int32_t>* fashion) {
    CORV_HOTFIX_HOOK(ModelEquipInfo, "__UIUtility__GetModelEquipInfo_Int32_Int32_List_List_ModelEquipInfo__Delegate",
                     nullptr, sex, carr, eqps, fashion);
    ModelEquipInfo m;
    m.Job = carr;
    m.Sex = sex;
    const Rules r{.shoesAndLegs = true, .fashionShowItems = true};
    if (eqps)
        for (int32_t id : *eqps)
            if (!ModelShowStep(m, id)) ItemStep(m, id, r);
    if (fashion)
        for (int32_t id : *fashion) FashionStep(m, id, true);
    return m;
}

// This message nests career and gender in its player part and the ids in its facade part;
// FromFacade treats both as it does for the other facade overloads.
ModelEquipInfo UIUtility::GetModelEquipInfo(const Com::Message::S_SHOW_PLAYER_INFO& msg) {
    CORV_HOTFIX_HOOK(ModelEquipInfo, "__UIUtility__GetModelEquipInfo_S_SHOW_PLAYER_INFO_ModelEquipInfo__Delegate", nullptr,
                     &msg);
    return FromFacade(msg.playermsg().career(), msg.playermsg().gender(), msg.playerfacademsg());
}

ModelEquipInfo UIUtility::GetModelEquipInfo(const Com::Message::S_GET_CROSS_SINGLE_FIRST& msg) {
    CORV_HOTFIX_HOOK(ModelEquipInfo, "__UIUtility__GetModelEquipInfo_S_GET_CROSS_SINGLE_FIRST_ModelEquipInfo__Delegate",
                     nullptr, &msg);
    return FromFacade(msg.carr(), msg.sex(), msg.facadeinfo());
}

// Takes the career first and the sex second, the opposite of the overloads that begin with sex and
// carr. Both are int32_t, so the compiler will not notice a swap.
ModelEquipInfo UIUtility::GetModelEquipInfo(int32_t car, int32_t sex, const Com::Message::PlayerFacadeMsg& face) {
    CORV_HOTFIX_HOOK(ModelEquipInfo, "__UIUtility__GetModelEquipInfo_Int32_Int32_PlayerFacadeMsg_ModelEquipInfo__Delegate",
                     nullptr, car, sex, &face);
    return FromFacade(car, sex, face);
}

// Returns a copy, so the caller can change the result without touching the list it passed.
std::vector<int32_t> UIUtility::IlistToList(const std::vector<int32_t>& list) {
    CORV_HOTFIX_HOOK(std::vector<int32_t>, "__UIUtility__IlistToList_List_List__Delegate", nullptr, list);
    return list;
}
