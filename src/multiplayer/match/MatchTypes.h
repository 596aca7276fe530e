#pragma once

namespace match {
/// Registers the match's components by name.
void registerMatchTypes();
}  // namespace match
