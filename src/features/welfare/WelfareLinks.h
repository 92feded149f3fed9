#pragma once
// The offline award the tips offer and the new-server rank request of the red dots.
void InstallWelfareLinks();
