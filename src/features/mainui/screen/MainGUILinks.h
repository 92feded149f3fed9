#pragma once
// Sets the hooks through which the layers below reach the main screen.
void InstallMainGUILinks();
