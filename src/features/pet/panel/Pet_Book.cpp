/*
 * Fills the pet book from the evolution chains that PetData groups by pet type. ShowPage refreshes
 * the owned kinds, borrows the grouped map, builds the drop-down list and draws the first type.
 * Picking a list entry leads through SetBookSelectAct and ResetPetByType to SetPetBook, which has
 * SortData split the chains into ids per grade and hands those ids to the slots. The list and the
 * redraw both read _config, so ShowPage must have set it before either can work.
 */
#include "features/pet/panel/Pet_Book.h"

#include <algorithm>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_pet_order.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/PetData.h"
#include "features/pet/PopupListControl.h"
#include "features/pet/panel/Pet_Book_Control.h"
#include "hotfix/Hook.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIButtonColor.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"

CORV_TYPE(Pet_Book, PageBase, engine::Field("Father", &Pet_Book::Father),
          engine::Field("TypePopControl", &Pet_Book::TypePopControl), engine::Field("CloseBtn", &Pet_Book::CloseBtn),
          engine::Field("GradeLevelBox1", &Pet_Book::GradeLevelBox1),
          engine::Field("GradeLevelBox2", &Pet_Book::GradeLevelBox2),
          engine::Field("GradeLevelBox3", &Pet_Book::GradeLevelBox3),
          engine::Field("GradeLevelBox4", &Pet_Book::GradeLevelBox4),
          engine::Method("OnClickClose", &Pet_Book::OnClickClose));

namespace {

// A chain has the grade-4 kind first and the grade-1 kind last; a shorter chain (a kind that
// evolved from fewer grades) reads its missing grades as 0, which the slots keep as "nothing".
constexpr size_t kChainLength = 4;

// Splits a chain into exactly four ids, so callers can index 0 to 3 without checking.
// "41_31_21_11" gives {41, 31, 21, 11}, "41_31" gives {41, 31, 0, 0}, and parts after the fourth
// are dropped.
std::vector<int32_t> ChainIds(const std::string& chain) {
    std::vector<int32_t> ids(kChainLength, 0);
    const std::vector<std::string> parts = config::SplitKeep(chain, '_');
    for (size_t i = 0; i < parts.size() && i < kChainLength; ++i) ids[i] = ExtensionMethods::ToInt(parts[i]);
    return ids;
}

// Keeps first-seen order, which decides the box an id lands in. The linear search suits the short
// lists of one type.
void AddOnce(std::vector<int32_t>& ids, int32_t id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

}  // namespace

void Pet_Book::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pet_Book__InitUiEvents_Void__Delegate", this);
    if (!CloseBtn) return;
    engine::Ref<Pet_Book> self(this);
    CloseBtn->onClick.push_back(EventDelegate(
        [self] {
            // The reference is tested when the click arrives, not when the handler is added,
            // because the page may be gone by then.
            if (self) self->OnClickClose();
        },
        this));
}

void Pet_Book::InitLanguage() { CORV_HOTFIX_HOOK(void, "__Pet_Book__InitLanguage_Void__Delegate", this); }

void Pet_Book::InitGameObject() { CORV_HOTFIX_HOOK(void, "__Pet_Book__InitGameObject_Void__Delegate", this); }

void Pet_Book::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pet_Book__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    // Hiding stops here: the list, the ids and the slots stay as they are until the next show
    // rebuilds them.
    if (!isShow) return;
    Init();
    PetData* data = PetData::Get();
    if (!data) {
        engine::LogError("pet book: no pet data; nothing shown");
        return;
    }
    // Must come before SetPetBook, whose slots ask PetData which kinds are owned in order to
    // choose lit or dark.
    data->InitOwnedHashSet();
    // Points into PetData's own map; the page neither copies nor frees it.
    _config = &data->GetMaxGradeDataByGrade();
    // The first type in the map's order opens the book. An empty map gives type 0, and the lookup
    // below then normally finds no rows and draws nothing.
    _petType = _config->empty() ? 0 : _config->begin()->first;
    InitSelectBook();
    if (const OrderRows* rows = _config->Find(_petType)) SetPetBook(*rows);
}

void Pet_Book::Init() {
    CORV_HOTFIX_HOOK(void, "__Pet_Book__Init_Void__Delegate", this);
    // ShowPage calls this on each show, while InitPage must run only once.
    if (!_first) return;
    InitPage();
    _first = false;
}

