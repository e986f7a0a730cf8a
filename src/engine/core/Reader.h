#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Object.h"

namespace Engine {

class Asset;
class SceneObject;

/// Broken content or a broken record. The message names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Objects and assets that JSON cannot spell out. While a live object is copied they travel as indexes.
struct Handles {
    std::vector<Ref<Object>> objects;
    std::vector<std::shared_ptr<Object>> shared;
};

/// Turns values into JSON.
class Writer {
public:
    /// Without `handles`, an object is written as its description and an asset as its path.
    explicit Writer(Handles* handles = nullptr) : m_handles(handles) {}

    Json WriteReference(Object* object);
    Json WriteShared(const std::shared_ptr<Object>& object);
    Json WriteOwned(const Object* object);

private:
    Handles* m_handles;
};

/// Turns JSON into values: it knows where it is, for errors, and what references mean there.
class Reader {
public:
    enum class Mode {
        Content,  ///< An unknown member is an error.
        Record,   ///< An unknown member is ignored, and a null keeps the default.
    };
    /// Says whether an object is of the class that a reference wants.
    using Filter = bool (*)(Object&);

    /// Adds a step to the place that errors name, for as long as it lives.
    class Place {
    public:
        Place(Reader& reader, std::string step);
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        ~Place();

    private:
        Reader& m_reader;
    };

    explicit Reader(std::string file = {}, Mode mode = Mode::Content, const Handles* handles = nullptr);

    bool IsStrict() const { return m_mode == Mode::Content; }
    /// Throws a `ContentError` for the current place.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Runs `read` one step further in, and gives any `JsonError` in it that place.
    void At(std::string step, const std::function<void()>& read);

    /// Paths start from `holder`, and "/" is `top`: a template's root, or the parent of a scene's objects.
    void SetScope(SceneObject* holder, SceneObject* top);
    SceneObject* Holder() const { return m_holder; }
    /// Follows a path; `docs/authoring.md` has the forms.
    SceneObject& FindObject(std::string_view path);

    /// Finds what a `Ref` field names and gives it to `assign`; for a "#node" that waits until `Finish`.
    void ReadReference(const Json& json, const std::type_info& wanted, Filter filter,
                       const std::function<void(Object*)>& assign);
    /// An asset by its path, or an object written in place.
    std::shared_ptr<Object> ReadShared(const Json& json, const std::type_info& wanted, Filter filter);
    /// An object written in place, whose "type" may name a derived class and whose "id" lets others refer to it.
    std::unique_ptr<Object> ReadOwned(const Json& json, const std::type_info& wanted, Filter filter);

    /// Resolves the references to nodes, then tells the assets that were read that they are loaded.
    void Finish();
    /// The templates that "@" references point into; whoever was read must keep them.
    std::vector<std::shared_ptr<Asset>> TakeDependencies() { return std::move(m_dependencies); }

private:
    std::string Where() const;
    Object& FindTarget(std::string_view reference, const std::type_info& wanted, Filter filter);

    std::string m_file;
    Mode m_mode;
    const Handles* m_handles;
    std::vector<std::string> m_places;
    SceneObject* m_holder = nullptr;
    SceneObject* m_top = nullptr;
    std::map<std::string, Object*, std::less<>> m_nodes;
    std::vector<std::function<void()>> m_nodeLinks;
    std::vector<std::pair<Ref<Asset>, std::string>> m_assets;  ///< Those read so far, each with its place.
    std::vector<std::shared_ptr<Asset>> m_dependencies;
};

}  // namespace Engine
