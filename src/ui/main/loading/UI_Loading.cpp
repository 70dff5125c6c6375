#include "ui/main/loading/UI_Loading.h"

#include "platform/engine/scene/World.h"
#include "platform/framework/form/FormManager.h"

void UI_Loading::Declare(Engine::Fields& fields) {
  fields.Required("BG", BG);
  fields.Operation("CompleteBG", this, &UI_Loading::CompleteBG);
}

void UI_Loading::OnInit(const Framework::UserData& userData) {
  UGui::OnInit(userData);
  BG->Object().SetSize(Engine::World::Current().ScreenSize() * Engine::Vec2(1, 2));
}

void UI_Loading::OnOpen(const Framework::UserData& userData) {
  const auto* given = Framework::As<UICardDto>(userData);
  dto = given ? *given : UICardDto{};
  m_Finished = false;
  BG->Object().SetLocalPosition({0, 1920, 0});
  BG->Restart();
}

void UI_Loading::CompleteBG() {
  // After an island upgrade nothing else closes the form.
  if (dto.isLoading == 1) UI->CloseUIForm(*this);
  m_Finished = true;
}
