/*
 * Asks the device for a review in two steps, each answered through a callback: Show sends the
 * request, OnReviewInfo launches the prompt with the answer, and OnLaunched ends the exchange.
 * Both answers pass through Report, which logs them, opens a dialog for an error and decides
 * whether the launch may follow.
 */
#include "game/ReviewController.h"

#include "ui/UIManager.h"

namespace Marlo {

REGISTER_TYPE(ReviewController, Component);

void ReviewController::Show() {
    Log::Info("### ReviewController: Android");
    if (!_reviewManager) {
        _reviewManager = &Device::Current();
    }
    _reviewManager->RequestReview(Callback<void(const ReviewInfo&)>(this, &ReviewController::OnReviewInfo));
}

void ReviewController::OnReviewInfo(const ReviewInfo& info) {
    if (Report("RequestFlowOperation", info.Error)) {
        _playReviewInfo = info;
        _reviewManager->LaunchReview(*_playReviewInfo,
                                     Callback<void(ReviewError)>(this, &ReviewController::OnLaunched));
    }
}

void ReviewController::OnLaunched(ReviewError error) {
    // Dropped whether the launch went well or not; the next Show asks for a new one.
    _playReviewInfo.reset();
    Report("LaunchFlowOperation", error);
}

bool ReviewController::Report(std::string_view step, ReviewError error) {
    const std::string message = fmt::format("### {}: {}", step, EnumName(error));
    Log::Info("{}", message);
    if (error != ReviewError::NoError) {
        UIManager::I()->Dialog().Confirm(message, [] { UIManager::I()->Dialog().Hidden(true); });
    }
    return error == ReviewError::NoError;
}

}  // namespace Marlo
