#pragma once
// Sets what the task layer's tips reach above it (the role's growth suggestions).
void InstallTaskScreenLinks();
