/*
 * Checks the text helpers, which need no world or fixture: Format with its number styles and
 * placeholders, the log's treatment of braces, the CSV reader and the JSON codec. The tests give
 * exact inputs and compare the whole text, value or error that comes out.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/host/Log.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/text/CsvReader.h"
#include "platform/framework/text/Format.h"
#include "platform/framework/text/JsonCodec.h"

namespace Framework {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(Format, WritesNumbersInEachStyle) {
  // Halves round away from zero, judged by the decimal digits: 1.005 lies slightly below that
  // value in binary and still gives 1.01. P multiplies by 100 before rounding, so 0.0005 becomes
  // 0.05 and then 0.1%. A result that rounds to zero loses its minus sign.
  const struct {
    const char* pattern;
    double value;
    const char* text;
  } cases[] = {
      {"{0:f2}S", 3.5, "3.50S"},
      {"{0:f2}", 0.125, "0.13"},
      {"{0:f2}", 1.005, "1.01"},
      {"{0:f2}", 9.999, "10.00"},
      {"{0:f2}", 0.005, "0.01"},
      {"{0:f2}", -0.004, "0.00"},
      {"{0:f2}", 1e-9, "0.00"},
      {"{0:F0}", -2.5, "-3"},
      {"{0:f1}", 1e17, "100000000000000000.0"},
      {"X{0:P0}", 1.25, "X125%"},
      {"{0:P0}", 0, "0%"},
      {"{0:P1}", 0.0005, "0.1%"},
      {"{0}", 0.1 + 0.2, "0.3"},
      {"{0}", 1.5e20, "1.5E+20"},
      {"{0}", 750000000, "750000000"},
      {"{0}", -0.0, "0"},
      {"{0:f2}", -Infinity, "-Infinity"},
  };
  for (const auto& [pattern, value, text] : cases) EXPECT_EQ(Format(pattern, value), text);
  // The integer has more digits than a double can hold exactly, so it must not pass through one.
  EXPECT_EQ(Format("{0} {1}", 0.15f * 100, std::int64_t{639346608000000001}), "15 639346608000000001");
}

TEST(Format, FillsPlaceholdersByNumberAndKeepsTheRest) {
  // Doubled braces stand for one: {{{2}}} is a brace, argument 2 and a brace.
  EXPECT_EQ(Format("{1}{0}{1} {{0}} {{{2}}}", "a", 7, true), "7a7 {0} {True}");
  EXPECT_EQ(Format("{1} {x} {} {-1} } {0", "a"), "{1} {x} {} {-1} } {0");
  // Inserted text is not searched for placeholders again.
  EXPECT_EQ(Format("{0}{1}", "{1}", "b"), "{1}b");
}

TEST(FrameworkLog, LeavesPlainTextAloneAndReportsOnlyFatalLinesAsFaults) {
  const Engine::Log::Capture log;
  // Without arguments the text is not a pattern; otherwise the closing }} would shrink to one
  // brace.
  FrameworkLog::Error(R"({"a":{"b":1}})");
  FrameworkLog::Fatal("row {0}", 3);
  EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, R"({"a":{"b":1}})"));
  EXPECT_EQ(log.Faults(), std::vector<std::string>{"row 3"});
}

TEST(CsvReader, KeepsWhatStandsInQuotes) {
  using Cells = std::vector<std::string>;
  // Covers empty first and last cells, a comma, doubled quotes and a line break inside quotes, a
  // blank line, and a quote mark within an unquoted cell. The last record never closes its quote,
  // so reading it throws.
  CsvReader reader(",1,\"25,50\",\"say \"\"hi\"\"\",\r\n\n\"two\nlines\",5\" nail\n\"open");
  EXPECT_EQ(reader.ReadRecord(), (Cells{"", "1", "25,50", "say \"hi\"", ""}));
  EXPECT_EQ(reader.ReadRecord(), (Cells{"two\nlines", "5\" nail"}));
  EXPECT_THROW(reader.ReadRecord(), std::runtime_error);
  EXPECT_FALSE(CsvReader("\r\n").ReadRecord());
}

TEST(JsonCodec, WritesOnlyWhatReadsBack) {
  using Amounts = std::vector<double>;
  const double largest = std::numeric_limits<double>::max();
  // JSON has no infinity or NaN, so infinities become the largest double of their sign, and
  // Infinity - Infinity, a NaN, becomes 0.
  const std::string text = JsonCodec::ToJson(Amounts{0.1, Infinity, -Infinity, Infinity - Infinity});
  EXPECT_EQ(JsonCodec::ToObject<Amounts>(text), (Amounts{0.1, largest, -largest, 0}));
  // \xC3 opens a two-byte UTF-8 character whose second byte is missing.
  EXPECT_NO_THROW(JsonCodec::Parse(JsonCodec::Write("cut \xC3")));
}

TEST(JsonCodec, RefusesDamagedTexts) {
  for (const char* text : {"", "[1,", "[\"one\"]", "[1e999]"}) {
    EXPECT_THROW(JsonCodec::ToObject<std::vector<double>>(text), JsonError) << text;
  }
  // The brackets match, so it is the depth of nesting that gets refused.
  EXPECT_THROW(JsonCodec::Parse(std::string(100000, '[') + std::string(100000, ']')), JsonError);
}

}  // namespace
}  // namespace Framework
