#pragma once
// What the instance selection panel's cards read of the operator activities: whether a kind of
// instance drops double today. Start-up calls the installer.
void InstallInstancePanelLinks();
