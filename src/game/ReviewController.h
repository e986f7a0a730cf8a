#pragma once

#include <optional>

#include "engine/system/Device.h"
#include "services/Marlo.h"

namespace Marlo {

/// Brings up the store's review prompt. An error is shown to the player, and nothing is retried.
class ReviewController : public Component {
public:
    void Show();

private:
    void OnReviewInfo(const ReviewInfo& info);
    void OnLaunched(ReviewError error);
    /// Gives whether the step went well.
    static bool Report(std::string_view step, ReviewError error);

    Device* _reviewManager = nullptr;           ///< The store's review service, taken on first use.
    std::optional<ReviewInfo> _playReviewInfo;  ///< From the answer to the request until the launch has answered.
};

}  // namespace Marlo
