/*
 * Joins the typed `LoadDataTable` to the resource loader and the event pool. The template supplies
 * a callback that knows the row class; the code here runs it on the asset's text and fires a
 * record with the outcome.
 */
#include "platform/framework/data/DataTableStore.h"

#include "platform/engine/assets/Assets.h"
#include "platform/framework/core/EventPool.h"
#include "platform/framework/resource/ResourceLoader.h"

namespace Framework {

void DataTableStore::Load(const DataTableRequest& request, std::function<void(std::string_view)> addTable) {
  // The callbacks copy the request and `addTable`, because they may run after this call has
  // returned and its reference parameter is gone.
  Get<ResourceLoader>().Load(
      *this, request.AssetName, request.Priority,
      [=, this] {
        // This throws for a faulty row or a table that exists already, and then the success record
        // below is not fired.
        addTable(Engine::Assets::Current().ReadText(request.AssetName));
        Get<EventPool>().Fire(this, LoadDataTableSuccessEventArgs{{}, request});
      },
      [=, this](const std::string& error) {
        Get<EventPool>().Fire(this, LoadDataTableFailureEventArgs{{}, request, error});
      });
}

}  // namespace Framework
