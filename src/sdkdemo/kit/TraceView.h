#pragma once

#include "platform/sdk/trace/TraceList.h"

namespace Marlo::Hesk::Demo {

/// Draws the trace list. That is never trimmed, so only the entries near the view are laid out.
class TraceView {
public:
    static TraceView& Get() { return Runtime::Service<TraceView>(); }

    void OnGUI(float width);
    /// Empties the list.
    void Clear();

private:
    void MeasureNewEntries(float width);

    std::vector<float> m_tops{0};  ///< Where each entry begins, and last where the list ends.
};

}  // namespace Marlo::Hesk::Demo
