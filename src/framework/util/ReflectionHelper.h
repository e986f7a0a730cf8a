#pragma once

#include "framework/Orvin.h"

namespace Orvin::ReflectionHelper {

/// A registered class by its full or its short name; null when there is none.
const TypeInfo* GetType(std::string_view name);
/// The class's own fields, then those of each base in turn.
std::vector<const FieldInfo*> GetAllFields(const TypeInfo* type);

}  // namespace Orvin::ReflectionHelper
