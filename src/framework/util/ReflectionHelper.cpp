/*
 * Looks up reflected types by name and lists their fields, the most derived class first.
 */
#include "framework/util/ReflectionHelper.h"

namespace Orvin::ReflectionHelper {

// "Game.UI.Panel" is looked up as "Panel". Without a separator, npos + 1 wraps to 0 and the whole
// name is kept.
const TypeInfo* GetType(std::string_view name) { return TypeInfo::Find(name.substr(name.find_last_of(":.") + 1)); }

std::vector<const FieldInfo*> GetAllFields(const TypeInfo* type) {
    if (!type) {
        return {};
    }
    const std::vector<const FieldInfo*> inherited = GetAllFields(type->Base());
    std::vector<const FieldInfo*> fields = type->Fields();
    // Relies on `Fields()` starting with the inherited fields, as many as the recursive call
    // returned. They are cut from the front and put back at the end in the order of that call.
    fields.erase(fields.begin(), fields.begin() + std::ssize(inherited));
    fields.insert(fields.end(), inherited.begin(), inherited.end());
    return fields;
}

}  // namespace Orvin::ReflectionHelper
