/*
 * Launch wraps the states in a shared runner, lists it and runs their OnInit. The list holds weak
 * pointers, so a machine's life is up to its owner, and Update clears out the expired ones.
 */
#include "platform/framework/state/StateMachineManager.h"

namespace Framework {

std::shared_ptr<StateRunner> StateMachineManager::Launch(std::string name,
                                                         std::vector<std::unique_ptr<StateBase>> states) {
  auto runner = std::make_shared<StateRunner>(std::move(name), std::move(states));
  m_Runners.push_back(runner);
  runner->InitStates();
  return runner;
}

void StateMachineManager::Update(float elapseSeconds, float realElapseSeconds) {
  std::erase_if(m_Runners, [](const auto& runner) { return runner.expired(); });
  // States create machines, which then wait for the next frame.
  for (std::size_t index = 0, count = m_Runners.size(); index < count; ++index) {
    // The lock keeps the runner alive if a state destroys its own machine during the update.
    if (const auto runner = m_Runners[index].lock()) runner->Update(elapseSeconds, realElapseSeconds);
  }
}

}  // namespace Framework
