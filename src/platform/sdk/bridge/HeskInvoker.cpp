#include "platform/sdk/bridge/HeskInvoker.h"

#include "platform/sdk/HeskUtil.h"

namespace Marlo::Hesk {

namespace {

constexpr int FIRST_ID_NUMBER = 1'000'000;
constexpr int LAST_ID_NUMBER = 1'999'999;

/// The local time in units of 100 ns since the year 1.
std::int64_t LocalTicks() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const Ticks sinceYearOne = time_point_cast<Ticks>(Time::Wall()) - sys_days(year(1) / 1 / 1);
    return (sinceYearOne + seconds(HeskUtil::LocalTime().tm_gmtoff)).count();
}

}  // namespace

HeskInvoker::HeskInvoker(std::unique_ptr<HeskClient> client)
    : _client(std::move(client)), _random(static_cast<std::uint32_t>(LocalTicks())) {
    if (_client) {
        _client->setInvoker(*this);
    }
}

HeskText HeskInvoker::invoke(const std::string& api, HeskEntity* param, HeskBack callback) {
    Observers().ObserveOnInvoke(api, param);
    if (api.empty()) {
        return std::nullopt;
    }
    HeskParam empty;
    HeskEntity& sent = param ? *param : empty;
    if (callback) {
        if (StringHelper::ToLower(api).starts_with("setcallback") || sent.get(HeskParam::KEY_KEEP, false)) {
            std::erase_if(_backs, [&](const auto& entry) { return EqualsIgnoringCase(entry.second.ApiName, api); });
        }
        const std::string id = CreateCallbackId();
        _backs[id] = {api, std::move(callback)};
        sent.put(HeskParam::KEY_ID, id);
    }
    return _client ? _client->invoke(api, sent.toJson()) : std::nullopt;
}

bool HeskInvoker::isSupport(const std::string& api) { return !api.empty() && _client && _client->isSupport(api); }

bool HeskInvoker::setCallbackDefault(const std::string& funcName, const std::string& objectName) {
    return !funcName.empty() && !objectName.empty() && _client && _client->setCallbackDefault(funcName, objectName);
}

void HeskInvoker::onCallbackDefault(const std::string& json) {
    const auto result = ReadOrEmpty<HeskResult>(json);
    const std::string id = OrEmpty(result.get(HeskParam::KEY_ID));
    const auto found = _backs.find(id);
    if (found == _backs.end()) {
        return;
    }
    const HeskBack callback = found->second.Callback;
    // Unlike in a command, "1" does not count here; the native side relies on that.
    if (!EqualsIgnoringCase(OrEmpty(result.get(HeskParam::KEY_KEEP)), "true")) {
        RemoveBack(id);
    }
    const HeskText data = ToText(result.data.get());
    Observers().ObserveOnCallback(result.get(HeskParam::KEY_API), result.code, result.msg, data);
    callback(result.code, result.msg, data);
}

std::string HeskInvoker::CreateCallbackId() {
    return fmt::format("{}_{}", LocalTicks(), std::uniform_int_distribution(FIRST_ID_NUMBER, LAST_ID_NUMBER)(_random));
}

}  // namespace Marlo::Hesk
