/*
 * Keeps the player's texts by key and fills them from dictionaries. `LoadDictionary` has the
 * resource loader call back, the helper parses the text and adds each entry through
 * `AddRawString`, and the event pool carries the outcome. The store also installs itself as the
 * lookup for text keys when it is created.
 */
#include "platform/framework/data/LocalizationStore.h"

#include <stdexcept>

#include "platform/engine/assets/Assets.h"
#include "platform/engine/widgets/TextFields.h"
#include "platform/framework/core/EventPool.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/resource/ResourceLoader.h"

namespace Framework {

void LocalizationStore::OnCreate() {
  // The lookup belongs to a service of the world, so it holds a handle that it can test, not a
  // bare pointer to this store.
  Engine::World::Current().Service<Engine::TextKeys>().lookup =
      [store = Engine::Handle(*this)](std::string_view key) -> std::optional<std::string> {
    // Asking first keeps `GetString` from logging a warning and returning the key as if it were a
    // text.
    if (!store || !store->HasRawString(key)) return std::nullopt;
    return store->GetString(key);
  };
}

void LocalizationStore::LoadDictionary(DictionaryRequest request) {
  Get<ResourceLoader>().Load(
      *this, request.AssetName, request.Priority,
      [=, this] {
        if (!m_Helper) throw std::logic_error("no localization helper is set");
        const std::string text = Engine::Assets::Current().ReadText(request.AssetName);
        // Clears a refusal left by an earlier call, which would otherwise be blamed for this
        // failure.
        m_Refused.reset();
        if (!m_Helper->ParseDictionary(*this, text, request.UserData)) {
          // A refused key explains the failure by itself; without one, the helper stopped for a
          // reason of its own.
          if (m_Refused) {
            throw std::runtime_error(
                Format("the key '{0}' is empty or given twice, and the dictionary stops there", *m_Refused));
          }
          throw std::runtime_error("the dictionary cannot be parsed; the log says why");
        }
        Get<EventPool>().Fire(this, LoadDictionarySuccessEventArgs{{}, request});
      },
      [=, this](const std::string& error) {
        Get<EventPool>().Fire(this, LoadDictionaryFailureEventArgs{{}, request, error});
      });
}

bool LocalizationStore::AddRawString(std::string key, std::string value) {
  // The first text given for a key stays. The key is copied into the map, not moved, so that it is
  // still whole when it is recorded as refused.
  if (!key.empty() && m_Strings.try_emplace(key, std::move(value)).second) return true;
  m_Refused = std::move(key);
  return false;
}

std::string LocalizationStore::GetString(std::string_view key) const {
  if (const auto found = m_Strings.find(key); found != m_Strings.end()) return found->second;
  FrameworkLog::Warning("The dictionary has no key '{0}'.", key);
  // Returning the key makes a missing text show up on screen as its key.
  return std::string(key);
}

}  // namespace Framework
