#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Bake {

using Path = std::filesystem::path;

/// One file of the content folder.
struct Source {
    Path file;         ///< Where to read it.
    std::string name;  ///< Relative to the content folder, as in "Art/Kitchen.sheet.svg".

    /// The name without `suffix`, which it must end with.
    std::string Stem(std::string_view suffix) const { return name.substr(0, name.size() - suffix.size()); }
};

/// A piece of work that makes some assets. Jobs run in parallel, and only when their inputs have changed.
struct Job {
    std::vector<std::string> outputs;  ///< Relative to the assets folder.
    std::string inputs;                ///< Everything that the outputs depend on. Only its hash is kept.
    /// Writes each output below `folder`, where their parent folders exist. Throws when it cannot.
    std::function<void(const Path& folder)> run;
    bool isWorthCaching = true;
};

/// Turns one kind of source into assets. A new kind is a subclass, and a line in `StandardBakers.cpp`.
class Baker {
public:
    virtual ~Baker() = default;

    virtual bool Accepts(const Source& source) const = 0;

    /// Reads the source and says what to make of it. This runs on every bake, so leave slow work to the jobs.
    /// Throws when the source is broken; the caller adds the file's name to the message.
    virtual std::vector<Job> Plan(const Source& source) const = 0;

    /// Raise this when a change to the baker's code changes what it makes, or the cache hands out old results.
    virtual int Version() const { return 1; }
};

}  // namespace Bake
