/*
 * Turns each family of events into a name and a flat list of parameters, and hands both to the
 * service, which appends them to its file. The standard overloads build the parameters that belong
 * to their kind and leave the rest to `SendStandard`, which derives the name and adds the caller's
 * extras. Free-form events skip that step and keep the name they were given. Only the keyed
 * `SendEvent` touches shared state, the `parameters` member, and it does so under the mutex; the
 * others work on lists of their own.
 */
#include "framework/analytics/VellixAnalyticsHandler.h"

#include "framework/extensions/StringExtensions.h"
#include "framework/util/EnumHelper.h"

namespace Orvin::Analytics {
namespace {

// The caller names the amount because the same field is an "amount" for an item and a "price" for
// a purchase. Empty fields are sent as well.
Parameters Describe(const Transaction& transaction, const std::string& amountName) {
    return {{"transaction_context", transaction.Context},
            {amountName, transaction.Amount},
            {"item_id", transaction.ItemId},
            {"item_type", transaction.ItemType},
            {"level", transaction.Level},
            {"transaction_id", transaction.TransactionId}};
}

}  // namespace

using namespace StandardEvent;

// Takes `arguments` by value, so that the extras can be added without touching the caller's list.
template <class Kind>
void VellixAnalyticsHandler::SendStandard(Kind kind, Parameters arguments, const Parameters& extra) const {
    const std::string name = EnumExtensions<Kind>::GetEnumString(static_cast<int>(kind));
    if (!name.empty()) {
        // The extras follow the event's own parameters, and equal keys are not merged here.
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        m_service.Send(ExtensionMethods::ToUnderscoreCase(name), arguments);
    }
}

void VellixAnalyticsHandler::SendEvent(Text actionName) { m_service.Send(actionName, {}); }

void VellixAnalyticsHandler::SendEvent(Text actionName, Text key, const Json& value) {
    // Held until the send returns, since the list is shared: without it, two threads could mix
    // their keys into one event.
    const std::scoped_lock lock(m_mutex);
    parameters.emplace_back(key, value);
    m_service.Send(actionName, std::exchange(parameters, {}));  // Emptied first, in case the send throws.
}

void VellixAnalyticsHandler::SendEvents(Text actionName, const Parameters& extra) { m_service.Send(actionName, extra); }

void VellixAnalyticsHandler::SendStandardEvent(Scene kind, Text key, const Parameters& extra) {
    SendStandard(kind, {{"name", key}}, extra);
}

void VellixAnalyticsHandler::SendStandardEvent(Level kind, Text key, const Parameters& extra) {
    // `GameStart` belongs to no level, so its `key` is dropped and only the extras go out.
    SendStandard(kind, kind == Level::GameStart ? Parameters() : Parameters{{"level_name", key}}, extra);
}

void VellixAnalyticsHandler::SendStandardEvent(Tutorial kind, int index, Text key, const Parameters& extra) {
    Parameters arguments;
    // For the other tutorial kinds `index` is ignored.
    if (kind == Tutorial::TutorialStep) {
        arguments.emplace_back("step_index", index);
    }
    arguments.emplace_back("id", key);
    SendStandard(kind, arguments, extra);
}

void VellixAnalyticsHandler::SendStandardEvent(Engagement kind, int index, Text key, const Parameters& extra) {
    Parameters arguments;
    // `AchievementStep` with index 3 and key "a" sends step_index 3, then id "a";
    // `AchievementUnlocked` sends the id alone.
    if (kind == Engagement::AchievementStep) {
        arguments.emplace_back("step_index", index);
    }
    // These two kinds have nothing to identify, so `key` is ignored. For `UserSignup` it tells the
    // network instead of an id.
    if (kind != Engagement::PushNotificationEnable && kind != Engagement::ChatMsgSent) {
        arguments.emplace_back(kind == Engagement::UserSignup ? "network" : "id", key);
    }
    SendStandard(kind, arguments, extra);
}

void VellixAnalyticsHandler::SendStandardEvent(Social kind, Text shareType, Text network, Text senderId,
                                               Text recipientId, const Parameters& extra) {
    SendStandard(
        kind, {{"share_type", shareType}, {"network", network}, {"sender_id", senderId}, {"recipient_id", recipientId}},
        extra);
}

void VellixAnalyticsHandler::SendStandardEvent(Advertisement kind, bool isRewarded, Text network, Text placementId,
                                               const Parameters& extra) {
    SendStandard(kind, {{"rewarded", isRewarded}, {"network", network}, {"placement_id", placementId}}, extra);
}

void VellixAnalyticsHandler::SendStandardEvent(Store kind, Text type, const Parameters& extra, Text itemId,
                                               Text itemName) {
    // Going through the enum and back checks the text: an unknown type throws here, before
    // anything is written.
    Parameters arguments{{"type", EnumName(EnumHelper::Parse<StoreType>(type))}};
    // Opening the store concerns no single item, so the item's id and name are left out then.
    if (kind == Store::StoreItemClick) {
        arguments.insert(arguments.end(), {{"item_id", itemId}, {"item_name", itemName}});
    }
    SendStandard(kind, arguments, extra);
}

void VellixAnalyticsHandler::SendStandardEvent(Item kind, Text currencyType, const Transaction& transaction,
                                               float balance, const Parameters& extra) {
    Parameters arguments = Describe(transaction, "amount");
    // Checked like the store's type, so an unknown currency loses the whole event, not just this
    // parameter.
    arguments.emplace_back("currency_type", EnumName(EnumHelper::Parse<AcquisitionType>(currencyType)));
    arguments.emplace_back("balance", balance);
    SendStandard(kind, arguments, extra);
}

void VellixAnalyticsHandler::SendStandardEvent(IAP kind, const Transaction& transaction, const Parameters& extra) {
    SendStandard(kind, Describe(transaction, "price"), extra);
}

void VellixAnalyticsHandler::SendStandardEvent(User, Text, Text) {}

}  // namespace Orvin::Analytics
