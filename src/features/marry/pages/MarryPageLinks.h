#pragma once
// The hooks the marriage pages provide to the layers below them.
void InstallMarryPageLinks();
