#include "framework/util/ObjectHelper.h"

namespace ObjectHelper {

using namespace Engine;

std::string ToString(const TypeInfo& type, Instance instance) {
    std::string dump = fmt::format("[{0}: ", FullTypeName(type.CppType()));
    Writer writer;
    for (const FieldInfo* field : type.Fields()) {
        const Json value = field->Write(instance, writer);
        // A text in a field of another type is how the writer describes an object or an asset.
        const bool isObject = value.IsString() && field->ValueType() != typeid(std::string);
        dump += fmt::format("{0}=>{1} ,", field->Name(),
                            value.IsNull() ? ""
                            : isObject     ? value.AsString()
                                           : value.Dump());
    }
    return dump + "]";
}

}  // namespace ObjectHelper
