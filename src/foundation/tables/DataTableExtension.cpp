/*
 * Starts table loads by name and turns comma-separated text into lists, vectors, rectangles and
 * colors. For a load, the part of the name before the underscore picks the row class, while the
 * whole name picks the asset. The readers of a fixed size share `ParseNumbers`, which checks the
 * count and converts the pieces, so each of them only has to put the numbers in place.
 */
#include "foundation/tables/DataTableExtension.h"

#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>

#include "foundation/Constants.h"
#include "foundation/tables/DRAchievement.h"
#include "foundation/tables/DRAudio.h"
#include "foundation/tables/DRCard.h"
#include "foundation/tables/DRCommodity.h"
#include "foundation/tables/DRMagicStoreKeeper.h"
#include "foundation/tables/DRPurchaser.h"
#include "foundation/tables/DRShop.h"
#include "foundation/tables/DRUIForm.h"
#include "foundation/util/AssetUtility.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "platform/framework/core/FrameworkLog.h"

namespace Halvora::DataTableExtension {
namespace {

using Framework::DataTableStore;
using Framework::FrameworkLog;

using Loader = void (DataTableStore::*)(Framework::DataTableRequest);

// A class cannot be looked up by its name at run time, so each loadable row class is listed here
// with its own instance of the loader. A row class without an entry is refused by `LoadDataTable`
// with a warning.
const std::map<std::string, Loader> LoadersByRowClass = {
    {"DRAchievement", &DataTableStore::LoadDataTable<DRAchievement>},
    {"DRAudio", &DataTableStore::LoadDataTable<DRAudio>},
    {"DRCard", &DataTableStore::LoadDataTable<DRCard>},
    {"DRCharactor", &DataTableStore::LoadDataTable<DRCharactor>},
    {"DRCommodity", &DataTableStore::LoadDataTable<DRCommodity>},
    {"DRMagicStoreKeeper", &DataTableStore::LoadDataTable<DRMagicStoreKeeper>},
    {"DRPurchaser", &DataTableStore::LoadDataTable<DRPurchaser>},
    {"DRShop", &DataTableStore::LoadDataTable<DRShop>},
    {"DRUIForm", &DataTableStore::LoadDataTable<DRUIForm>},
};

// Converts the first `Count` pieces and ignores the rest: for a count of 2, "1,2,3" gives 1 and 2.
template <std::size_t Count, class T = float>
std::array<T, Count> ParseNumbers(std::string_view text) {
  const auto pieces = Util::Split(text, DataSplitSeparators);
  // Must come before the loop, which indexes the pieces without a check of its own.
  if (pieces.size() < Count) throw std::invalid_argument("too few numbers");
  std::array<T, Count> numbers{};
  for (std::size_t i = 0; i < Count; ++i) numbers[i] = Util::ParseNumber<T>(pieces[i]);
  return numbers;
}

}  // namespace

// "Shop_A" gives the row class `DRShop` and the variant "A", and "Shop" gives the same class with
// an empty variant. Both refusals return before the store is called, so they start no load.
void LoadDataTable(DataTableStore& store, const std::string& dataTableName, Framework::LoadType loadType,
                   Framework::UserData userData) {
  const auto parts = Util::Split(dataTableName, '_');
  // One underscore at most: "Shop_A_B" has three parts and is refused.
  if (dataTableName.empty() || parts.size() > 2) {
    FrameworkLog::Warning("Data table name is invalid.");
    return;
  }

  const std::string rowClass = std::string(DataRowClassPrefixName).append(parts.front());
  const auto loader = LoadersByRowClass.find(rowClass);
  if (loader == LoadersByRowClass.end()) {
    FrameworkLog::Warning("Can not get data row type with class name '{0}'.", rowClass);
    return;
  }

  (store.*loader->second)({.DataTableName = dataTableName,
                           .Variant = std::string(parts.size() > 1 ? parts[1] : ""),
                           .AssetName = AssetUtility::GetDataTableAsset(dataTableName, loadType),
                           .Priority = Constant::AssetPriority::DataTableAsset,
                           .UserData = std::move(userData)});
}

const Framework::DataTable<DRCharactor>* GetCharactors(const DataTableStore& store) {
  return store.GetDataTable<DRCharactor>();
}

// Takes as many numbers as there are, unlike the readers below, and empty text is an empty list
// instead of an error.
std::vector<int> ParseIntArray(std::string_view text) {
  std::vector<int> numbers;
  if (text.empty()) return numbers;
  for (const auto piece : Util::Split(text, DataSplitSeparators)) {
    numbers.push_back(Util::ParseNumber<int>(piece));
  }
  return numbers;
}

Engine::Vec2 ParseVector2(std::string_view text) {
  const auto [x, y] = ParseNumbers<2>(text);
  return {x, y};
}

Engine::Vec3 ParseVector3(std::string_view text) {
  const auto [x, y, z] = ParseNumbers<3>(text);
  return {x, y, z};
}

Engine::Vec4 ParseVector4(std::string_view text) {
  const auto [x, y, z, w] = ParseNumbers<4>(text);
  return {x, y, z, w};
}

Engine::Quat ParseQuaternion(std::string_view text) {
  const auto [x, y, z, w] = ParseNumbers<4>(text);
  // The text has w last, but the quaternion is built with w first.
  return {w, x, y, z};
}

// The rectangle is built from two corners, so the size is added to the first: "10,20,30,40" gives
// (10, 20) and (40, 60).
Engine::Rect ParseRect(std::string_view text) {
  const auto [x, y, width, height] = ParseNumbers<4>(text);
  return {{x, y}, {x + width, y + height}};
}

Engine::Color ParseColor(std::string_view text) {
  const auto [red, green, blue, alpha] = ParseNumbers<4>(text);
  return {red, green, blue, alpha};
}

// Reads the channels as bytes and scales them to the range of `ParseColor`: 255 becomes 1 and 51
// becomes 0.2.
Engine::Color ParseColor32(std::string_view text) {
  const auto [red, green, blue, alpha] = ParseNumbers<4, std::uint8_t>(text);
  return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
}

}  // namespace Halvora::DataTableExtension
