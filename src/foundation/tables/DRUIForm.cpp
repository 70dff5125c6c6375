/*
 * Fills a form's row from text cells or from a block of bytes. The text way gets its id from
 * `ParseDataRow`, while the block way reads the id itself.
 */
#include "foundation/tables/DRUIForm.h"

#include <stdexcept>

#include "foundation/tables/Cells.h"

void DRUIForm::Read(const Halvora::Cells& cells) {
  m_AssetName = cells.Text(3);
  m_UIGroupName = cells.Text(4);
  m_AllowMultiInstance = cells.Bool(5);
  m_PauseCoveredUIForm = cells.Bool(6);
}

void DRUIForm::ParseBytes(std::span<const std::uint8_t> bytes) {
  // Cuts the bytes it returns off the front of `bytes`, so the order of the calls below is the
  // layout of the block.
  const auto take = [&bytes](std::size_t count) {
    if (count > bytes.size()) throw std::out_of_range("the row ends early");
    const auto taken = bytes.first(count);
    bytes = bytes.subspan(count);
    return taken;
  };
  const auto takeByte = [&take]() -> std::uint32_t { return take(1).front(); };
  const auto takeText = [&] {
    std::size_t length = 0;
    // The lowest group comes first, and a byte below 0x80 ends the length: 0xAC 0x02 gives 44 + 2
    // * 128 = 300.
    for (int shift = 0; shift < 32; shift += 7) {
      const std::uint32_t group = takeByte();
      length |= (group & 0x7f) << shift;
      if (group < 0x80) break;
    }
    const auto letters = take(length);
    return std::string(letters.begin(), letters.end());
  };

  // Cleared first because the four bytes are or-ed in, and an earlier id would leave its bits
  // behind.
  m_Id = 0;
  for (int shift = 0; shift < 32; shift += 8) m_Id |= static_cast<int>(takeByte() << shift);
  m_AssetName = takeText();
  m_UIGroupName = takeText();
  m_AllowMultiInstance = takeByte() != 0;
  m_PauseCoveredUIForm = takeByte() != 0;
}
