#pragma once

#include "bake/Baker.h"

namespace Bake {

/// Merges the files in "Texts/", which hold all languages side by side, into one message table for each language
/// and the table of voices and display times.
class TextsBaker : public Baker {
public:
    bool Accepts(const Source& source) const override;
    /// The folder's first file plans for all of them.
    std::vector<Job> Plan(const Source& source) const override;
};

}  // namespace Bake