void Pet_Book::InitSelectBook() {
    CORV_HOTFIX_HOOK(void, "__Pet_Book__InitSelectBook_Void__Delegate", this);
    if (!TypePopControl || !_config) return;
    engine::Ref<Pet_Book> self(this);
    TypePopControl->SetPopupListControl(
        int32_t(_config->Count()),
        [self](engine::Ref<engine::GameObject> entry, bool state) {
            if (self) self->SetBookSate(entry, state);
        },
        [self](engine::Ref<engine::GameObject> entry) {
            if (self) self->SetBookSelectAct(entry);
        });
    int32_t i = 0;
    for (const auto& [type, rows] : *_config) {
        const std::string title = common::GameTexts::Language("Pet", "Type" + std::to_string(type));
        TypePopControl->SetChildTitle(i, {title, ""});
        // The entry's object name carries the type: SetBookSelectAct parses it back to a number.
        // Type 3 is stored as "3" and takes its title from the text key "Type3".
        TypePopControl->SetChildName(i, std::to_string(type));
        // The heading starts on the first entry, matching the type that ShowPage draws first.
        if (i == 0) TypePopControl->SetSelectTitle(title);
        ++i;
    }
}

void Pet_Book::SetBookSelectAct(engine::Ref<engine::GameObject> entry) {
    CORV_HOTFIX_HOOK(void, "__Pet_Book__SetBookSelectAct_GameObject_Void__Delegate", this, entry);
    if (!entry) return;
    ResetPetByType(ExtensionMethods::ToInt(entry->name()));
    engine::Ref<engine::Transform> t = entry->transform();
    engine::Ref<UILabel> first =
        t->childCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<UILabel>() : engine::Ref<UILabel>();
    // The heading copies the text of the entry's first child, so that child must hold the title
    // label.
    if (TypePopControl && first) TypePopControl->SetSelectTitle(first->text());
}

void Pet_Book::ResetPetByType(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pet_Book__ResetPetByType_Int32_Void__Delegate", this, type);
    _petType = type;
    // Also covers a call made before ShowPage has set _config; the slots then keep the previous
    // type's pets.
    const OrderRows* rows = _config ? _config->Find(type) : nullptr;
    if (!rows) {
        engine::LogErrorF("pet book: no grade-4 pets of type {}; nothing shown", type);
        return;
    }
    SetPetBook(*rows);
}

void Pet_Book::SetBookSate(engine::Ref<engine::GameObject> entry, bool state) {
    CORV_HOTFIX_HOOK(void, "__Pet_Book__SetBookSate_GameObject_Boolean_Void__Delegate", this, entry, state);
    (void)state;
    if (!entry) return;
    engine::Ref<UIButtonColor> btn = entry->GetComponent<UIButtonColor>();
    if (!btn) return;
    // Both states get the same pair of colours, a pale yellow for hover and grey otherwise, so
    // state is not needed.
    btn->hover = engine::Color(1.0f, 0.94509804f, 0.5803922f, 1.0f);
    btn->SetDefaultColor(engine::Color(0.6392157f, 0.63529414f, 0.63529414f, 1.0f));
}

void Pet_Book::SetPetBook(const OrderRows& list) {
    CORV_HOTFIX_HOOK(void, "__Pet_Book__SetPetBook_List_Void__Delegate", this, list);
    SortData(list);
    if (GradeLevelBox1) GradeLevelBox1->SetData(_grade_1_ids);
    if (GradeLevelBox2) GradeLevelBox2->SetData(_grade_2_ids);
    // Boxes beyond the ids receive 0, and ids beyond the boxes are not shown. With 3 boxes and ids
    // {31, 32}, the third box gets 0.
    for (size_t i = 0; i < GradeLevelBox3.size(); ++i)
        if (GradeLevelBox3[i]) GradeLevelBox3[i]->SetData(i < _grade_3_ids.size() ? _grade_3_ids[i] : 0);
    for (size_t i = 0; i < GradeLevelBox4.size(); ++i)
        if (GradeLevelBox4[i]) GradeLevelBox4[i]->SetData(i < _grade_4_ids.size() ? _grade_4_ids[i] : 0);
}

void Pet_Book::SortData(const OrderRows& list) {
    CORV_HOTFIX_HOOK(void, "__Pet_Book__SortData_List_Void__Delegate", this, list);
    _grade_3_ids.clear();
    _grade_4_ids.clear();
    for (const T_base_pet_order* row : list) {
        if (!row) continue;
        const std::vector<int32_t> ids = ChainIds(PetData::GetBaseString(row));
        // Grades 1 and 2 have one slot each, so the last row wins; the rows of a type are expected
        // to share these ids.
        _grade_1_ids = ids[3];
        _grade_2_ids = ids[2];
        // Chains may share a grade-3 kind. "41_31_21_11" and "42_31_21_11" give grade 3 {31} and
        // grade 4 {41, 42}.
        AddOnce(_grade_3_ids, ids[1]);
        AddOnce(_grade_4_ids, ids[0]);
    }
}

void Pet_Book::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pet_Book__OnClickClose_Void__Delegate", this);
    if (Father) Father->SetActive(false);
    // Runs the hide path of ShowPage, which returns before any of the book's data is touched.
    ShowPage(false);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
