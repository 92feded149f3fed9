#pragma once
// The hooks the login and role screens provide: their tips, the wait and enter buttons, the
// role step's panel parent, and the head pictures.
void InstallLoginLinks();
