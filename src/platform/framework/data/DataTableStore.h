#pragma once

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>

#include "platform/framework/core/FrameworkComponent.h"
#include "platform/framework/core/PoolEventArgs.h"
#include "platform/framework/core/UserData.h"
#include "platform/framework/data/DataTable.h"

namespace Framework {

/// Which table to load, and from where.
struct DataTableRequest {
  std::string DataTableName;
  /// Tells apart several tables of one row class; usually empty.
  std::string Variant = {};
  std::string AssetName = {};
  int Priority = 0;
  Framework::UserData UserData = {};
};

struct LoadDataTableSuccessEventArgs : PoolEventArgs, DataTableRequest {};

struct LoadDataTableFailureEventArgs : PoolEventArgs, DataTableRequest {
  /// Names the line at fault.
  std::string ErrorMessage;
};

/// The loaded data tables, by row class. A table is never replaced, so pointers to rows stay good.
class DataTableStore : public FrameworkComponent {
 public:
  /// Reads the table on a later frame; the outcome arrives through the event pool.
  template <class TRow>
  void LoadDataTable(DataTableRequest request) {
    Load(request,
         [this, variant = request.Variant](std::string_view text) { AddDataTable<TRow>(text, variant); });
  }

  /// Builds the table from its text at once. Throws for a faulty row, or when the table exists already.
  template <class TRow>
  void AddDataTable(std::string_view text, const std::string& variant = {}) {
    if (!m_Tables.try_emplace({typeid(TRow), variant}, DataTable<TRow>(text)).second) {
      throw std::runtime_error("the table is loaded already");
    }
  }

  /// The table, or null while it is not loaded.
  template <class TRow>
  const DataTable<TRow>* GetDataTable(const std::string& variant = {}) const {
    const auto found = m_Tables.find({typeid(TRow), variant});
    return found == m_Tables.end() ? nullptr : std::any_cast<DataTable<TRow>>(&found->second);
  }

  /// The row with that id, or null when there is no such row or table.
  template <class TRow>
  const TRow* GetDataRow(int id) const {
    const auto* table = GetDataTable<TRow>();
    return table ? table->GetDataRow(id) : nullptr;
  }

 private:
  void Load(const DataTableRequest& request, std::function<void(std::string_view)> addTable);

  std::map<std::pair<std::type_index, std::string>, std::any> m_Tables;
};

}  // namespace Framework
