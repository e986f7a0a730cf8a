#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

/// Data that many objects share: a texture, a clip, a template, a table of settings. Held by `shared_ptr`.
///
/// A reflected asset needs no loader: it is a `.json` file whose "type" names its class.
class Asset : public Object {
public:
    /// The last step of its path, unless it was given another name.
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// Empty for an asset made at run time.
    const std::string& ResourcePath() const { return m_path; }

    std::string Describe() const override;

    /// Runs once the fields have been read from content. Throwing here rejects the file.
    virtual void OnLoaded() {}

private:
    friend class ResourceCache;

    std::string m_name;
    std::string m_path;
    std::vector<std::shared_ptr<Asset>> m_dependencies;
};

/// A shipped `.txt` or `.csv` file.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text = {}, std::string file = {})
        : m_text(std::move(text)), m_file(std::move(file)) {}

    const std::string& Text() const { return m_text; }
    /// Its path with its ending, as a message names the file; for one made at run time, what `Describe` gives.
    std::string File() const { return m_file.empty() ? Describe() : m_file; }

private:
    std::string m_text;
    std::string m_file;
};

}  // namespace Engine
