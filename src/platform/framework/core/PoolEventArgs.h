#pragma once

#include <any>

namespace Framework {

/// The base of the records that travel through the `EventPool`; a record's type is its id.
struct PoolEventArgs {
  /// Whoever fired the record, if it said so.
  std::any Sender;
};

int NextEventId();

/// The process-wide id of a record type.
template <class TArgs>
int EventIdOf() {
  static const int id = NextEventId();
  return id;
}

}  // namespace Framework
