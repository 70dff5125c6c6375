/*
 * Cuts a table line into cells and turns them into values on request. Both ways of splitting fill
 * the same vector, and all reading goes through Text, which checks the index. Read adds the cell's
 * number to a parser's error.
 */
#include "foundation/tables/Cells.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "foundation/tables/DataTableExtension.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "platform/framework/text/CsvReader.h"

namespace Halvora {

using namespace DataTableExtension;

// Only invalid_argument is caught. The out_of_range that Text throws for a missing cell already
// names it and passes through unchanged.
auto Cells::Read(std::size_t cell, auto parse) const {
  try {
    return parse(Text(cell));
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument(fmt::format("cell {}: {}", cell, error.what()));
  }
}

Cells::Cells(std::string_view line) {
  for (const std::string_view cell : Util::Split(line, DataSplitSeparators)) {
    m_Cells.emplace_back(Util::Trim(cell, DataTrimSeparators));
  }
}

// The line "1,2",3 gives the two cells 1,2 and 3 here, but three cells in the public constructor.
Cells Cells::Quoted(std::string_view line) {
  auto record = Framework::CsvReader(line, DataSplitSeparators).ReadRecord();
  if (!record) throw std::invalid_argument("the line holds no cells");
  Cells cells;
  cells.m_Cells = std::move(*record);
  return cells;
}

const std::string& Cells::Text(std::size_t cell) const {
  if (cell >= m_Cells.size()) throw std::out_of_range(fmt::format("cell {} is missing", cell));
  return m_Cells[cell];
}

int Cells::Int(std::size_t cell) const {
  return Read(cell, Util::ParseNumber<int>);
}
float Cells::Float(std::size_t cell) const {
  return Read(cell, Util::ParseNumber<float>);
}
double Cells::Double(std::size_t cell) const {
  return Read(cell, Util::ParseNumber<double>);
}

bool Cells::Bool(std::size_t cell) const {
  return Read(cell, [](std::string word) {
    // Taken as unsigned char because tolower is undefined for negative values.
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (word != "true" && word != "false") throw std::invalid_argument("neither true nor false");
    return word == "true";
  });
}

// Only an empty cell is excused: "abc" still throws here but gives 0 in IntOrZero. A missing cell
// throws in both.
int Cells::OptionalInt(std::size_t cell) const {
  return Text(cell).empty() ? 0 : Int(cell);
}
int Cells::IntOrZero(std::size_t cell) const {
  return Util::TryParseNumber<int>(Text(cell)).value_or(0);
}

// Splits at the same separators as the line, so only cells from Quoted can give several entries.
std::vector<std::string> Cells::TextList(std::size_t cell) const {
  const auto entries = Util::Split(Text(cell), DataSplitSeparators);
  return {entries.begin(), entries.end()};
}

std::vector<int> Cells::IntList(std::size_t cell) const {
  return Read(cell, ParseIntArray);
}
Engine::Vec3 Cells::Vector3(std::size_t cell) const {
  return Read(cell, ParseVector3);
}

}  // namespace Halvora
