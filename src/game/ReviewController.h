#pragma once

#include "engine/system/Device.h"
#include "services/Marlo.h"

namespace Marlo {

/// Brings up the store's review prompt. An error is shown to the player, and nothing is retried.
class ReviewController : public Component {
public:
    void Show();

private:
    void OnReviewInfo(const ReviewInfo& info);
    /// Gives whether the step went well.
    static bool Report(std::string_view step, ReviewError error);
};

}  // namespace Marlo
