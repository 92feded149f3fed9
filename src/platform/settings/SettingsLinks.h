#pragma once
// The hooks the system settings provide to the connection: automatic selling and the settings
// applied on entry.
void InstallSettingsLinks();
