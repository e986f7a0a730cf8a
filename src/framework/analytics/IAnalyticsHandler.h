/*
 * Sets out the kinds of analytics events and the interface that takes them. A caller picks a
 * member of a `StandardEvent` enum, whose type selects the `SendStandardEvent` overload and so the
 * arguments that go with it; free-form events go through `SendEvent` and `SendEvents`.
 * `AnalyticsManager` owns its handlers through this interface and repeats its calls on them. The
 * sending methods are pure virtual, so a handler has to answer every family of events, if only
 * with an empty body.
 */
#pragma once

#include "framework/Orvin.h"

namespace Orvin::Analytics {

namespace StandardEvent {

// Not among the reflected enums below, so a handler cannot look up a name for these members as it
// can for the others.
enum class User { Id, Property };
enum class Scene { ScreenVisit, CutsceneStart, CutsceneSkip };
enum class Level { GameStart, GameOver, LevelStart, LevelComplete, LevelFail, LevelQuit, LevelSkip, LevelUp };
enum class Tutorial { FirstInteraction, TutorialStart, TutorialStep, TutorialComplete, TutorialSkip };
enum class Engagement {
    PushNotificationEnable,
    PushNotificationClick,
    ChatMsgSent,
    AchievementUnlocked,
    AchievementStep,
    UserSignup
};
enum class Social { SocialShare, SocialAccept };
enum class Advertisement { AdOffer, AdStart, AdComplete, AdSkip, PostAdAction };
enum class Store { StoreOpened, StoreItemClick };
enum class IAP { IapTransaction };
enum class Item { ItemAcquired, ItemSpent };

// The lists repeat the members above and have to change with them. `VellixAnalyticsHandler`
// derives the event's name from the member's, so renaming a member also renames the event that it
// writes.
REFLECT_ENUM(Scene, ScreenVisit, CutsceneStart, CutsceneSkip)
REFLECT_ENUM(Level, GameStart, GameOver, LevelStart, LevelComplete, LevelFail, LevelQuit, LevelSkip, LevelUp)
REFLECT_ENUM(Tutorial, FirstInteraction, TutorialStart, TutorialStep, TutorialComplete, TutorialSkip)
REFLECT_ENUM(Engagement, PushNotificationEnable, PushNotificationClick, ChatMsgSent, AchievementUnlocked,
             AchievementStep, UserSignup)
REFLECT_ENUM(Social, SocialShare, SocialAccept)
REFLECT_ENUM(Advertisement, AdOffer, AdStart, AdComplete, AdSkip, PostAdAction)
REFLECT_ENUM(Store, StoreOpened, StoreItemClick)
REFLECT_ENUM(IAP, IapTransaction)
REFLECT_ENUM(Item, ItemAcquired, ItemSpent)

}  // namespace StandardEvent

using Parameters = Json::Members;

/// What an item event and a purchase tell about the thing that changed hands.
struct Transaction {
    std::string Context;
    float Amount = 0;  ///< For a purchase, the price.
    std::string ItemId;
    std::string ItemType;
    std::string Level;
    std::string TransactionId;
};

/// Somewhere that analytics events go.
class IAnalyticsHandler {
public:
    using Text = const std::string&;

    // Handlers are owned and deleted through pointers to this interface, which needs a virtual
    // destructor.
    virtual ~IAnalyticsHandler() = default;

    virtual void SendEvent(Text actionName) = 0;
    /// `value` is none, a bool, a number, a text or any JSON.
    virtual void SendEvent(Text actionName, Text key, const Json& value = {}) = 0;
    virtual void SendEvents(Text actionName, const Parameters& parameters) = 0;

    // This overload and the next differ only in the enum's type. The enums are scoped and do not
    // convert to one another, so a call cannot slip into the wrong family.
    virtual void SendStandardEvent(StandardEvent::Scene kind, Text key, const Parameters& parameters) = 0;
    virtual void SendStandardEvent(StandardEvent::Level kind, Text key, const Parameters& parameters) = 0;
    // `VellixAnalyticsHandler` uses `index` for `TutorialStep` alone, and in the next overload for
    // `AchievementStep` alone.
    virtual void SendStandardEvent(StandardEvent::Tutorial kind, int index, Text key, const Parameters& parameters) = 0;
    virtual void SendStandardEvent(StandardEvent::Engagement kind, int index, Text key,
                                   const Parameters& parameters) = 0;
    virtual void SendStandardEvent(StandardEvent::Social kind, Text shareType, Text network, Text senderId,
                                   Text recipientId, const Parameters& parameters) = 0;
    virtual void SendStandardEvent(StandardEvent::Advertisement kind, bool isRewarded, Text network, Text placementId,
                                   const Parameters& parameters) = 0;
    // `type` is text, but `VellixAnalyticsHandler` takes only the name of a `StoreType` member.
    virtual void SendStandardEvent(StandardEvent::Store kind, Text type, const Parameters& parameters, Text itemId,
                                   Text itemName) = 0;
    // `currencyType` is bound in the same way to the members of `AcquisitionType`.
    virtual void SendStandardEvent(StandardEvent::Item kind, Text currencyType, const Transaction& transaction,
                                   float balance, const Parameters& parameters) = 0;
    virtual void SendStandardEvent(StandardEvent::IAP kind, const Transaction& transaction,
                                   const Parameters& parameters) = 0;
    virtual void SendStandardEvent(StandardEvent::User kind, Text name, Text property) = 0;
};

}  // namespace Orvin::Analytics
