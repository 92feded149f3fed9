#pragma once
// What the task data reaches of the tutorial layer above it, through the framework's
// interfaces: the elf-predict data, the guide, the prediction effect and the chapter banner.
// Each does nothing while its object is absent.
#include <functional>

namespace tasktutorial {

void CheckTutorial(bool force);
void UpdateElfState();
void SetCurDoTask(int taskId);
void SetLastSubmitTask(int taskId);
int TrustValue();
void SetTrustValue(int value);
void CheckSucc(int req, int trust);
int GetTaskSubmitNum();
void ShowEffect1();
void ShowEffect3(std::function<void()> onClose);
void SetChapter(int taskId);

}  // namespace tasktutorial
