#pragma once

/// Tells the HUD how to open the airship, offline-earnings and unlock popups with their arguments.
void RegisterPopupArguments();
