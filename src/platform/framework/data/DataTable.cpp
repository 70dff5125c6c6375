/*
 * Cuts a table's text into lines and passes the data lines to a callback, which `DataTable` uses
 * to build its rows. The first line whose callback throws ends the walk.
 */
#include "platform/framework/data/DataTable.h"

#include "platform/framework/text/Format.h"

namespace Framework {

void ForEachDataLine(std::string_view text, const std::function<void(std::string_view)>& readRow) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

  // Skipped lines are counted too, so the number in an error is the line's place in the file.
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // Taking "\r\n" as a pair counts it as one line end; either character alone also ends a line.
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
    if (line.empty() || line.starts_with('#')) continue;

    try {
      readRow(line);
    } catch (const std::exception& error) {
      throw std::runtime_error(Format("line {0} \"{1}\": {2}", number, line, error.what()));
    }
  }
}

}  // namespace Framework
