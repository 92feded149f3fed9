/*
 * Forwards calls from the task code to tutorial objects that may not exist yet. Each function
 * looks its target up again, casts it to an interface and makes the call only if both succeed. No
 * pointer is kept between calls, so a replaced object is picked up by the next call.
 */
#include "features/task/TaskTutorialCalls.h"

#include "engine/object/Behaviour.h"
#include "ui/FeaturePadCalls.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"

namespace tasktutorial {

namespace {

// Null covers two cases: no object under this name, and an object that does not implement the
// interface.
ElfPredictDataCalls* Elf() { return dynamic_cast<ElfPredictDataCalls*>(PadDataManager::Get("ElfPredictData")); }

// The member pointer selects which tip field of the manager to read, so one lookup serves the
// effect and the banner.
template <class Calls>
Calls* TipOf(engine::Ref<engine::Behaviour> UIToolTipManager::*field) {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips || !(tips->*field)) return nullptr;
    return dynamic_cast<Calls*>((tips->*field).get());
}

}  // namespace

void CheckTutorial(bool force) {
    GUIManager* gui = GUIManager::Instance();
    if (!gui || !gui->_pad_Tutorial) return;
    if (auto* guide = dynamic_cast<TutorialCalls*>(gui->_pad_Tutorial.get())) guide->CheckTutorial(force);
}

void UpdateElfState() {
    if (ElfPredictDataCalls* e = Elf()) e->UpdateState();
}

void SetCurDoTask(int taskId) {
    if (ElfPredictDataCalls* e = Elf()) e->SetCurDoTask(taskId);
}

void SetLastSubmitTask(int taskId) {
    if (ElfPredictDataCalls* e = Elf()) e->SetLastSubmitTask(taskId);
}

int TrustValue() {
    const ElfPredictDataCalls* e = Elf();
    // 0 is returned for absent data too, so a caller cannot tell it from a real value of 0.
    return e ? e->TrustValue() : 0;
}

void SetTrustValue(int value) {
    if (ElfPredictDataCalls* e = Elf()) e->SetTrustValue(value);
}

void CheckSucc(int req, int trust) {
    if (ElfPredictDataCalls* e = Elf()) e->CheckSucc(req, trust);
}

int GetTaskSubmitNum() {
    const ElfPredictDataCalls* e = Elf();
    return e ? e->GetTaskSubmitNum() : 0;
}

void ShowEffect1() {
    if (auto* fx = TipOf<PredictEffectCalls>(&UIToolTipManager::ToolPredictEffect)) fx->ShowEffect1();
}

void ShowEffect3(std::function<void()> onClose) {
    // If the tip is absent, onClose is dropped and not run.
    if (auto* fx = TipOf<PredictEffectCalls>(&UIToolTipManager::ToolPredictEffect)) fx->ShowEffect3(std::move(onClose));
}

void SetChapter(int taskId) {
    if (auto* banner = TipOf<ChapterBannerCalls>(&UIToolTipManager::ToolChapter)) banner->SetChapter(taskId);
}

}  // namespace tasktutorial
