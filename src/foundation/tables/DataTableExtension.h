#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/DRCharactor.h"
#include "platform/engine/scene/Math.h"
#include "platform/framework/data/DataTableStore.h"
#include "platform/framework/resource/ResourceLoader.h"

namespace Halvora::DataTableExtension {

inline constexpr char DataSplitSeparators = ',';
inline constexpr char DataTrimSeparators = '"';
inline constexpr std::string_view DataRowClassPrefixName = "DR";

/// Starts loading the table "Name" or "Name_Variant" into rows of the class `DRName`; the event pool tells
/// the outcome. A name that fits no row class is only logged.
void LoadDataTable(Framework::DataTableStore& store, const std::string& dataTableName,
                   Framework::LoadType loadType, Framework::UserData userData = {});

/// Null before the table is loaded.
const Framework::DataTable<DRCharactor>* GetCharactors(const Framework::DataTableStore& store);

/// These read numbers separated by commas, and throw `std::invalid_argument` for too few or for other text.
std::vector<int> ParseIntArray(std::string_view text);
Engine::Vec2 ParseVector2(std::string_view text);
Engine::Vec3 ParseVector3(std::string_view text);
Engine::Vec4 ParseVector4(std::string_view text);
/// In the order x, y, z, w.
Engine::Quat ParseQuaternion(std::string_view text);
/// In the order x, y, width, height.
Engine::Rect ParseRect(std::string_view text);
/// Red, green, blue and alpha from 0 to 1.
Engine::Color ParseColor(std::string_view text);
/// Red, green, blue and alpha from 0 to 255.
Engine::Color ParseColor32(std::string_view text);

}  // namespace Halvora::DataTableExtension
