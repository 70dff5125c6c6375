/*
 * Opens the gift offer through the HUD's shared instance; while there is none, a tap only writes
 * the log line.
 */
#include "simulation/buttons/SceneButtonPurchaserPackage.h"

#include "platform/framework/core/FrameworkLog.h"
#include "ui/main/UI_Main.h"

void SceneButtonPurchaserPackage::OnClick(Halvora::Game::ShopGame&) {
  Framework::FrameworkLog::Error("Click: SceneButtonPurchaserPackage");
  if (UI_Main::inst) UI_Main::inst->OpenGift();
}
