#pragma once

#include "bake/Baker.h"

namespace Bake {

/// The job that writes these bytes as they are.
Job CopyJob(const std::string& output, const std::string& bytes);

/// Ships a source as it is. It accepts everything but the style folder, so it comes last.
class CopyBaker : public Baker {
public:
    bool Accepts(const Source& source) const override;
    std::vector<Job> Plan(const Source& source) const override;
};

}  // namespace Bake
